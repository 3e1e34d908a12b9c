#include "windows/options_part.h"

#include <QKeySequence>
#include <QShortcut>

#include "tables/generate_panel_table.h"
#include "windows/advanced_options_window.h"
#include "windows/window_kit.h"
#include "windows/window_placement.h"

namespace pemblor {

namespace {
constexpr PixelColor AdvancedOnColor = 0x800000;   // navy: options that change the tables
// The name note is advice, not a failure: the table was written. It reads in the window's own
// colour, not in red.
constexpr PixelColor NameWarningColor = 0x000000;
}  // namespace

OptionsPart::OptionsPart(QWidget& window) : window_(window) {
    QWidget* w = &window;
    // Dialects.
    ansiCRgbOption_ =
        Make<QRadioButton>(w, "Option3", QStringLiteral("ANSI C RGB"), Twips(1320, 120, 1500, 300));
    ansiCOption_ =
        Make<QRadioButton>(w, "Option1", QStringLiteral("ANSI C"), Twips(1320, 480, 1500, 300));
    basicOption_ =
        Make<QRadioButton>(w, "Option2", QStringLiteral("BASIC"), Twips(1320, 840, 1500, 300));
    dialectGroup_ = new QButtonGroup(w);
    dialectGroup_->addButton(ansiCRgbOption_);
    dialectGroup_->addButton(ansiCOption_);
    dialectGroup_->addButton(basicOption_);
    basicOption_->setChecked(true);

    // Resolution frame with its four options in two columns.
    resolutionFrame_ =
        Make<QGroupBox>(w, "Frame1", QStringLiteral("Resolucion"), Twips(2880, 120, 2415, 1335));
    bits8Option_ = Make<QRadioButton>(resolutionFrame_, "Option4", QStringLiteral("8 Bits"),
                                      Twips(120, 300, 1080, 300));
    bits16Option_ = Make<QRadioButton>(resolutionFrame_, "Option5", QStringLiteral("16 Bits"),
                                       Twips(120, 600, 1080, 300));
    bits24Option_ = Make<QRadioButton>(resolutionFrame_, "Option6", QStringLiteral("24 Bits"),
                                       Twips(1260, 300, 1080, 300));
    bits32Option_ = Make<QRadioButton>(resolutionFrame_, "Option7", QStringLiteral("32 Bits"),
                                       Twips(1260, 600, 1080, 300));
    resolutionGroup_ = new QButtonGroup(w);
    for (QRadioButton* o : {bits8Option_, bits16Option_, bits24Option_, bits32Option_}) {
        resolutionGroup_->addButton(o);
        o->setEnabled(false);
    }
    bits8Option_->setChecked(true);

    // Mode frame, inversion box below it.
    modeFrame_ = Make<QGroupBox>(w, "Frame2", QStringLiteral("Modo"), Twips(5520, 120, 1455, 975));
    tableModeOption_ = Make<QRadioButton>(modeFrame_, "Option11", QStringLiteral("Tabla  "),
                                          Twips(120, 300, 1260, 300));
    bankModeOption_ = Make<QRadioButton>(modeFrame_, "Option10", QStringLiteral("Bin-I2C"),
                                         Twips(120, 600, 1260, 300));
    modeGroup_ = new QButtonGroup(w);
    modeGroup_->addButton(tableModeOption_);
    modeGroup_->addButton(bankModeOption_);
    tableModeOption_->setChecked(true);
    tableModeOption_->setEnabled(false);
    bankModeOption_->setEnabled(false);
    invertCheck_ = Make<QCheckBox>(w, "Check2", QStringLiteral("Invertir Imagen"),
                                   Twips(5520, 1200, 1800, 300));

    // Under "Procesar &Letra" and "Letra Actual:", where the window has always been empty, and
    // clear of the bank's over-limit message. The line of options on holds four lines, every
    // table and picture option at once; the name warning below it ends above "Info:".
    advancedOptionsButton_ =
        Make<QPushButton>(w, "AdvancedOptionsButton", QStringLiteral("Opciones a&vanzadas..."),
                          Twips(8760, 2880, 2880, 420));
    advancedOptionsButton_->setAccessibleName(QStringLiteral("Opciones avanzadas"));
    // Both notes wrap inside their place and stay hidden until they have something to say.
    const auto note = [w](const char* name, const QRect& where, PixelColor color) {
        auto* label = Make<QLabel>(w, name, QString(), where);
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
            &OptionsPart::OnAdvancedOptionsClicked);
    // The summary and the greyed options follow the dialect and the resolution.
    for (QButtonGroup* group : {dialectGroup_, resolutionGroup_})
        connect(group, &QButtonGroup::buttonToggled, this, &OptionsPart::FollowDialect);
    QShortcut* shortcut = ProgramShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), w);
    connect(shortcut, &QShortcut::activated, advancedOptionsButton_, &QAbstractButton::click);
}

OptionsPart::~OptionsPart() { delete advancedOptionsWindow_; }

