#include <optional>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

void MainWindow::ConnectFonts() {
    connect(fontButton_, &QPushButton::clicked, this, &MainWindow::OnFontClicked);
    connect(fontJobButton_, &QPushButton::pressed, this, &MainWindow::OnFontJobPressed);
    connect(fontJobButton_, &QPushButton::clicked, this, &MainWindow::OnFontJobClicked);
    ShowFontPreview();
}

void MainWindow::ShowFontPreview() {
    fontPreviewBox_->resize(FontPreview.DisplayedSize());
    fontPreviewBox_->ShowImage(FontPreview.Image());
}

void MainWindow::OnFontClicked() {
    BudgetTrigger();
    const std::optional<FontSelection> chosen = DialogsInUse().ChooseFont(CurrentFont);
    if (!chosen) return;
    CurrentFont = *chosen;
    currentFontLabel_->setText(QString::fromStdString(CurrentFont.Name));
}

void MainWindow::OnFontJobPressed() {
    SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void MainWindow::OnFontJobClicked() {
    BudgetTrigger();
    const ChosenOptions options = CurrentOptions();
    if (!options.Dialect) return;  // the red working status stays
    const bool deepScan = deepScanCheck_->isChecked();
    FontJobInput input =
        MakeFontJobInput(CurrentFont, FontTableKindFor(*options.Dialect, deepScan), deepScan);
    input.Table = options.Table;
    input.WarningNameLength = WarningNameLength;
    const FontJobResult result = RunFontJob(FontPreview, input);
    if (!result.Error.empty()) {
        // The table the pane holds stays: this font has none.
        ShowFontPreview();
        SetStatus(QString::fromStdString(result.Error), WorkingStatusColor);
        return;
    }
    ShowNameWarning(result.NameWarning);
    PresetSave(QString::fromStdString(result.SaveFilter),
               QString::fromStdString(result.DefaultFileName));
    SetGeneratedText(result.Text);
    TableGenerated(result.Text);
    ShowFontPreview();
    SetStatus(result.CutRowsNote.empty() ? QStringLiteral("OK")
                                          : QStringLiteral("OK: ") +
                                                QString::fromStdString(result.CutRowsNote),
              DoneStatusColor);
}

}  // namespace pemblor
