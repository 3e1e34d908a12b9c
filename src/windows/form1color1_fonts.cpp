#include <optional>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "windows/form1color1.h"
#include "windows/window_kit.h"

namespace pemblor {

void Form1color1::ConnectFonts() {
    connect(Command5, &QPushButton::clicked, this, &Form1color1::Command5Click);
    connect(Command7, &QPushButton::pressed, this, &Form1color1::Command7MouseDown);
    connect(Command7, &QPushButton::clicked, this, &Form1color1::Command7Click);
    ShowFontPreview();
}

void Form1color1::ShowFontPreview() {
    Picture3->resize(FontPreview.DisplayedSize());
    Picture3->ShowImage(FontPreview.Image());
}

void Form1color1::Command5Click() {
    BudgetTrigger();
    const std::optional<FontSelection> chosen = DialogsInUse().ChooseFont(CurrentFont);
    if (!chosen) return;
    CurrentFont = *chosen;
    Label14->setText(QString::fromStdString(CurrentFont.Name));
}

void Form1color1::Command7MouseDown() {
    SetStatus(QStringLiteral("....Escanenado Pixeles!"), WorkingStatusColor);
}

void Form1color1::Command7Click() {
    BudgetTrigger();
    const std::optional<OutputDialect> dialect = CurrentOptions().Dialect;
    if (!dialect) return;  // the red working status stays
    const bool deepScan = Check1->isChecked();
    const FontJobResult result = RunFontJob(
        FontPreview, MakeFontJobInput(CurrentFont, FontTableKindFor(*dialect, deepScan), deepScan));
    PresetSave(QString::fromStdString(result.SaveFilter),
               QString::fromStdString(result.DefaultFileName));
    SetGeneratedText(result.Text);
    ShowFontPreview();
    SetStatus(QStringLiteral("OK"), DoneStatusColor);
}

}  // namespace pemblor
