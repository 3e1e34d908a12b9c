/*
 * Lets the user set the table options and keeps them as one TableOptions value. A change in a box
 * runs Refresh, which reads the boxes anew, enables those that apply, shows what is wrong with an
 * entry and emits OptionsChanged when the result differs from the last one. ShowOptionsInUse tells
 * the window which options the current dialect uses, as worked out by OptionsInUseBy. ConvertChars
 * rewrites the characters' box when its list switches between codes and text, and must run before
 * Refresh. AdvancedOptionsSummary puts a set of options into one line of text.
 */
#include "windows/advanced_options_window.h"

#include <QFormLayout>
#include <QSignalBlocker>

#include "tables/character_set.h"
#include "tables/display_target.h"
#include "tables/table_identifier.h"
#include "windows/window_kit.h"

namespace pemblor {

namespace {

constexpr PixelColor ProblemColor = 0x0000C0;  // dark red
constexpr PixelColor RefusedEntryColor = 0x0000FF;  // red, as the bank's unusable size

// A box whose entry is not in force shows it in red.
void MarkRefused(QLineEdit* box, bool refused) {
    // A default palette sets no colours of its own, so the box goes back to the ones it inherits.
    if (refused)
        SetTextColor(box, RefusedEntryColor);
    else
        box->setPalette(QPalette());
}

// One entry of the layout list. The box is filled in the order of LayoutChoices and Refresh looks
// the layout up by the box's index, so entries may be reordered as long as the box is filled from
// the array alone.
struct LayoutChoice {
    MonoLayout Layout;
    const char* Caption;
};
// What each layout means to the firmware, in the box's own words.
constexpr LayoutChoice LayoutChoices[] = {
    {MonoLayout::Pages, "Páginas de 8 filas, bit bajo arriba (pages)"},
    {MonoLayout::PagesMsb, "Páginas de 8 filas, bit alto arriba (pages-msb)"},
    {MonoLayout::RowsMsb, "Filas, bit alto a la izquierda (rows-msb)"},
    {MonoLayout::RowsLsb, "Filas, bit bajo a la izquierda, como XBM (rows-lsb)"},
};

struct FontFormatChoice {
    FontFormat Format;
    const char* Caption;
};
// Must stay in the order of the FontFormat enumerators: AdvancedOptionsSummary uses the
// enumerator's number as the index, so Gfx, number 4, has to find "Adafruit GFX" at position 4.
constexpr FontFormatChoice FontFormatChoices[] = {
    {FontFormat::AsDialect, "el de la ventana principal"},
    {FontFormat::Basic, "BASIC"},
    {FontFormat::AnsiC, "ANSI C"},
    {FontFormat::StandardC, "C estándar (C99)"},
    {FontFormat::Gfx, "Adafruit GFX"},
    {FontFormat::U8g2, "u8g2"},
};

// As with the layouts, the position in TargetChoices is the index in the box, and Refresh turns it
// back into a DisplayTarget.
struct TargetChoice {
    DisplayTarget Target;
    const char* Caption;
};
// The display library or controller, by the name the firmware developer knows it under.
constexpr TargetChoice TargetChoices[] = {
    {DisplayTarget::None, "ninguno: el lenguaje y los bytes de abajo"},
    {DisplayTarget::AdafruitGfx, "Adafruit GFX: drawBitmap, drawRGBBitmap"},
    {DisplayTarget::U8g2, "u8g2: drawXBMP"},
    {DisplayTarget::Ssd1306, "SSD1306: búfer de páginas"},
    {DisplayTarget::Sh1106, "SH1106: búfer de páginas"},
    {DisplayTarget::St7565, "ST7565: búfer de páginas"},
    {DisplayTarget::Ks0108, "KS0108: búfer de páginas"},
    {DisplayTarget::St7920, "ST7920: bytes de fila"},
    {DisplayTarget::TftEspi, "TFT_eSPI: pushImage"},
    {DisplayTarget::Xbm, "XBM: archivo X11"},
};

}  // namespace

// Creates every box before connecting any signal, since Refresh reads nearly all of them and would
// otherwise run on boxes that do not exist yet. Boxes made without a parent get one when the
// frame's layout takes them in.
AdvancedOptionsWindow::AdvancedOptionsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    PrepareWindow(this, "AdvancedOptionsWindow", QStringLiteral("Opciones avanzadas"));
    CloseOnEscape(this);

    groups_ = new QVBoxLayout(this);
    tableFrame_ = Named(new QGroupBox(QStringLiteral("Tablas"), this), "TableOptionsFrame");
    auto* form = new QFormLayout(tableFrame_);

