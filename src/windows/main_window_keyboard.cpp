#include <QKeySequence>
#include <QShortcut>

#include "windows/main_window.h"
#include "windows/window_kit.h"

namespace pemblor {

void MainWindow::ConnectKeyboard() {
    // Screen readers read a control by its accessible name. Buttons, option buttons and frames
    // take theirs from their captions; these have no caption of their own, or one that reads
    // badly aloud.
    deepScanCheck_->setAccessibleName(QStringLiteral("Escaneo Profundo"));
    bankClearButton_->setAccessibleName(QStringLiteral("Borrar"));
    tableModeOption_->setAccessibleName(QStringLiteral("Tabla"));
    thresholdSlider_->setAccessibleName(QStringLiteral("Umbral blanco y negro"));
    bankSizeBox_->setAccessibleName(QStringLiteral("Espacio Total en KBits"));
    bankRemainingLabel_->setAccessibleName(QStringLiteral("Espacio Restante en Bytes"));
    previewBox_->setAccessibleName(QStringLiteral("Vista Preliminar"));
    fontPreviewBox_->setAccessibleName(QStringLiteral("Vista Preliminar de Letra"));
    tablePane_->setAccessibleName(QStringLiteral("TABLA"));
    statusLabel_->setAccessibleName(QStringLiteral("Estado"));
    loopHintLabel_->setAccessibleName(QStringLiteral("Info"));

    // Each caption labels its control for a screen reader too.
    deepScanLabel_->setBuddy(deepScanCheck_);
    thresholdCaption_->setBuddy(thresholdSlider_);
    bankSizeCaption_->setBuddy(bankSizeBox_);
    tableCaption_->setBuddy(tablePane_);
    fontPreviewCaption_->setBuddy(fontPreviewBox_);
    previewCaption_->setBuddy(previewBox_);

    // A scroll bar takes no focus by default; the threshold is set with the arrow and page keys.
    thresholdSlider_->setFocusPolicy(Qt::StrongFocus);

    // A table never holds a tab character: Tab moves on to the next control, as everywhere else.
    tablePane_->setTabChangesFocus(true);

    for (QButtonGroup* group : {dialectGroup_, resolutionGroup_, modeGroup_})
        TabStopsAtCheckedButton(group);
    // Tab walks the controls as they were drawn: the button column, then the option columns
    // left to right, the EEPROM bank, the font controls, and last the pane below them all.
    ChainTabOrder(
        {openButton_,     createTableButton_, gifWindowButton_, saveButton_,       quitButton_,
         aboutButton_,    ansiCRgbOption_,    ansiCOption_,     basicOption_,      bits8Option_,
         bits16Option_,   bits24Option_,      bits32Option_,    thresholdSlider_,  tableModeOption_,
         bankModeOption_, invertCheck_,       bankAddButton_,   bankCreateButton_, bankClearButton_,
         bankSizeBox_,    deepScanCheck_,     fontButton_,      fontJobButton_,    tablePane_});

    // The keys every desktop program answers to; a disabled button ignores its key as it
    // ignores the mouse. In the bank mode pictures enter through "Agregar", so Ctrl+O opens there.
    auto onKeys = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (bankModeOption_->isChecked() && bankAddButton_->isVisible()) {
            bankAddButton_->click();
        } else {
            openButton_->click();
        }
    });
    onKeys(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveButton_->click(); });
    onKeys(QKeySequence(Qt::Key_F1), [this] { aboutButton_->click(); });
}

}  // namespace pemblor
