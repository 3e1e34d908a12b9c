#include <QKeySequence>
#include <QShortcut>

#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

void MainWindow::ConnectKeyboard() {
    // Screen readers read a control by its accessible name. Buttons, option buttons and frames
    // take theirs from their captions; these have no caption of their own, or one that reads
    // badly aloud.
    Fonts.deepScanCheck_->setAccessibleName(QStringLiteral("Escaneo Profundo"));
    Eeprom.bankClearButton_->setAccessibleName(QStringLiteral("Borrar"));
    Options.tableModeOption_->setAccessibleName(QStringLiteral("Tabla"));
    Pictures.thresholdSlider_->setAccessibleName(QStringLiteral("Umbral blanco y negro"));
    Eeprom.bankSizeBox_->setAccessibleName(QStringLiteral("Espacio Total en KBits"));
    Pictures.previewBox_->setAccessibleName(QStringLiteral("Vista Preliminar"));
    Fonts.fontPreviewBox_->setAccessibleName(QStringLiteral("Vista Preliminar de Letra"));
    Pane.tablePane_->setAccessibleName(QStringLiteral("TABLA"));
    // The labels that show results are read by what they show: a fixed name would hide "OK",
    // the loop hint or the bytes left behind it. What they are is their description.
    Pane.statusLabel_->setAccessibleDescription(QStringLiteral("Estado"));
    Pane.loopHintLabel_->setAccessibleDescription(QStringLiteral("Info"));
    Eeprom.bankRemainingLabel_->setAccessibleDescription(
        QStringLiteral("Espacio Restante en Bytes"));

    // Each caption labels its control for a screen reader too.
    Fonts.deepScanLabel_->setBuddy(Fonts.deepScanCheck_);
    Pictures.thresholdCaption_->setBuddy(Pictures.thresholdSlider_);
    Eeprom.bankSizeCaption_->setBuddy(Eeprom.bankSizeBox_);
    Pane.tableCaption_->setBuddy(Pane.tablePane_);
    Fonts.fontPreviewCaption_->setBuddy(Fonts.fontPreviewBox_);
    Pictures.previewCaption_->setBuddy(Pictures.previewBox_);
    Pane.loopHintCaption_->setBuddy(Pane.loopHintLabel_);
    Eeprom.bankRemainingCaption_->setBuddy(Eeprom.bankRemainingLabel_);

    // A scroll bar takes no focus by default; the threshold is set with the arrow and page keys.
    Pictures.thresholdSlider_->setFocusPolicy(Qt::StrongFocus);

    // A table never holds a tab character: Tab moves on to the next control, as everywhere else.
    Pane.tablePane_->setTabChangesFocus(true);

    for (QButtonGroup* group :
         {Options.dialectGroup_, Options.resolutionGroup_, Options.modeGroup_})
        TabStopsAtCheckedButton(group);
    // Tab walks the controls as they were drawn: the button column, then the option columns
    // left to right, the EEPROM bank, the font controls and the advanced options under them, and
    // last the pane below them all.
    ChainTabOrder({Pictures.openButton_,
                   Pictures.createTableButton_,
                   gifWindowButton_,
                   Pane.saveButton_,
                   quitButton_,
                   aboutButton_,
                   Options.ansiCRgbOption_,
                   Options.ansiCOption_,
                   Options.basicOption_,
                   Options.bits8Option_,
                   Options.bits16Option_,
                   Options.bits24Option_,
                   Options.bits32Option_,
                   Pictures.thresholdSlider_,
                   Options.tableModeOption_,
                   Options.bankModeOption_,
                   Options.invertCheck_,
                   Eeprom.bankAddButton_,
                   Eeprom.bankCreateButton_,
                   Eeprom.bankClearButton_,
                   Eeprom.bankSizeBox_,
                   Fonts.deepScanCheck_,
                   Fonts.fontButton_,
                   Fonts.fontJobButton_,
                   Options.advancedOptionsButton_,
                   Pane.tablePane_});

    // The keys every desktop program answers to; a disabled button ignores its key as it
    // ignores the mouse. In the bank mode pictures enter through "Agregar", so Ctrl+O opens there.
    auto onKeys = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (Options.bankModeOption_->isChecked() && Eeprom.bankAddButton_->isVisible()) {
            Eeprom.bankAddButton_->click();
        } else {
            Pictures.openButton_->click();
        }
    });
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Pane.saveButton_->click(); });
    onKeys(QKeySequence(Qt::Key_F1), [this] { aboutButton_->click(); });
}

}  // namespace pemblor