    targetBox_ = Named(new QComboBox, "TargetBox");
    for (const TargetChoice& choice : TargetChoices)
        targetBox_->addItem(QString::fromUtf8(choice.Caption));
    targetBox_->setToolTip(QStringLiteral(
        "La biblioteca o el controlador del display: fija el lenguaje, los bytes, swap16 y "
        "PROGMEM que lee su llamada, y la tabla nombra la llamada"));
    targetBox_->setAccessibleName(QStringLiteral("Destino"));
    form->addRow(QStringLiteral("Destino:"), targetBox_);

    standardCCheck_ = Named(new QCheckBox(QStringLiteral("C estándar (C99)")), "StandardCCheck");
    standardCCheck_->setToolTip(QStringLiteral(
        "\"ANSI C\" se escribe como c99 y \"ANSI C RGB\" como c99-rgb: stdint.h, static const"));
    form->addRow(standardCCheck_);

    layoutBox_ = Named(new QComboBox, "LayoutBox");
    for (const LayoutChoice& choice : LayoutChoices)
        layoutBox_->addItem(QString::fromUtf8(choice.Caption));
    form->addRow(QStringLiteral("Bytes monocromos:"), layoutBox_);

    swap16Check_ = Named(
        new QCheckBox(QStringLiteral("Intercambiar los bytes de 16 bits (swap16)")), "Swap16Check");
    form->addRow(swap16Check_);
    progmemCheck_ = Named(new QCheckBox(QStringLiteral("PROGMEM (AVR)")), "ProgmemCheck");
    form->addRow(progmemCheck_);

    nameBox_ = Named(new QLineEdit, "TableNameBox");
    nameBox_->setPlaceholderText(QStringLiteral("el de la imagen o la letra"));
    form->addRow(QStringLiteral("Nombre de la tabla:"), nameBox_);

    charsKindBox_ = Named(new QComboBox, "CharsKindBox");
    charsKindBox_->addItem(QStringLiteral("Códigos"));
    charsKindBox_->addItem(QStringLiteral("Texto"));
    charsBox_ = Named(new QLineEdit(QStringLiteral("32-126")), "CharsBox");
    auto* chars = new QHBoxLayout;
    chars->addWidget(charsKindBox_);
    chars->addWidget(charsBox_, 1);
    form->addRow(QStringLiteral("Caracteres de la letra:"), chars);
    // The caption of a row of two boxes labels the first: the list says how the second reads.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(chars)))
        caption->setBuddy(charsKindBox_);

    problemLabel_ = Named(new QLabel, "ProblemLabel");
    problemLabel_->setWordWrap(true);
    // Room for two reasons of two lines each, so the window never has to grow to show them.
    problemLabel_->setMinimumHeight(problemLabel_->fontMetrics().lineSpacing() * 4);
    SetTextColor(problemLabel_, ProblemColor);
    form->addRow(problemLabel_);

    // A screen reader would read a list by its current entry and the characters' box by the
    // group's title: each says what it sets instead.
    layoutBox_->setAccessibleName(QStringLiteral("Bytes monocromos"));
    nameBox_->setAccessibleName(QStringLiteral("Nombre de la tabla"));
    charsKindBox_->setAccessibleName(QStringLiteral("Caracteres de la letra como códigos o texto"));
    charsBox_->setAccessibleName(QStringLiteral("Caracteres de la letra"));

