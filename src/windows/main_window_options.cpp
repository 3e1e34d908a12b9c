#include "intake/picture_preparation.h"
#include "platform/qt_file_paths.h"
#include "windows/main_window.h"

namespace pemblor {

void MainWindow::ConnectOptions() {
    // "8 Bits" and "16 Bits" have no click rules: the resolution only matters when a table is
    // generated or a picture added. "24 Bits" and "32 Bits" stay disabled: no colour LCD
    // routine takes those depths.
    connect(ansiCOption_, &QRadioButton::clicked, this, &MainWindow::OnAnsiCClicked);
    connect(basicOption_, &QRadioButton::clicked, this, &MainWindow::OnBasicClicked);
    connect(ansiCRgbOption_, &QRadioButton::clicked, this, &MainWindow::OnAnsiCRgbClicked);
    connect(bankModeOption_, &QRadioButton::clicked, this, &MainWindow::OnBankModeClicked);
    connect(tableModeOption_, &QRadioButton::clicked, this, &MainWindow::OnTableModeClicked);
}

ChosenOptions MainWindow::CurrentOptions() const {
    // The selected button of each group, enabled or not: a disabled "8 Bits" still decides the
    // depth the bank and the colour tables use.
    ChosenOptions options;
    if (ansiCOption_->isChecked()) {
        options.Dialect = OutputDialect::AnsiC;
    } else if (basicOption_->isChecked()) {
        options.Dialect = OutputDialect::Basic;
    } else if (ansiCRgbOption_->isChecked()) {
        options.Dialect = OutputDialect::AnsiCRgb;
    }
    if (bits16Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits16;
    } else if (bits24Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits24;
    } else if (bits32Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits32;
    }
    switch (invertCheck_->checkState()) {
        case Qt::Checked:
            options.Inversion = CheckValue::Checked;
            break;
        case Qt::PartiallyChecked:
            options.Inversion = CheckValue::Greyed;
            break;
        case Qt::Unchecked:
            break;
    }
    if (bankModeOption_->isChecked()) options.Mode = OutputMode::EepromBank;
    options.Picture = CurrentPictureOptions();
    options.Table = AdvancedTable;
    return options;
}

PictureSource MainWindow::CurrentPicture() const {
    return PictureSource{CurrentPicturePath, OpenFileTitle, ImageKind};
}

void MainWindow::SetBankGroupVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             bankClearButton_, bankRemainingLabel_, bankSizeUnitLabel_, bankRemainingUnitLabel_,
             bankSizeCaption_, bankRemainingCaption_, bankSizeBox_, bankAddButton_,
             bankCreateButton_})
        w->setVisible(visible);
}

namespace {

// The monochrome dialects paint the preview black and green and need the slider; there is no
// colour resolution and no EEPROM bank for them.
void MonochromeRules(MainWindow& w) {
    for (QWidget* c : std::initializer_list<QWidget*>{w.gifWindowButton_, w.openButton_,
                                                      w.createTableButton_, w.thresholdSlider_})
        c->setEnabled(true);
    w.SetBankGroupVisible(false);
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.bankModeOption_, w.tableModeOption_, w.bits8Option_,
                                         w.bits16Option_, w.bits24Option_, w.bits32Option_})
        c->setEnabled(false);
    w.statusLabel_->clear();
}

}  // namespace

void MainWindow::OnAnsiCClicked() {
    BudgetTrigger();
    MonochromeRules(*this);
}

void MainWindow::OnBasicClicked() {
    BudgetTrigger();
    MonochromeRules(*this);
}

void MainWindow::OnAnsiCRgbClicked() {
    // Colour tables read the picture's own colours, not the black-and-green preview of the
    // monochrome dialects. The size labels keep what they show.
    if (CurrentPicturePath.isEmpty()) {
        Preview = Raster(previewBox_->width(), previewBox_->height(), TransparentBackdrop);
    } else if (Result<Raster> decoded = DecodePictureFile(CurrentPicturePath); decoded.Ok()) {
        Preview = PreparePicture(std::move(*decoded), CurrentPictureOptions());
        previewBox_->resize(Preview.Width(), Preview.Height());
    } else {
        // The file is gone or never was a picture: the last loaded picture, in its own colours.
        Preview.Restore();
    }
    RefreshPreview();

    BudgetTrigger();
    if (bankModeOption_->isChecked()) {
        openButton_->setEnabled(false);
        createTableButton_->setEnabled(false);
        SetBankGroupVisible(true);
        tablePane_->clear();
        Bank.ClearData();
    }
    thresholdSlider_->setEnabled(false);
    bankModeOption_->setEnabled(true);
    tableModeOption_->setEnabled(true);
    bits8Option_->setEnabled(true);
    bits16Option_->setEnabled(true);
    gifWindowButton_->setEnabled(false);
    statusLabel_->clear();
}

void MainWindow::OnBankModeClicked() {
    BudgetTrigger();
    // In the bank mode pictures enter only through "Agregar".
    openButton_->setEnabled(false);
    createTableButton_->setEnabled(false);
    SetBankGroupVisible(true);
}

void MainWindow::OnTableModeClicked() {
    BudgetTrigger();
    openButton_->setEnabled(true);
    createTableButton_->setEnabled(true);
    SetBankGroupVisible(false);
}

}  // namespace pemblor
