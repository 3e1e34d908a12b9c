#include "platform/windows1252.h"
#include "tables/generate_image_table.h"
#include "tables/generate_panel_table.h"
#include "tables/table_identifier.h"
#include "windows/main_window.h"
#include "windows/pane_text.h"
#include "windows/window_kit.h"

namespace pemblor {

void MainWindow::ConnectTables() {
    connect(createTableButton_, &QPushButton::clicked, this, &MainWindow::OnCreateTableClicked);
    connect(saveButton_, &QPushButton::clicked, this, &MainWindow::OnSaveClicked);
}

void MainWindow::OnCreateTableClicked() {
    const ChosenOptions options = CurrentOptions();
    if (CurrentPicturePath.isEmpty()) {
        statusLabel_->clear();
    } else if (!options.Dialect) {
        return;  // nothing to write in: the red working status stays, as for a font job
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
        ShowNameWarning(DerivedNameWarning(TableName, DecodeWindows1252(TableName).toStdString(),
                                           options.Table, standardC, WarningNameLength));
        if (table) {
            if (table->LoopHint) loopHintLabel_->setText(DecodeWindows1252(*table->LoopHint));
            // A standard C picture can also go to a file of its raw bytes.
            const QString filter = QString::fromLatin1(table->SaveFilter) +
                                   (standardC ? QLatin1String(RawSaveFilterEntry) : QLatin1String());
            PresetSave(filter, DecodeWindows1252(table->DefaultFileName));
            SetGeneratedText(table->Text);
            TableGenerated(table->Text);
        }
    }
    SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

void MainWindow::OnSaveClicked() {
    const QString text = PaneTextWithCrlf(tablePane_);
    if (SaveDialog.Filter.endsWith(QLatin1String(RawSaveFilterEntry))) return SaveTableOrRaw(text);
    SaveWithDialog(text);
}

}  // namespace pemblor