ChosenOptions OptionsPart::Chosen() const {
    // The selected button of each group, enabled or not: a disabled "8 Bits" still decides the
    // depth the bank and the colour tables use.
    ChosenOptions options;
    if (ansiCOption_->isChecked()) {
        options.Dialect = OutputDialect::AnsiC;
    } else if (basicOption_->isChecked()) {
        options.Dialect = OutputDialect::Basic;
    } else if (ansiCRgbOption_->isChecked()) {
        options.Dialect = OutputDialect::AnsiCRgb;
    }
    if (bits16Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits16;
    } else if (bits24Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits24;
    } else if (bits32Option_->isChecked()) {
        options.Resolution = ColorResolution::Bits32;
    }
    switch (invertCheck_->checkState()) {
        case Qt::Checked:
            options.Inversion = CheckValue::Checked;
            break;
        case Qt::PartiallyChecked:
            options.Inversion = CheckValue::Greyed;
            break;
        case Qt::Unchecked:
            break;
    }
    if (bankModeOption_->isChecked()) options.Mode = OutputMode::EepromBank;
    options.Table = AdvancedTable;
    return options;
}

AdvancedOptionsWindow* OptionsPart::AdvancedOptions() {
    if (advancedOptionsWindow_ == nullptr) {
        advancedOptionsWindow_ = new AdvancedOptionsWindow(&window_);
        connect(advancedOptionsWindow_, &AdvancedOptionsWindow::OptionsChanged, this, [this] {
            const bool wasStandardC = AdvancedTable.StandardC;
            const DisplayTarget wasTarget = AdvancedTable.Target;
            AdvancedTable = advancedOptionsWindow_->Options();
            ShowAdvancedOptionsSummary();
            Apply24BitsRule();
            if (wasStandardC != AdvancedTable.StandardC && OnStandardCChanged) OnStandardCChanged();
            if (wasTarget != AdvancedTable.Target && OnTargetChanged) OnTargetChanged();
        });
        const ChosenOptions chosen = Chosen();
        advancedOptionsWindow_->ShowOptionsInUse(OptionsInUseBy(chosen.Dialect, chosen.Resolution));
        if (OnAdvancedWindowMade) OnAdvancedWindowMade(*advancedOptionsWindow_);
    }
    return advancedOptionsWindow_;
}

void OptionsPart::Apply24BitsRule() {
    const bool offered = ansiCRgbOption_->isChecked() && AdvancedTable.StandardC;
    bits24Option_->setEnabled(offered);
    if (!offered && bits24Option_->isChecked()) bits8Option_->setChecked(true);
}

void OptionsPart::CloseAdvancedOptions() {
    if (advancedOptionsWindow_ != nullptr) advancedOptionsWindow_->close();
}

void OptionsPart::ShowPictureParts(const QStringList& parts) {
    pictureParts_ = parts;
    ShowAdvancedOptionsSummary();
}

void OptionsPart::ShowAdvancedOptionsSummary() {
    // A table shaped, dithered or turned is no longer the plain one the threshold alone gives:
    // the firmware developer sees that here without opening the options window.
    QStringList parts = pictureParts_;
    // Grey, e-paper and palette belong to the standard C tables of one dialect each: said when
    // the choice of the moment leaves them without effect.
    const ChosenOptions chosen = Chosen();
    if (PanelChoice.Quantises() && chosen.Dialect &&
        !PanelFormApplies(PanelChoice, *chosen.Dialect, AdvancedTable))
        parts << (AdvancedTable.StandardC ? QStringLiteral("sin efecto en este lenguaje")
                                          : QStringLiteral("sin efecto sin C99"));
    if (OnPanelFormsInUse) {
        const bool standardC = AdvancedTable.StandardC && AdvancedTable.Target == DisplayTarget::None;
        OnPanelFormsInUse(standardC && chosen.Dialect == OutputDialect::AnsiC,
                          standardC && chosen.Dialect == OutputDialect::AnsiCRgb);
    }
    const QString summary = AdvancedOptionsSummary(
        AdvancedTable, parts, OptionsInUseBy(chosen.Dialect, chosen.Resolution));
    advancedOptionsLabel_->setText(summary);
    advancedOptionsLabel_->setVisible(!summary.isEmpty());
}

void OptionsPart::FollowDialect() {
    const ChosenOptions chosen = Chosen();
    if (advancedOptionsWindow_ != nullptr)
        advancedOptionsWindow_->ShowOptionsInUse(OptionsInUseBy(chosen.Dialect, chosen.Resolution));
    ShowAdvancedOptionsSummary();
}

QString OptionsPart::Refusal(bool font) const {
    if (advancedOptionsWindow_ == nullptr) return {};
    if (!advancedOptionsWindow_->NameProblem().isEmpty())
        return advancedOptionsWindow_->NameProblem();
    return font ? advancedOptionsWindow_->CharsProblem() : QString();
}

void OptionsPart::OnAdvancedOptionsClicked() { ShowNewWindow(AdvancedOptions(), &window_); }

void OptionsPart::ShowNameWarning(const std::string& warning) {
    QString text = QString::fromStdString(warning);
    // The window's own place for a name is the options window's box.
    text.replace(QStringLiteral("--name"), QStringLiteral("\"Nombre de la tabla\" (Ctrl+E)"));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    // Once for each name: the tenth table of a font nobody renamed needs no tenth reminder.
    if (!text.isEmpty() && !advised_.insert(text).second) text.clear();
    nameWarningLabel_->setText(text);
    nameWarningLabel_->setVisible(!text.isEmpty());
}

}  // namespace pemblor
