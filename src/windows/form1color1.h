#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <cstdint>
#include <string>

#include "eeprom/eeprom_bank.h"
#include "fonts/font_selection.h"
#include "intake/image_probe.h"
#include "intake/raster.h"
#include "platform/dialogs.h"
#include "platform/link_handler.h"
#include "platform/qt_text_canvas.h"
#include "tables/output_dialect.h"
#include "windows/current_options.h"
#include "windows/gif_window_host.h"
#include "windows/picture_box.h"
#include "windows/picture_source.h"

namespace pemblor {

class Form2color1;
class Form3color1;

// What the shared save dialog (CommonDialog2) remembers between uses: each generator leaves
// its filter and proposed name here, and the next save offers them.
struct SaveDialogState {
    QString Filter;
    QString FileName;
    QString InitialFolder;
};

// The main window. Controls and state are public so tests can drive and inspect them; the other
// windows see it only as their host.
class Form1color1 : public QWidget, public GifWindowHost {
    Q_OBJECT
  public:
    Form1color1(Dialogs& dialogs, LinkHandler& links, QWidget* parent = nullptr);
    ~Form1color1() override;

    // ---- controls (names and objectNames as the system names them) ----
    QPushButton *Command3, *Command1, *Command8, *Command6, *Command2, *Command4;
    QRadioButton *Option3, *Option1, *Option2;  // ANSI C RGB, ANSI C, BASIC
    QButtonGroup* DialectGroup;
    QGroupBox* Frame1;
    QRadioButton *Option4, *Option5, *Option6, *Option7;  // 8, 16, 24, 32 Bits
    QButtonGroup* ResolutionGroup;
    QScrollBar* HScroll1;
    QLabel* Label11;
    QCheckBox* Check2;
    QGroupBox* Frame2;
    QRadioButton *Option11, *Option10;  // "Tabla  ", "Bin-I2C"
    QButtonGroup* ModeGroup;
    QPushButton *Command9, *Command10, *Command11;
    QLineEdit* Text1;
    QLabel *Label21, *Label18, *Label19, *Label22, *Label20, *Label23;
    PictureBox* Picture2;
    QLabel *Label17, *Label16, *Label4, *Label5;
    QLabel* Label3;
    PictureBox* Picture3;
    QCheckBox* Check1;
    QLabel* Label8;
    QPushButton *Command5, *Command7;
    QLabel *Label15, *Label14;
    QLabel *Label10, *Label7;
    QLabel *Label1, *Label6;
    QPlainTextEdit* RichTextBox1;
    QLabel *Label13, *Label9, *Label12, *Label2;

    // ---- shell (form1color1.cpp) ----
    Form2color1* GifWindow();    // created on first use, then kept
    Form3color1* AboutWindow();  // created on first use, then kept
    bool HasGifWindow() const { return gifWindow_ != nullptr; }
    bool HasAboutWindow() const { return aboutWindow_ != nullptr; }
    Dialogs& DialogsInUse() override { return dialogs_; }

    // What the option groups say now: the one place any generator reads them from.
    ChosenOptions CurrentOptions() const override;
    // The picture file last chosen with "&Abrir" or "Agregar".
    PictureSource CurrentPicture() const override;

    // The text pane holds Windows-1252 generated text as a QString.
    void SetGeneratedText(const std::string& cp1252);

    // The shared save flow: asks for a file with the dialog's presets, checks that the bytes
    // are what the user sees, writes atomically and tells the user when it fails. Returns the
    // chosen path, or an empty string when nothing was written.
    QString SaveWithDialog(const QString& text) override;
    void PresetSave(const QString& filter, const QString& fileName) override;
    // The two halves of that flow, for savers that write bytes of their own (the EEPROM bank):
    // the dialog with its presets (remembers the chosen path), and the atomic write that
    // tells the user which file failed and why.
    std::optional<QString> AskSavePath();
    bool WriteOrReport(const QString& path, const std::string& bytes);
    SaveDialogState SaveDialog;

    // Status line (StatusLabel = Label6): colour as PixelColor 0x00BBGGRR.
    void SetStatus(const QString& caption, std::uint32_t pixelColor);

    // ---- picture intake (form1color1_intake.cpp) ----
    Raster Preview;  // the Raster the preview shows and the generators read
    QString CurrentPicturePath;
    QString OpenFileTitle;  // the open dialog's file title of the last choice
    pemblor::ImageKind ImageKind = pemblor::ImageKind::Png;
    std::string TableName;  // Windows-1252, as it lands in the tables
    std::int32_t Threshold = 0;
    QString GifSourcePath;  // the animated-GIF window's path box
    void Command3Click();
    void HScroll1Change(int value);
    void Check2Click();
    void Command1MouseDown();
    // The first steps "&Abrir" and "Agregar" share: the slider back to the open value, the
    // open dialog, and the header of the chosen file. Nothing when cancelled or unreadable.
    std::optional<HeaderBytes> ChoosePictureFile();
    // Loads path into Preview and the size labels; false (preview untouched) when it cannot.
    bool LoadPreview(const QString& path);
    void PaintPreview(std::int32_t threshold);
    void RefreshPreview();
    void SetGifSourcePath(const QString& path);

    // ---- image tables (form1color1_tables.cpp) ----
    void Command1Click();
    void Command6Click();

    // ---- output options (form1color1_options.cpp) ----
    // The five dialect and mode buttons; each runs BudgetTrigger first, then its own rules.
    // "8 Bits" and "16 Bits" have no click rules; "24 Bits" and "32 Bits" are never enabled.
    void Option1Click();   // "ANSI C"
    void Option2Click();   // "BASIC"
    void Option3Click();   // "ANSI C RGB"
    void Option10Click();  // "Bin-I2C"
    void Option11Click();  // "Tabla  "
    // The nine controls "Bin-I2C" shows: buttons, size box and budget display (not Label23).
    void SetBankGroupVisible(bool visible);

    // ---- EEPROM budget and bank (form1color1_eeprom.cpp) ----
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
    bool OverLimit() const;  // Label23 on show
    void RefreshBankBudget();
    void ClearOverLimit();
    // Charges byteCount bytes, or enters the over-limit state and returns nothing.
    std::optional<BankReservation> ReserveBankSpace(std::int64_t byteCount);
    void Command9Click();   // "Agregar"
    void Command10Click();  // "Crear"
    void Command11Click();  // "B  o  r  r  a  r"
    void Text1Change();
    // The decimal separator the user's locale writes numbers with.
    QString DecimalSeparator() const;

    // ---- font tables (form1color1_fonts.cpp) ----
    FontSelection CurrentFont;  // the font dialog's choice (CommonDialog2)
    QtTextCanvas FontPreview;   // what Picture3 shows, and what the glyph scans read
    void Command5Click();       // "&Tipo de Letra"
    void Command7MouseDown();   // "Procesar &Letra" pressed: the working status
    void Command7Click();       // "Procesar &Letra"
    void ShowFontPreview();     // Picture3 shows FontPreview at its displayed size

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void ConnectShell();
    void ConnectIntake();
    void ConnectTables();
    void ConnectOptions();
    void ConnectEeprom();
    void ConnectFonts();
    void HoverLink(QLabel* hovered);
    QString LinkTarget(const QLabel* label) const;

    Dialogs& dialogs_;
    LinkHandler& links_;
    Form2color1* gifWindow_ = nullptr;
    Form3color1* aboutWindow_ = nullptr;
};

}  // namespace pemblor
