#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <set>
#include <string>

#include "intake/panel_form.h"
#include "tables/table_options.h"
#include "windows/current_options.h"

namespace pemblor {

class AdvancedOptionsWindow;

// The main window's option groups: dialect, colour resolution, mode, "Invertir Imagen", and
// "Opciones a&vanzadas..." with the two notes under it. It reads no other part: the picture
// options come in through ShowPictureParts and the window made for them through
// OnAdvancedWindowMade.
class OptionsPart : public QObject {
  public:
    explicit OptionsPart(QWidget& window);
    ~OptionsPart() override;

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
    QButtonGroup* resolutionGroup_;  // the four resolution buttons
    // mode and inversion
    QGroupBox* modeFrame_;           // Frame2: "Modo"
    QRadioButton* tableModeOption_;  // Option11: "Tabla  "
    QRadioButton* bankModeOption_;   // Option10: "Bin-I2C"
    QButtonGroup* modeGroup_;        // one exclusive group for the two
    QCheckBox* invertCheck_;         // Check2: "Invertir Imagen"
    // advanced options, in the free space under the font controls
    QPushButton*
        advancedOptionsButton_;     // AdvancedOptionsButton: "Opciones a&vanzadas...", also Ctrl+E
    QLabel* advancedOptionsLabel_;  // AdvancedOptionsLabel: which advanced options are on; hidden
                                    // at defaults
    QLabel* nameWarningLabel_;      // NameWarningLabel: the derived table name is no identifier

    // What the groups say, all but the picture options (the picture part holds those).
    ChosenOptions Chosen() const;

    TableOptions AdvancedTable;                // what the options window says, in force
    AdvancedOptionsWindow* AdvancedOptions();  // created on first use, then kept
    bool HasAdvancedOptionsWindow() const { return advancedOptionsWindow_ != nullptr; }
    void CloseAdvancedOptions();
    // Runs once, when the options window is made: other groups add theirs to it.
    std::function<void(AdvancedOptionsWindow&)> OnAdvancedWindowMade;
    // Runs when "C estándar (C99)" is ticked or cleared: the panel forms apply only with it.
    std::function<void()> OnStandardCChanged;
    // Runs when "Destino" changes: the target decides the dialect the preview is shown for.
    std::function<void()> OnTargetChanged;
    // After each change of dialect or standard C: which panel forms the table can hold.
    std::function<void(bool monochromeC99, bool colourC99)> OnPanelFormsInUse;
    // "24 Bits" is offered with "ANSI C RGB" in standard C only; a choice no longer offered
    // goes back to "8 Bits".
    void Apply24BitsRule();
    void OnAdvancedOptionsClicked();  // shows the options window
    // The picture options' parts of the summary ("" each at its default).
    void ShowPictureParts(const QStringList& parts);
    // The panel form chosen, so the summary can say when the dialect leaves it without effect.
    PanelForm PanelChoice;
    void ShowAdvancedOptionsSummary();  // the table and picture options not at their defaults
    // Why a table cannot be written as the options window asks ("" when it can): a name that
    // is no identifier, and for a font a character set that cannot be used.
    QString Refusal(bool font) const;
    // After a table: says when the name derived from the file or the font is no identifier.
    void ShowNameWarning(const std::string& warning);

  private:
    // The dialect or resolution changed: the options it does not use are greyed and left out
    // of the summary.
    void FollowDialect();

    QWidget& window_;
    QStringList pictureParts_;
    std::set<QString> advised_;  // the name notes shown so far
    AdvancedOptionsWindow* advancedOptionsWindow_ = nullptr;
};

}  // namespace pemblor
