#include <QKeySequence>
#include <QShortcut>

#include "windows/advanced_options_window.h"
#include "windows/main_window.h"
#include "windows/picture_options_box.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {
constexpr PixelColor AdvancedOnColor = 0x800000;   // navy: options that change the tables
constexpr PixelColor NameWarningColor = 0x0000C0;  // dark red
}  // namespace

void MainWindow::ConnectAdvancedOptions() {
    // Under "Procesar &Letra" and "Letra Actual:", where the window has always been empty, and
    // clear of the bank's over-limit message. The line of options on holds four lines, every
    // table and picture option at once; the name warning below it ends above "Info:".
    advancedOptionsButton_ =
        Make<QPushButton>(this, "AdvancedOptionsButton", QStringLiteral("Opciones a&vanzadas..."),
                          Twips(8760, 2880, 2880, 420));
    // Out of the Tab walk of the drawn controls; Ctrl+E and its mnemonic reach it.
    advancedOptionsButton_->setFocusPolicy(Qt::NoFocus);
    advancedOptionsButton_->setAccessibleName(QStringLiteral("Opciones avanzadas"));
    // Both notes wrap inside their place and stay hidden until they have something to say.
    const auto note = [this](const char* name, const QRect& where, PixelColor color) {
        auto* label = Make<QLabel>(this, name, QString(), where);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColor(label, color);
        label->hide();
        return label;
    };
    advancedOptionsLabel_ =
        note("AdvancedOptionsLabel", Twips(7800, 3480, 3960, 810), AdvancedOnColor);
    nameWarningLabel_ = note("NameWarningLabel", Twips(7800, 4320, 3960, 840), NameWarningColor);

    connect(advancedOptionsButton_, &QPushButton::clicked, this,
            &MainWindow::OnAdvancedOptionsClicked);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    connect(shortcut, &QShortcut::activated, advancedOptionsButton_, &QAbstractButton::click);
}

AdvancedOptionsWindow* MainWindow::AdvancedOptions() {
    if (advancedOptionsWindow_ == nullptr) {
        advancedOptionsWindow_ = new AdvancedOptionsWindow(this);
        connect(advancedOptionsWindow_, &AdvancedOptionsWindow::OptionsChanged, this, [this] {
            AdvancedTable = advancedOptionsWindow_->Options();
            ShowAdvancedOptionsSummary();
        });
        AddPictureOptions(*advancedOptionsWindow_);
        connect(advancedOptionsWindow_->fontFileButton_, &QPushButton::clicked, this,
                &MainWindow::OnFontFileClicked);
    }
    return advancedOptionsWindow_;
}

void MainWindow::ShowAdvancedOptionsSummary() {
    // A table shaped, dithered or turned is no longer the plain one the threshold alone gives:
    // the firmware developer sees that here without opening the options window.
    const QString summary =
        AdvancedOptionsSummary(AdvancedTable, PictureOptionsSummary(PictureChoice));
    advancedOptionsLabel_->setText(summary);
    advancedOptionsLabel_->setVisible(!summary.isEmpty());
}

void MainWindow::OnAdvancedOptionsClicked() {
    AdvancedOptionsWindow* options = AdvancedOptions();
    if (!options->isVisible()) options->move(frameGeometry().topRight() + QPoint(8, 0));
    options->show();
    options->raise();
    options->activateWindow();
}

void MainWindow::ShowNameWarning(const std::string& warning) {
    QString text = QString::fromStdString(warning);
    // The window's own place for a name is the options window's box.
    text.replace(QStringLiteral("--name"), QStringLiteral("\"Nombre de la tabla\" (Ctrl+E)"));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    nameWarningLabel_->setText(text);
    nameWarningLabel_->setVisible(!text.isEmpty());
}

}  // namespace pemblor