    // Has no parent until groups_ takes it in below, which makes this window its owner.
    fontFrame_ = Named(new QGroupBox(QStringLiteral("Letra")), "FontOptionsFrame");
    auto* fontForm = new QFormLayout(fontFrame_);
    fontFormatBox_ = Named(new QComboBox, "FontFormatBox");
    for (const FontFormatChoice& choice : FontFormatChoices)
        fontFormatBox_->addItem(QString::fromUtf8(choice.Caption));
    fontFormatBox_->setToolTip(QStringLiteral(
        "La tabla de \"Procesar Letra\": Adafruit GFX y u8g2 toman cada carácter en su caja, "
        "con códigos Unicode (U+2190) en los caracteres"));
    fontFormatBox_->setAccessibleName(QStringLiteral("Formato de letra"));
    fontForm->addRow(QStringLiteral("Formato de letra:"), fontFormatBox_);
    fontPixelsCheck_ =
        Named(new QCheckBox(QStringLiteral("Alto de línea en píxeles:")), "FontPixelsCheck");
    fontPixelsBox_ = Named(new QSpinBox, "FontPixelsBox");
    // The value stays in the box while the check is off; Refresh then leaves FontPixels at 0, so
    // the 16 set here is only a starting point for the user.
    fontPixelsBox_->setRange(4, 255);
    fontPixelsBox_->setValue(16);
    fontPixelsCheck_->setAccessibleName(QStringLiteral("Alto de línea en píxeles"));
    fontPixelsBox_->setAccessibleName(QStringLiteral("Alto de línea en píxeles: valor"));
    fontForm->addRow(fontPixelsCheck_, fontPixelsBox_);
    fontFileButton_ =
        Named(new QPushButton(QStringLiteral("Archivo de letra...")), "FontFileButton");
    fontFileButton_->setToolTip(QStringLiteral(
        "Una letra de un archivo TTF, OTF, TTC, BDF o PCF en lugar de una instalada; "
        "\"&Tipo de Letra\" vuelve a las instaladas"));
    fontForm->addRow(fontFileButton_);
    fontFaceBox_ = Named(new QSpinBox, "FontFaceBox");
    fontFaceBox_->setRange(0, 255);
    fontFaceBox_->setToolTip(QStringLiteral(
        "La cara de una colección TrueType (TTC) que se dibuja, desde 0; un archivo de una sola "
        "cara tiene la 0"));
    fontFaceBox_->setAccessibleName(QStringLiteral("Cara de la colección"));
    fontForm->addRow(QStringLiteral("Cara (TTC):"), fontFaceBox_);

    groups_->addWidget(tableFrame_);
    groups_->addWidget(fontFrame_);
    groups_->addStretch(1);
    setMinimumWidth(420);

    for (QCheckBox* box : {standardCCheck_, swap16Check_, progmemCheck_})
        connect(box, &QCheckBox::toggled, this, &AdvancedOptionsWindow::Refresh);
    connect(fontPixelsCheck_, &QCheckBox::toggled, this, &AdvancedOptionsWindow::Refresh);
    connect(fontPixelsBox_, &QSpinBox::valueChanged, this, &AdvancedOptionsWindow::Refresh);
    connect(fontFaceBox_, &QSpinBox::valueChanged, this, &AdvancedOptionsWindow::Refresh);
    // Connected ahead of Refresh on the same signal, because Qt calls slots in the order they were
    // connected. The other way round, a switch from codes to text would first read "32-126" as the
    // characters 3, 2, -, 1 and 6 and announce that set.
    connect(charsKindBox_, &QComboBox::currentIndexChanged, this,
            &AdvancedOptionsWindow::ConvertChars);
    for (QComboBox* box : {targetBox_, layoutBox_, charsKindBox_, fontFormatBox_})
        connect(box, &QComboBox::currentIndexChanged, this, &AdvancedOptionsWindow::Refresh);
    for (QLineEdit* box : {nameBox_, charsBox_})
        connect(box, &QLineEdit::textChanged, this, &AdvancedOptionsWindow::Refresh);
    // Sets the enabled states and options_ from the starting entries, before any signal has come
    // in.
    Refresh();
}

// An empty dialect compares unequal to each dialect, so it counts as using StandardC and Progmem
// but neither Layout nor Swap16. AnsiCRgb at Bits16 uses StandardC, Swap16 and Progmem, but not
// Layout.
OptionsInUse OptionsInUseBy(std::optional<OutputDialect> dialect, ColorResolution resolution) {
    OptionsInUse inUse;
    inUse.StandardC = dialect != OutputDialect::Basic;
    inUse.Layout = dialect == OutputDialect::AnsiC;
    inUse.Swap16 = dialect == OutputDialect::AnsiCRgb && resolution == ColorResolution::Bits16;
    inUse.Progmem = inUse.StandardC;
    return inUse;
}

// inUse_ decides only which boxes are enabled. No option is worked out from it, so a change of
// dialect keeps the user's choices and does not by itself cause OptionsChanged.
void AdvancedOptionsWindow::ShowOptionsInUse(const OptionsInUse& inUse) {
    inUse_ = inUse;
    Refresh();
}

