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
#include <optional>
#include <string>

#include "common/result.h"
#include "eeprom/eeprom_bank.h"
#include "fonts/font_selection.h"
#include "intake/image_probe.h"
#include "intake/picture_options.h"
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

class DisplayView;
class GifWindow;
class AboutWindow;
class AdvancedOptionsWindow;
class PictureOptionsBox;

// What the shared save dialog (CommonDialog2) remembers between uses: each generator leaves
// its filter and proposed name here, and the next save offers them.
struct SaveDialogState {
    QString Filter;
    QString FileName;
    QString InitialFolder;
};

// The main window. Controls and state are public so tests can drive and inspect them; the other
// windows see it only as their host.
class MainWindow : public QWidget, public GifWindowHost {
    Q_OBJECT
  public:
    MainWindow(Dialogs& dialogs, LinkHandler& links, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- controls: role names; the drawn name is each one's objectName (tests and the layout
    // tables find them by it), src/windows/README.md has the whole legend ----
    // the operation buttons, top to bottom
    QPushButton* openButton_;         // Command3: "&Abrir"
    QPushButton* createTableButton_;  // Command1: "Crea&r"
    QPushButton* gifWindowButton_;    // Command8: "GI&F"
    QPushButton* saveButton_;         // Command6: "&Guardar"
    QPushButton* quitButton_;         // Command2: "&Salir"
    QPushButton* aboutButton_;        // Command4: "Acerca"
    // dialect
    QRadioButton* ansiCRgbOption_;  // Option3: "ANSI C RGB"
    QRadioButton* ansiCOption_;     // Option1: "ANSI C"
    QRadioButton* basicOption_;     // Option2: "BASIC"
    QButtonGroup* dialectGroup_;    // one exclusive group for the three
    // colour resolution
    QGroupBox* resolutionFrame_;     // Frame1: "Resolucion"
    QRadioButton* bits8Option_;      // Option4: "8 Bits"
    QRadioButton* bits16Option_;     // Option5: "16 Bits"
    QRadioButton* bits24Option_;     // Option6: "24 Bits"
    QRadioButton* bits32Option_;     // Option7: "32 Bits"
    QButtonGroup* resolutionGroup_;  // ResolutionGroup: the four resolution buttons
    // threshold
    QScrollBar* thresholdSlider_;  // HScroll1: the black-and-white threshold, 0 to 32767
    QLabel* thresholdCaption_;     // Label11: "B/W"
    // mode and inversion
    QGroupBox* modeFrame_;           // Frame2: "Modo"
    QRadioButton* tableModeOption_;  // Option11: "Tabla  "
    QRadioButton* bankModeOption_;   // Option10: "Bin-I2C"
    QButtonGroup* modeGroup_;        // one exclusive group for the two
    QCheckBox* invertCheck_;         // Check2: "Invertir Imagen"
    // EEPROM bank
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
    // picture preview
    QLabel* previewCaption_;        // Label17: "Vista Preliminar:"
    QLabel* previewPixelsCaption_;  // Label16: "Pixeles"
    QLabel* previewWidthLabel_;     // Label4: "X=0"
    QLabel* previewHeightLabel_;    // Label5: "Y=0"
    PictureBox* previewBox_;        // Picture2: the picture preview
    // font
    QLabel* fontPreviewCaption_;  // Label3: "Vista Preliminar de Letra"
    PictureBox* fontPreviewBox_;  // Picture3: the font preview
    QCheckBox* deepScanCheck_;    // Check1: "Escaneo Profundo" (the caption is deepScanLabel_)
    QLabel* deepScanLabel_;       // Label8: "Escaneo Profundo"
    QPushButton* fontButton_;     // Command5: "&Tipo de Letra"
    QPushButton* fontJobButton_;  // Command7: "Procesar &Letra"
    QLabel* currentFontCaption_;  // Label15: "Letra Actual:"
    QLabel* currentFontLabel_;    // Label14: the chosen font's name
    // loop hint
    QLabel* loopHintCaption_;  // Label10: "Info:"
    QLabel* loopHintLabel_;    // Label7: the loop hint for the firmware
    // table pane and status line
    QLabel* tableCaption_;       // Label1: "TABLA:"
    QLabel* statusLabel_;        // Label6: the status line
    QPlainTextEdit* tablePane_;  // RichTextBox1: the generated table
    // links
    QLabel* linksCaption_;  // Label13: "Sitios Importantes:"
    QLabel* link1Label_;    // Label9: the first link (build setting)
    QLabel* link2Label_;    // Label12: the second link (build setting)
    QLabel* link3Label_;    // Label2: the third link (build setting)

    // advanced options (main_window_advanced.cpp), in the free space under the font controls
    QPushButton*
        advancedOptionsButton_;     // AdvancedOptionsButton: "Opciones a&vanzadas...", also Ctrl+E
    QLabel* advancedOptionsLabel_;  // AdvancedOptionsLabel: which advanced options are on; hidden
                                    // at defaults
    QLabel* nameWarningLabel_;      // NameWarningLabel: the derived table name is no identifier

    // ---- shell (main_window.cpp) ----
    GifWindow* GifWindowOnce();    // created on first use, then kept
    AboutWindow* AboutWindowOnce();  // created on first use, then kept
    bool HasGifWindow() const { return gifWindow_ != nullptr; }
    bool HasAboutWindow() const { return aboutWindow_ != nullptr; }
    bool HasDisplayView() const { return displayView_ != nullptr; }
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

    // Status line (statusLabel_): colour as PixelColor 0x00BBGGRR.
    void SetStatus(const QString& caption, std::uint32_t pixelColor);

    // ---- picture intake (main_window_intake.cpp) ----
    Raster Preview;  // the Raster the preview shows and the generators read
    QString CurrentPicturePath;
    QString OpenFileTitle;  // the open dialog's file title of the last choice
    pemblor::ImageKind ImageKind = pemblor::ImageKind::Png;
    std::string TableName;  // Windows-1252, as it lands in the tables
    std::int32_t Threshold = 0;
    QString GifSourcePath;  // the animated-GIF window's path box
    void OnOpenClicked();
    void OnThresholdChanged(int value);
    void OnInvertClicked();
    void OnCreateTablePressed();
    // The first steps "&Abrir" and "Agregar" share: the slider back to the open value, the
    // open dialog, and the header of the chosen file. Nothing when cancelled or unreadable.
    std::optional<HeaderBytes> ChoosePictureFile();
    // The steps after the choice: remembers the file and reads its header.
    std::optional<HeaderBytes> AcceptPictureFile(const QString& path, const QString& fileTitle);
    // The open after the file is known: probe, size rule, loading and painting, TableName.
    void OpenAcceptedPicture(const HeaderBytes& header);
    // Loads path into Preview and the size labels; false (preview untouched) when it cannot.
    bool LoadPreview(const QString& path);
    // The same with a picture decoded already.
    bool ShowPreview(Result<Raster> decoded);
    void PaintPreview(std::int32_t threshold);
    void RefreshPreview();
    void SetGifSourcePath(const QString& path);

    // ---- picture options, drops and opening a named file (main_window_pictures.cpp) ----
    // The picture options as last chosen (the level is the slider's in brightness mode).
    PictureOptions PictureChoice;
    PictureOptions CurrentPictureOptions() const;
    // Takes new picture options: the slider changes scale when the tone rule changes, and the
    // open picture is loaded again and painted by the new rule.
    void SetPictureOptions(const PictureOptions& options);
    // Where an open puts the slider: 27084 on the colour-integer scale, 128 in brightness mode.
    int OpenSliderPosition() const;
    // The "Imagen" group of the options window, once that window exists.
    PictureOptionsBox* pictureOptionsBox_ = nullptr;
    void AddPictureOptions(AdvancedOptionsWindow& window);
    // Opens path as "&Abrir" opens the file chosen in its dialog (a drop, or a file named at
    // start). Ignored while "&Abrir" is disabled.
    void OpenPictureFile(const QString& path);

    // ---- image tables (main_window_tables.cpp) ----
    void OnCreateTableClicked();
    void OnSaveClicked();

    // ---- output options (main_window_options.cpp) ----
    // The five dialect and mode buttons; each runs BudgetTrigger first, then its own rules.
    // "8 Bits" and "16 Bits" have no click rules; "24 Bits" and "32 Bits" are never enabled.
    void OnAnsiCClicked();      // "ANSI C"
    void OnBasicClicked();      // "BASIC"
    void OnAnsiCRgbClicked();   // "ANSI C RGB"
    void OnBankModeClicked();   // "Bin-I2C"
    void OnTableModeClicked();  // "Tabla  "
    // The nine controls "Bin-I2C" shows: buttons, size box and budget display (not
    // overLimitLabel_).
    void SetBankGroupVisible(bool visible);

    // ---- EEPROM budget and bank (main_window_eeprom.cpp) ----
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
    void OnBankAddClicked();     // "Agregar"
    void OnBankCreateClicked();  // "Crear"
    void OnBankClearClicked();   // "B  o  r  r  a  r"
    void OnBankSizeChanged();
    // The decimal separator the user's locale writes numbers with.
    QString DecimalSeparator() const;

    // ---- advanced options (main_window_advanced.cpp) ----
    TableOptions AdvancedTable;                // what the options window says, in force
    AdvancedOptionsWindow* AdvancedOptions();  // created on first use, then kept
    bool HasAdvancedOptionsWindow() const { return advancedOptionsWindow_ != nullptr; }
    void OnAdvancedOptionsClicked();    // shows the options window
    void ShowAdvancedOptionsSummary();  // the table and picture options not at their defaults
    // After a table: says when the name derived from the file or the font is no identifier.
    void ShowNameWarning(const std::string& warning) override;

    // ---- font tables (main_window_fonts.cpp) ----
    FontSelection CurrentFont;  // the font dialog's choice (CommonDialog2)
    // A font file chosen with "Archivo de letra..." in the options window, in force until the
    // font dialog chooses an installed family again.
    struct FontFileChoice {
        QString Path;
        bool Scalable = true;  // drawn at the dialog's points or the pixels chosen; else its own
        QString Name;          // family and style, for "Letra Actual:"
    };
    std::optional<FontFileChoice> CurrentFontFile;
    void OnFontFileClicked();  // "Archivo de letra..."
    // The display libraries' formats, whose text is UTF-8 (the other tables are Windows-1252).
    void RunGlyphFontJob(const ChosenOptions& options);
    bool GeneratedUtf8 = false;  // the pane holds a UTF-8 table, saved as UTF-8
    void SetGeneratedUtf8Text(const std::string& utf8);
    QtTextCanvas FontPreview;   // what fontPreviewBox_ shows, and what the glyph scans read
    void OnFontClicked();       // "&Tipo de Letra"
    void OnFontJobPressed();    // "Procesar &Letra" pressed: the working status
    void OnFontJobClicked();    // "Procesar &Letra"
    void ShowFontPreview();     // fontPreviewBox_ shows FontPreview at its displayed size

    // ---- display view (main_window_display.cpp) ----
    // "Vista del GLCD", opened by a double click on either preview or Ctrl+G: the last table
    // generated here or in the GIF window, decoded from its bytes. It follows every new table
    // while it is open.
    DisplayView* DisplayViewWindow();  // created on first use, then kept
    void OpenDisplayView();
    void TableGenerated(const std::string& text) override;
    void FramesTimed(std::vector<int> milliseconds) override;
    void FrameShown(int index) override;
    std::string LastTableText;         // Windows-1252, as generated
    std::vector<int> LastFrameDelays;  // of the frame run LastTableText holds, in milliseconds
    // "Crear" in the Bin-I2C mode: the bank's data file and log as written.
    void BankWritten(const std::string& bankData, const std::string& log);
    struct WrittenBank {
        std::string Data;
        std::string Log;
    };
    std::optional<WrittenBank> LastBank;  // when the last thing made was a bank

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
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
    void ConnectDisplay();
    void ConnectKeyboard();  // main_window_keyboard.cpp
    void ConnectPictures();
    // The slider's scale for the tone rule: 0..32767 for the colour integer, 0..255 for the
    // brightness level.
    void ApplySliderScale(bool brightness);
    void ConnectAdvancedOptions();
    void HoverLink(QLabel* hovered);
    QString LinkTarget(const QLabel* label) const;

    Dialogs& dialogs_;
    LinkHandler& links_;
    GifWindow* gifWindow_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
    DisplayView* displayView_ = nullptr;
    AdvancedOptionsWindow* advancedOptionsWindow_ = nullptr;
};

}  // namespace pemblor
