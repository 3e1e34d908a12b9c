#include <optional>

#include "fonts/font_job.h"
#include "platform/font_job_input.h"
#include "windows/form1color1.h"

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
    SetStatus(QString::fromLatin1(FontJobWorkingStatus), FontJobWorkingStatusColor);
}

void Form1color1::Command7Click() {
    BudgetTrigger();
    std::optional<OutputDialect> dialect;
    if (Option2->isChecked()) {
        dialect = OutputDialect::Basic;
    } else if (Option1->isChecked()) {
        dialect = OutputDialect::AnsiC;
    } else if (Option3->isChecked()) {
        dialect = OutputDialect::AnsiCRgb;
    }
    if (!dialect) return;  // the red working status stays
    const bool deepScan = Check1->isChecked();
    const FontJobResult result = RunFontJob(
        FontPreview, MakeFontJobInput(CurrentFont, FontTableKindFor(*dialect, deepScan), deepScan));
    SaveDialog.Filter = QString::fromStdString(result.SaveFilter);
    SaveDialog.FileName = QString::fromStdString(result.DefaultFileName);
    SetGeneratedText(result.Text);
    ShowFontPreview();
    SetStatus(QString::fromStdString(result.Status), result.StatusColor);
}

}  // namespace pemblor
