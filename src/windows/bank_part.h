#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <optional>

#include "eeprom/eeprom_bank.h"
#include "windows/main_window_part_host.h"

namespace pemblor {

class PicturePart;
class TablePanePart;
class ViewPart;

// The main window's EEPROM bank ("Bin-I2C"): "Agregar", "Crear", "B  o  r  r  a  r", the size
// box and the budget display. It adds pictures through the picture part's open flow, saves
// through the table pane's save dialog and hands what it wrote to the view.
class BankPart : public QObject {
  public:
    BankPart(QWidget& window, PartHost& host, PicturePart& pictures, TablePanePart& pane,
             ViewPart& view);

    QPushButton* bankAddButton_;      // Command9: "Agregar"
    QPushButton* bankCreateButton_;   // Command10: "Crear"
    QPushButton* bankClearButton_;    // Command11: "B  o  r  r  a  r"
    QLabel* bankSizeCaption_;         // Label21: "Espacio Total"
    QLineEdit* bankSizeBox_;          // Text1: the EEPROM size in KBits, "256" at start
    QLabel* bankSizeUnitLabel_;       // Label19: "KBits"
    QLabel* bankRemainingCaption_;    // Label22: "Espacio Restante"
    QLabel* bankRemainingLabel_;      // Label18: the bytes still free, "32767" at start
    QLabel* bankRemainingUnitLabel_;  // Label20: "Bytes"
    QLabel* overLimitLabel_;          // Label23: "A Sobre pasado el limite de Memoria !!"

    // Runs first in every action that starts a fresh bank: ends the over-limit state, or
    // refreshes the budget and empties the bank, its log and the text pane.
    void BudgetTrigger();
    // Budget, bytes and log of the bank (BankCapacity, BankRemaining, BankStart, BankEnd,
    // BankData, BankLog).
    EepromBank Bank;
    // The last added picture's file title without its kind's extension: names the log file.
    QString BankBaseName;
    // False while the size box holds no usable size; the box then shows it in red and the
    // previous budget, bank and pane stay.
    bool SizeBoxUsable = true;
    bool OverLimit() const;  // overLimitLabel_ on show
    void RefreshBankBudget();
    void ClearOverLimit();
    // Charges byteCount bytes, or enters the over-limit state and returns nothing.
    std::optional<BankReservation> ReserveBankSpace(std::int64_t byteCount);
    // The nine controls "Bin-I2C" shows: buttons, size box and budget display (not
    // overLimitLabel_).
    void SetBankGroupVisible(bool visible);
    void OnBankAddClicked();     // "Agregar"
    void OnBankCreateClicked();  // "Crear"
    void OnBankClearClicked();   // "B  o  r  r  a  r"
    void OnBankSizeChanged();
    // The decimal separator the user's locale writes numbers with.
    QString DecimalSeparator() const;

  private:
    PartHost& host_;
    PicturePart& pictures_;
    TablePanePart& pane_;
    ViewPart& view_;
};

}  // namespace pemblor