// Reads the box by the kind it had before (0 is codes, anything else text) and writes the same set
// in the new kind: a set of 65 and 66 becomes "AB". An entry with an error, or one holding a
// control character on the way to text, leaves the box as it was.
void AdvancedOptionsWindow::ConvertChars(int kind) {
    const int previous = charsKind_;
    // Remembered before any return below, so the next switch knows how the box is read now even
    // when this conversion is given up.
    charsKind_ = kind;
    if (kind == previous) return;
    const std::string text = charsBox_->text().toStdString();
    QString converted;
    // options_ still holds the format of the last Refresh, and that format decides whether the box
    // is read as Unicode code points or as Windows-1252 codes.
    if (IsGlyphFontFormat(options_.Font)) {
        const CodePointSetParse set =
            previous == 0 ? ParseCodePointSet(text) : CodePointSetOfText(text);
        if (!set.Error.empty()) return;
        if (kind == 0) {
            converted = QString::fromStdString(CodePointSetText(set.Points));
        } else {
            for (const char32_t point : set.Points) {
                if (point < 0x20 || point == 0x7F) return;  // a control has no text
                converted += QString::fromUcs4(&point, 1);
            }
        }
    } else {
        const CharacterSetParse set =
            previous == 0 ? ParseCharacterSet(text) : CharacterSetOfText(text);
        if (!set.Error.empty()) return;
        if (kind == 0) {
            converted = QString::fromStdString(CharacterSetText(set.Characters));
        } else {
            for (const std::uint8_t code : set.Characters) {
                if (code < 0x20 || code == 0x7F) return;  // a control has no text
                const char32_t character = Windows1252Character(code);
                converted += QString::fromUcs4(&character, 1);
            }
        }
    }
    // The box changes with the list, before the options are worked out again.
    const QSignalBlocker quiet(charsBox_);
    // With its signals on, the box would run Refresh from here through textChanged, and the list's
    // own signal would then run it a second time.
    charsBox_->setText(converted);
}

// Starts from a default TableOptions instead of editing options_, so a refused entry falls back to
// the default and not to the last good value: a bad name means the derived name, and bad
// characters mean the default set.
void AdvancedOptionsWindow::Refresh() {
    TableOptions next;
    // A box with no current entry reports -1; the lower bound of 0 takes the first entry instead
    // of reading ahead of the array. The other lists below are read the same way.
    next.Target = TargetChoices[std::max(0, targetBox_->currentIndex())].Target;
    const bool targeted = next.Target != DisplayTarget::None;
    // With a target chosen the check is ignored, and Layout and Swap16 keep their defaults in
    // next. The checks themselves are not cleared, so the user's choices are back once the target
    // returns to None.
    next.StandardC = !targeted && standardCCheck_->isChecked();
    // The layout, the swap and PROGMEM exist only in the standard C dialect, and each only for
    // the tables that use it ("BASIC" has no standard C form); a target fixes them, except
    // PROGMEM where its call reads either.
    const bool progmemFree = targeted ? next.Target != DisplayTarget::Xbm &&
                                            !TargetImageForm(next.Target, false).Progmem &&
                                            !TargetImageForm(next.Target, true).Progmem
                                      : next.StandardC;
    standardCCheck_->setEnabled(!targeted && inUse_.StandardC);
    const bool standardC = next.StandardC && inUse_.StandardC;
    layoutBox_->setEnabled(standardC && inUse_.Layout);
    swap16Check_->setEnabled(standardC && inUse_.Swap16);
    progmemCheck_->setEnabled(targeted ? progmemFree : standardC && inUse_.Progmem);
    // Tests next.StandardC and not the local standardC, which also depends on inUse_ and serves
    // only to enable boxes. Layout and swap are thus recorded even while the current dialect makes
    // no use of them.
    if (next.StandardC) {
        next.Layout = LayoutChoices[std::max(0, layoutBox_->currentIndex())].Layout;
        next.Swap16 = swap16Check_->isChecked();
    }
    // Where a form of the target sets PROGMEM itself, the box is disabled and next.Progmem stays
    // false whatever the check says.
    if (progmemFree) next.Progmem = progmemCheck_->isChecked();

    QStringList problems;
    nameProblem_.clear();
    charsProblem_.clear();
    // Trimmed first, so a name of blanks alone counts as no name and raises no problem.
    const std::string name = nameBox_->text().trimmed().toStdString();
    if (!name.empty()) {
        const std::string problem = TableNameProblem(name);
        if (problem.empty()) {
            next.Name = name;
        } else {
            // The window speaks of its own box, not of the command line's option.
            QString reason = QString::fromStdString(problem);
            // Depends on the exact prefix TableNameProblem writes. For "int" the user reads:
            // Nombre de la tabla: "int" es una palabra reservada de C.
            reason.replace(QStringLiteral("--name: "), QString());
            nameProblem_ = QStringLiteral("Nombre de la tabla: ") + reason;
            problems << nameProblem_;
        }
    }
    MarkRefused(nameBox_, !nameProblem_.isEmpty());
    next.Font = FontFormatChoices[std::max(0, fontFormatBox_->currentIndex())].Format;
    // The display libraries' formats are drawn in pixels and number characters by Unicode code
    // point; the older tables keep points and Windows-1252.
    const bool glyphs = IsGlyphFontFormat(next.Font);
    fontPixelsCheck_->setEnabled(glyphs);
    fontPixelsBox_->setEnabled(glyphs && fontPixelsCheck_->isChecked());
    // Otherwise FontPixels stays 0, which stands for the font's own points.
    if (glyphs && fontPixelsCheck_->isChecked()) next.FontPixels = fontPixelsBox_->value();
    next.FontFace = fontFaceBox_->value();
    // Not trimmed, unlike the name: read as text, a blank at either end is a character too.
    const std::string charsText = charsBox_->text().toStdString();
    const bool asCodes = charsKindBox_->currentIndex() == 0;
    std::string charsError;
    if (glyphs) {
        const CodePointSetParse set =
            asCodes ? ParseCodePointSet(charsText) : CodePointSetOfText(charsText);
        charsError = set.Error;
        // Only the set belonging to the chosen format is filled; the other keeps its default.
        // Changing the format therefore reads the same entry again under other rules, and an entry
        // good for one may be refused for the other.
        if (set.Error.empty()) next.CodePoints = set.Points;
    } else {
        const CharacterSetParse set =
            asCodes ? ParseCharacterSet(charsText) : CharacterSetOfText(charsText);
        charsError = set.Error;
        if (set.Error.empty()) next.Characters = set.Characters;
    }
    if (!charsError.empty()) {
        charsProblem_ = QStringLiteral("Caracteres: ") + QString::fromStdString(charsError);
        problems << charsProblem_;
    }
    MarkRefused(charsBox_, !charsProblem_.isEmpty());
    // With no problems the joined text is empty, which also clears an earlier message.
    problemLabel_->setText(problems.join(QLatin1Char('\n')));

    const bool changed = next != options_;
    // Stored before the signal goes out, so a slot that asks for the options during OptionsChanged
    // gets the new ones. Comparing first keeps changes without effect quiet, such as typing more
    // of a name that stays refused.
    options_ = next;
    if (changed) emit OptionsChanged();
}

