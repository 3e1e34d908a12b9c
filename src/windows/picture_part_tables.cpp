#include "platform/windows1252.h"
#include "tables/generate_image_table.h"
#include "tables/generate_panel_table.h"
#include "tables/table_identifier.h"
#include "windows/gif_window_host.h"
#include "windows/options_part.h"
#include "windows/picture_part.h"
#include "windows/table_pane_part.h"
#include "windows/view_part.h"
#include "windows/window_kit.h"

namespace pemblor {

void PicturePart::OnCreateTableClicked() {
    const ChosenOptions options = host_.CurrentOptions();
    if (CurrentPicturePath.isEmpty()) {
        pane_.statusLabel_->clear();
    } else if (!options.Dialect) {
        return;  // nothing to write in: the red working status stays, as for a font job
    } else if (const QString refusal = options_.Refusal(false); !refusal.isEmpty()) {
        // Never a table under another name than the one asked for.
        pane_.SetStatus(refusal, WorkingStatusColor);
        return;
    } else {
        // The monochrome tables are declared under the name of the file last chosen; the colour
        // tables keep the current one.
        if (options.Monochrome()) TableName = CurrentPicture().TableName();
        const std::optional<PanelPicture> quantised = QuantisedPreview();
        std::optional<ImageTable> table = GeneratePanelTable(
            Preview, quantised ? &*quantised : nullptr, TableName, *options.Dialect,
            options.Resolution, options.Inversion, options.Table, options.Picture.Panel);
        if (!table)
            table = GenerateImageTable(Preview, TableName, *options.Dialect, options.Resolution,
                                       options.Inversion, options.Table);
        const bool standardC = options.Table.StandardC && *options.Dialect != OutputDialect::Basic;
        options_.ShowNameWarning(
            DerivedNameWarning(TableName, DecodeWindows1252(TableName).toStdString(), options.Table,
                               standardC, GifWindowHost::WarningNameLength));
        if (table) {
            if (table->LoopHint) pane_.loopHintLabel_->setText(DecodeWindows1252(*table->LoopHint));
            // A standard C picture can also go to a file of its raw bytes.
            const QString filter =
                QString::fromLatin1(table->SaveFilter) +
                (standardC ? QLatin1String(TablePanePart::RawSaveFilterEntry) : QLatin1String());
            pane_.PresetSave(filter, DecodeWindows1252(table->DefaultFileName));
            pane_.SetGeneratedText(table->Text);
            view_.TableGenerated(table->Text);
        }
    }
    pane_.SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

}  // namespace pemblor
