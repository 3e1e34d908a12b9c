#pragma once

#include <QLabel>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/dialogs.h"

namespace pemblor {

// What the shared save dialog (CommonDialog2) remembers between uses: each generator leaves
// its filter and proposed name here, and the next save offers them.
struct SaveDialogState {
    QString Filter;
    QString FileName;
    QString InitialFolder;
};

// The main window's table pane: the generated table, its caption, the status line and the loop
// hint above it, "&Guardar", and the save dialog every generator of the program shares. It
// needs the dialogs only.
class TablePanePart : public QObject {
  public:
    TablePanePart(QWidget& window, Dialogs& dialogs);

    QPushButton* saveButton_;    // Command6: "&Guardar"
    QLabel* loopHintCaption_;    // Label10: "Info:"
    QLabel* loopHintLabel_;      // Label7: the loop hint for the firmware
    QLabel* tableCaption_;       // Label1: "TABLA:"
    QLabel* statusLabel_;        // Label6: the status line
    QPlainTextEdit* tablePane_;  // RichTextBox1: the generated table

    // Status line: colour as PixelColor 0x00BBGGRR.
    void SetStatus(const QString& caption, std::uint32_t pixelColor);
    // The text pane holds Windows-1252 generated text as a QString.
    void SetGeneratedText(const std::string& cp1252);
    // The display libraries' font files are UTF-8, and "&Guardar" then writes UTF-8 too.
    void SetGeneratedUtf8Text(const std::string& utf8);
    bool GeneratedUtf8 = false;

    // The shared save flow: asks for a file with the dialog's presets, checks that the bytes
    // are what the user sees, writes atomically and tells the user when it fails. Returns the
    // chosen path, or an empty string when nothing was written.
    QString SaveWithDialog(const QString& text);
    void PresetSave(const QString& filter, const QString& fileName);
    // The two halves of that flow, for savers that write bytes of their own (the EEPROM bank):
    // the dialog with its presets (remembers the chosen path), and the atomic write that
    // tells the user which file failed and why.
    std::optional<QString> AskSavePath();
    bool WriteOrReport(const QString& path, const std::string& bytes);
    SaveDialogState SaveDialog;

    void OnSaveClicked();

    // What the save filter of a standard C picture table adds for its raw bytes: a name ending
    // in .bin then writes the bytes and the .json beside them, as --format bin does.
    static constexpr const char* RawSaveFilterEntry = "|BIN|*.bin";
    // The text to a chosen path: Windows-1252, asking first when it cannot be exact.
    QString SaveTextTo(const QString& path, const QString& text);
    void SaveTableOrRaw(const QString& text);  // table_pane_part_raw.cpp

  private:
    Dialogs& dialogs_;
};

}  // namespace pemblor