// Names what departs from the defaults, plus the layout whenever it is in use, even the default
// one. The standard C choices appear only if inUse says the dialect uses them; the name, the font
// and the characters are listed regardless.
QString AdvancedOptionsSummary(const TableOptions& options, const QStringList& pictureParts,
                               const OptionsInUse& inUse) {
    QStringList parts;
    if (options.Target != DisplayTarget::None) {
        parts << QStringLiteral("destino ") +
                     QString::fromLatin1(DisplayTargetName(options.Target));
        // Does not repeat the PROGMEM of the next block for options from Refresh, which leaves
        // StandardC false when there is a target.
        if (options.Progmem) parts << QStringLiteral("PROGMEM");
    }
    if (options.StandardC && inUse.StandardC) {
        parts << QStringLiteral("C99");
        if (inUse.Layout) parts << QString::fromLatin1(MonoLayoutName(options.Layout));
        if (options.Swap16 && inUse.Swap16) parts << QStringLiteral("swap16");
        if (options.Progmem && inUse.Progmem) parts << QStringLiteral("PROGMEM");
    }
    if (!options.Name.empty())
        parts << QStringLiteral("nombre ") + QString::fromStdString(options.Name);
    if (options.Font != FontFormat::AsDialect)
        parts << QStringLiteral("letra ") +
                     QString::fromUtf8(FontFormatChoices[int(options.Font)].Caption);
    if (options.FontPixels != 0)
        parts << QStringLiteral("%1 píxeles").arg(options.FontPixels);
    if (options.FontFace != 0) parts << QStringLiteral("cara %1").arg(options.FontFace);
    if (options.Characters != DefaultCharacterSet())
        parts << QStringLiteral("caracteres ") +
                     QString::fromStdString(CharacterSetText(options.Characters));
    // Refresh fills only one of the two character sets, so its options give at most one
    // "caracteres" part.
    if (options.CodePoints != DefaultCodePointSet())
        parts << QStringLiteral("caracteres ") +
                     QString::fromStdString(CodePointSetText(options.CodePoints));
    parts << pictureParts;
    // Returns an empty string instead of a bare "Opciones: " when there is nothing to tell.
    if (parts.isEmpty()) return {};
    return QStringLiteral("Opciones: ") + parts.join(QStringLiteral(", "));
}

}  // namespace pemblor
