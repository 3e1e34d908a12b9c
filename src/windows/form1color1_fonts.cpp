/*
 * Lets the user pick a font and turns it into table text. OnFontClicked keeps the choice in
 * CurrentFont, which OnFontJobClicked reads together with the dialect and the deep-scan box. The
 * job's result then feeds the name warning, the save presets and the generated text.
 */
#include <optional>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "windows/form1color1.h"
#include "windows/window_kit.h"

namespace pemblor {

void Form1color1::ConnectFonts() {
    connect(fontButton_, &QPushButton::clicked, this, &Form1color1::OnFontClicked);
    // Qt emits pressed before clicked, so the working status is set before the job, which runs
    // inside the click handler.
    connect(fontJobButton_, &QPushButton::pressed, this, &Form1color1::OnFontJobPressed);
    connect(fontJobButton_, &QPushButton::clicked, this, &Form1color1::OnFontJobClicked);
    ShowFontPreview();
}

void Form1color1::ShowFontPreview() {
    fontPreviewBox_->resize(FontPreview.DisplayedSize());
    fontPreviewBox_->ShowImage(FontPreview.Image());
}

void Form1color1::OnFontClicked() {
    BudgetTrigger();
    const std::optional<FontSelection> chosen = DialogsInUse().ChooseFont(CurrentFont);
    // With no choice returned, CurrentFont and its label both keep the previous font.
    if (!chosen) return;
    CurrentFont = *chosen;
    currentFontLabel_->setText(QString::fromStdString(CurrentFont.Name));
}

void Form1color1::OnFontJobPressed() {
    SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void Form1color1::OnFontJobClicked() {
    BudgetTrigger();
    const ChosenOptions options = CurrentOptions();
    if (!options.Dialect) return;  // the red working status stays
    const bool deepScan = deepScanCheck_->isChecked();
    FontJobInput input =
        MakeFontJobInput(CurrentFont, FontTableKindFor(*options.Dialect, deepScan), deepScan);
    input.Table = options.Table;
    input.WarningNameLength = WarningNameLength;
    const FontJobResult result = RunFontJob(FontPreview, input);
    ShowNameWarning(result.NameWarning);
    PresetSave(QString::fromStdString(result.SaveFilter),
               QString::fromStdString(result.DefaultFileName));
    SetGeneratedText(result.Text);
    TableGenerated(result.Text);
    // The job was handed FontPreview, so the box is sized and drawn again from it.
    ShowFontPreview();
    SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

}  // namespace pemblor
