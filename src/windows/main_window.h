#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/link_handler.h"
#include "windows/bank_part.h"
#include "windows/current_options.h"
#include "windows/font_part.h"
#include "windows/gif_window_host.h"
#include "windows/main_window_part_host.h"
#include "windows/options_part.h"
#include "windows/picture_part.h"
#include "windows/picture_source.h"
#include "windows/table_pane_part.h"
#include "windows/view_part.h"

namespace pemblor {

class GifWindow;
class AboutWindow;

// The main window: composes its parts (each owns its controls and the state that belongs to
// it) and keeps the shell: the window's own buttons, the links, the other windows, and the
// rules a dialect or mode click applies across the parts. Parts and controls are public so
// tests can drive and inspect them; the other windows see it only as their host.
class MainWindow : public QWidget, public GifWindowHost, public PartHost {
    Q_OBJECT
  public:
    MainWindow(Dialogs& dialogs, LinkHandler& links, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- parts, in the order they are built; src/windows/README.md has the whole legend ----
    TablePanePart Pane;    // the table pane, status line, loop hint, "&Guardar", the save dialog
    ViewPart View;         // "Vista del GLCD" and the last thing made
    OptionsPart Options;   // dialect, resolution, mode, inversion, "Opciones avanzadas..."
    PicturePart Pictures;  // "&Abrir", "Crea&r", the threshold and the preview
    BankPart Eeprom;       // the EEPROM bank ("Bin-I2C")
    FontPart Fonts;        // the font tables

    // ---- shell controls: the drawn name is each one's objectName ----
    QPushButton* gifWindowButton_;  // Command8: "GI&F"
    QPushButton* quitButton_;       // Command2: "&Salir"
    QPushButton* aboutButton_;      // Command4: "Acerca"
    QLabel* linksCaption_;          // Label13: "Sitios Importantes:"
    QLabel* link1Label_;            // Label9: the first link (build setting)
    QLabel* link2Label_;            // Label12: the second link (build setting)
    QLabel* link3Label_;            // Label2: the third link (build setting)

    GifWindow* GifWindowOnce();      // created on first use, then kept
    AboutWindow* AboutWindowOnce();  // created on first use, then kept
    bool HasGifWindow() const { return gifWindow_ != nullptr; }
    bool HasAboutWindow() const { return aboutWindow_ != nullptr; }
    QString GifSourcePath;  // the animated-GIF window's path box
    void SetGifSourcePath(const QString& path);
    // Opens path as "&Abrir" would (a drop, or a file named at start); a file that is not there
    // gets the message the open dialog gives for one.
    void OpenPictureFile(const QString& path);

    // What the option groups say now: the one place any generator reads them from.
    ChosenOptions CurrentOptions() const override;
    PictureSource CurrentPicture() const override { return Pictures.CurrentPicture(); }
    Dialogs& DialogsInUse() override { return dialogs_; }

    // ---- what the GIF window takes from this one ----
    QString SaveWithDialog(const QString& text) override { return Pane.SaveWithDialog(text); }
    void PresetSave(const QString& filter, const QString& fileName) override {
        Pane.PresetSave(filter, fileName);
    }
    void TableGenerated(const std::string& text) override { View.TableGenerated(text); }
    void FramesTimed(std::vector<int> milliseconds) override {
        View.FramesTimed(std::move(milliseconds));
    }
    void FrameShown(int index) override { View.FrameShown(index); }
    void ShowNameWarning(const std::string& warning) override { Options.ShowNameWarning(warning); }
    QString OptionsRefusal() const override { return Options.Refusal(false); }

    // ---- dialect and mode rules (main_window_options.cpp) ----
    // The five dialect and mode buttons; each runs BudgetTrigger first, then its own rules.
    // "8 Bits" and "16 Bits" have no click rules; "24 Bits" and "32 Bits" are never enabled.
    void OnAnsiCClicked();      // "ANSI C"
    void OnBasicClicked();      // "BASIC"
    void OnAnsiCRgbClicked();   // "ANSI C RGB"
    void OnBankModeClicked();   // "Bin-I2C"
    void OnTableModeClicked();  // "Tabla  "

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildShell();
    void ConnectOptions();   // main_window_options.cpp
    void ConnectKeyboard();  // main_window_keyboard.cpp
    void MonochromeRules();
    void HoverLink(QLabel* hovered);
    QString LinkTarget(const QLabel* label) const;

    Dialogs& dialogs_;
    LinkHandler& links_;
    GifWindow* gifWindow_ = nullptr;
    AboutWindow* aboutWindow_ = nullptr;
};

}  // namespace pemblor
