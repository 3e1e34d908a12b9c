#include "platform/windows1252.h"
#include "tables/generate_image_table.h"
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
        const std::optional<ImageTable> table =
            GenerateImageTable(Preview, TableName, *options.Dialect, options.Resolution,
                               options.Inversion, options.Table);
        const bool standardC = options.Table.StandardC && *options.Dialect != OutputDialect::Basic;
        ShowNameWarning(DerivedNameWarning(TableName, DecodeWindows1252(TableName).toStdString(),
                                           options.Table, standardC, WarningNameLength));
        if (table) {
            if (table->LoopHint) loopHintLabel_->setText(DecodeWindows1252(*table->LoopHint));
            PresetSave(QString::fromLatin1(table->SaveFilter),
                       DecodeWindows1252(table->DefaultFileName));
            SetGeneratedText(table->Text);
            TableGenerated(table->Text);
        }
    }
    SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

void MainWindow::OnSaveClicked() {
    // The display libraries' font files are UTF-8, as their sketches' editors read them.
    if (GeneratedUtf8) {
        if (const std::optional<QString> path = AskSavePath())
            WriteOrReport(*path, PaneTextWithCrlf(tablePane_).toStdString());
        return;
    }
    SaveWithDialog(PaneTextWithCrlf(tablePane_));
}

}  // namespace pemblor
