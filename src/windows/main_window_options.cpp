#include "windows/main_window.h"

namespace pemblor {

void MainWindow::ConnectOptions() {
    // "8 Bits" and "16 Bits" have no click rules: the resolution only matters when a table is
    // generated or a picture added. "24 Bits" and "32 Bits" stay disabled: no colour LCD
    // routine takes those depths.
    connect(Options.ansiCOption_, &QRadioButton::clicked, this, &MainWindow::OnAnsiCClicked);
    connect(Options.basicOption_, &QRadioButton::clicked, this, &MainWindow::OnBasicClicked);
    connect(Options.ansiCRgbOption_, &QRadioButton::clicked, this, &MainWindow::OnAnsiCRgbClicked);
    connect(Options.bankModeOption_, &QRadioButton::clicked, this, &MainWindow::OnBankModeClicked);
    connect(Options.tableModeOption_, &QRadioButton::clicked, this,
            &MainWindow::OnTableModeClicked);
}

void MainWindow::MonochromeRules() {
    // The monochrome dialects paint the preview black and green and need the slider; there is
    // no colour resolution and no EEPROM bank for them.
    for (QWidget* c :
         std::initializer_list<QWidget*>{gifWindowButton_, Pictures.openButton_,
                                         Pictures.createTableButton_, Pictures.thresholdSlider_})
        c->setEnabled(true);
    Eeprom.SetBankGroupVisible(false);
    for (QWidget* c : std::initializer_list<QWidget*>{
             Options.bankModeOption_, Options.tableModeOption_, Options.bits8Option_,
             Options.bits16Option_, Options.bits24Option_, Options.bits32Option_})
        c->setEnabled(false);
    Pane.statusLabel_->clear();
}

void MainWindow::OnAnsiCClicked() {
    Eeprom.BudgetTrigger();
    MonochromeRules();
}

void MainWindow::OnBasicClicked() {
    Eeprom.BudgetTrigger();
    MonochromeRules();
}

void MainWindow::OnAnsiCRgbClicked() {
    Pictures.ShowInOwnColours();
    Eeprom.BudgetTrigger();
    if (Options.bankModeOption_->isChecked()) {
        Pictures.openButton_->setEnabled(false);
        Pictures.createTableButton_->setEnabled(false);
        Eeprom.SetBankGroupVisible(true);
        Pane.tablePane_->clear();
        Eeprom.Bank.ClearData();
    }
    Pictures.thresholdSlider_->setEnabled(false);
    Options.bankModeOption_->setEnabled(true);
    Options.tableModeOption_->setEnabled(true);
    Options.bits8Option_->setEnabled(true);
    Options.bits16Option_->setEnabled(true);
    Options.Apply24BitsRule();
    gifWindowButton_->setEnabled(false);
    Pane.statusLabel_->clear();
}

void MainWindow::OnBankModeClicked() {
    Eeprom.BudgetTrigger();
    // In the bank mode pictures enter only through "Agregar".
    Pictures.openButton_->setEnabled(false);
    Pictures.createTableButton_->setEnabled(false);
    Eeprom.SetBankGroupVisible(true);
}

void MainWindow::OnTableModeClicked() {
    Eeprom.BudgetTrigger();
    Pictures.openButton_->setEnabled(true);
    Pictures.createTableButton_->setEnabled(true);
    Eeprom.SetBankGroupVisible(false);
}

}  // namespace pemblor
