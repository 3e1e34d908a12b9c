#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <optional>

#include "fonts/font_selection.h"
#include "platform/qt_text_canvas.h"
#include "windows/current_options.h"
#include "windows/main_window_part_host.h"
#include "windows/picture_box.h"

namespace pemblor {

class BankPart;
class OptionsPart;
class TablePanePart;
class ViewPart;

// The main window's font tables: "&Tipo de Letra", "Procesar &Letra", "Escaneo Profundo" and
// the font preview. A font job starts a fresh bank as every action does, writes into the table
// pane, and tells the options' name note and the view of its table.
class FontPart : public QObject {
  public:
    FontPart(QWidget& window, PartHost& host, BankPart& bank, OptionsPart& options,
             TablePanePart& pane, ViewPart& view);

    QLabel* fontPreviewCaption_;  // Label3: "Vista Preliminar de Letra"
    PictureBox* fontPreviewBox_;  // Picture3: the font preview
    QCheckBox* deepScanCheck_;    // Check1: "Escaneo Profundo" (the caption is deepScanLabel_)
    QLabel* deepScanLabel_;       // Label8: "Escaneo Profundo"
    QPushButton* fontButton_;     // Command5: "&Tipo de Letra"
    QPushButton* fontJobButton_;  // Command7: "Procesar &Letra"
    QLabel* currentFontCaption_;  // Label15: "Letra Actual:"
    QLabel* currentFontLabel_;    // Label14: the chosen font's name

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
    QtTextCanvas FontPreview;   // what fontPreviewBox_ shows, and what the glyph scans read
    void OnFontClicked();       // "&Tipo de Letra"
    void OnFontJobPressed();    // "Procesar &Letra" pressed: the working status
    void OnFontJobClicked();    // "Procesar &Letra"
    void ShowFontPreview();     // fontPreviewBox_ shows FontPreview at its displayed size

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The options window holds a name or a character set the job cannot use: the status line
    // says why, and nothing is written.
    bool RefusedByOptions();
    // The display libraries' formats (Adafruit GFX, u8g2), drawn with FreeType.
    void RunGlyphFontJob(const ChosenOptions& options);
    PartHost& host_;
    BankPart& bank_;
    OptionsPart& options_;
    TablePanePart& pane_;
    ViewPart& view_;
};

}  // namespace pemblor
