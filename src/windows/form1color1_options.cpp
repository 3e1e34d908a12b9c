#include "platform/picture_decoder.h"
#include "windows/form1color1.h"

namespace pemblor {

void Form1color1::ConnectOptions() {
    // "8 Bits" and "16 Bits" have no click rules: the resolution only matters when a table is
    // generated or a picture added. "24 Bits" and "32 Bits" stay disabled: no colour LCD
    // routine takes those depths.
    connect(Option1, &QRadioButton::clicked, this, &Form1color1::Option1Click);
    connect(Option2, &QRadioButton::clicked, this, &Form1color1::Option2Click);
    connect(Option3, &QRadioButton::clicked, this, &Form1color1::Option3Click);
    connect(Option10, &QRadioButton::clicked, this, &Form1color1::Option10Click);
    connect(Option11, &QRadioButton::clicked, this, &Form1color1::Option11Click);
}

ChosenOptions Form1color1::CurrentOptions() const {
    // The selected button of each group, enabled or not: a disabled "8 Bits" still decides the
    // depth the bank and the colour tables use.
    ChosenOptions options;
    if (Option1->isChecked()) {
        options.Dialect = OutputDialect::AnsiC;
    } else if (Option2->isChecked()) {
        options.Dialect = OutputDialect::Basic;
    } else if (Option3->isChecked()) {
        options.Dialect = OutputDialect::AnsiCRgb;
    }
    if (Option5->isChecked()) {
        options.Resolution = ColorResolution::Bits16;
    } else if (Option6->isChecked()) {
        options.Resolution = ColorResolution::Bits24;
    } else if (Option7->isChecked()) {
        options.Resolution = ColorResolution::Bits32;
    }
    switch (Check2->checkState()) {
        case Qt::Checked:
            options.Inversion = CheckValue::Checked;
            break;
        case Qt::PartiallyChecked:
            options.Inversion = CheckValue::Greyed;
            break;
        case Qt::Unchecked:
            break;
    }
    if (Option10->isChecked()) options.Mode = OutputMode::EepromBank;
    return options;
}

PictureSource Form1color1::CurrentPicture() const {
    return PictureSource{CurrentPicturePath, OpenFileTitle, ImageKind};
}

void Form1color1::SetBankGroupVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command11, Label18, Label19, Label20, Label21,
                                                      Label22, Text1, Command9, Command10})
        w->setVisible(visible);
}

namespace {

// The monochrome dialects paint the preview black and green and need the slider; there is no
// colour resolution and no EEPROM bank for them.
void MonochromeRules(Form1color1& w) {
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.Command8, w.Command3, w.Command1, w.HScroll1})
        c->setEnabled(true);
    w.SetBankGroupVisible(false);
    for (QWidget* c : std::initializer_list<QWidget*>{w.Option10, w.Option11, w.Option4, w.Option5,
                                                      w.Option6, w.Option7})
        c->setEnabled(false);
    w.Label6->clear();
}

}  // namespace

void Form1color1::Option1Click() {
    BudgetTrigger();
    MonochromeRules(*this);
}

void Form1color1::Option2Click() {
    BudgetTrigger();
    MonochromeRules(*this);
}

void Form1color1::Option3Click() {
    // Colour tables read the picture's own colours, not the black-and-green preview of the
    // monochrome dialects. The size labels keep what they show.
    if (CurrentPicturePath.isEmpty()) {
        Preview = Raster(Picture2->width(), Picture2->height(), TransparentBackdrop);
    } else if (Result<Raster> decoded = DecodePictureFile(CurrentPicturePath); decoded.Ok()) {
        Preview = std::move(*decoded);
        Picture2->resize(Preview.Width(), Preview.Height());
    } else {
        // The file is gone or never was a picture: the last loaded picture, in its own colours.
        Preview.Restore();
    }
    RefreshPreview();

    BudgetTrigger();
    if (Option10->isChecked()) {
        Command3->setEnabled(false);
        Command1->setEnabled(false);
        SetBankGroupVisible(true);
        RichTextBox1->clear();
        Bank.ClearData();
    }
    HScroll1->setEnabled(false);
    Option10->setEnabled(true);
    Option11->setEnabled(true);
    Option4->setEnabled(true);
    Option5->setEnabled(true);
    Command8->setEnabled(false);
    Label6->clear();
}

void Form1color1::Option10Click() {
    BudgetTrigger();
    // In the bank mode pictures enter only through "Agregar".
    Command3->setEnabled(false);
    Command1->setEnabled(false);
    SetBankGroupVisible(true);
}

void Form1color1::Option11Click() {
    BudgetTrigger();
    Command3->setEnabled(true);
    Command1->setEnabled(true);
    SetBankGroupVisible(false);
}

}  // namespace pemblor
