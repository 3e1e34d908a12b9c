/*
 * Builds the group of picture controls and translates between them and a PictureOptions value.
 * Options reads the controls and Show sets them. A change by the user goes to Report, which greys
 * what does not fit and then calls the handler; the palette list goes through OnPaletteEntry
 * first, as one of its entries must ask for a file. While showing_ is set, Report still greys but
 * calls no handler, so options set from code are not reported back. The summary at the end turns
 * the same options into short phrases with the words of the lists.
 */
#include "windows/picture_options_box.h"

#include <QSignalBlocker>
#include <algorithm>
#include <iterator>

#include "windows/window_kit.h"

namespace pemblor {

namespace {

// The order of each list is the order of its enumeration.
const char* const DitherNames[] = {"Ninguno", "Floyd-Steinberg", "Atkinson", "Bayer 4x4",
                                   "Bayer 8x8"};
const char* const RotateNames[] = {"0°", "90° a la derecha", "180°", "270° a la derecha"};
const char* const FlipNames[] = {"Ninguno", "Izquierda y derecha", "Arriba y abajo"};
const char* const GrayNames[] = {"1 bit", "2 bits", "4 bits", "8 bits"};
// Bits for each entry of the grey list, at the same index: entry 0, "1 bit", gives 0, meaning no
// grey form, and entry 2 gives 4.
constexpr int GrayBitsOf[] = {0, 2, 4, 8};
const char* const EpaperNames[] = {"No", "Negro, blanco y rojo", "Negro, blanco y amarillo"};
const char* const PaletteNames[] = {"No", "2 colores", "4 colores", "16 colores", "256 colores",
                                    "Archivo..."};
// Colours for each entry of the palette list, at the same index. The last 0 belongs to
// "Archivo...", whose colours come from the chosen file; searches by count leave it out.
constexpr int PaletteColorsOf[] = {0, 2, 4, 16, 256, 0};

// The array's length is taken from its type, so a list always gets exactly the entries of its name
// table.
template <std::size_t N>
QComboBox* MakeList(QWidget* parent, const char* name, const char* const (&items)[N],
                    const QRect& where) {
    auto* box = MakeBare<QComboBox>(parent, name, where);
    for (const char* item : items) box->addItem(QString::fromUtf8(item));
    return box;
}

QSpinBox* MakeSide(QWidget* parent, const char* name, int value, const QRect& where) {
    auto* box = MakeBare<QSpinBox>(parent, name, where);
    // No display has more than 255 pixels in a direction.
    box->setRange(1, 255);
    box->setValue(value);
    return box;
}

}  // namespace

PictureOptionsBox::PictureOptionsBox(QWidget* parent)
    : QGroupBox(QStringLiteral("Imagen"), parent) {
    setObjectName(QStringLiteral("PictureOptionsFrame"));
    resize(BoxWidth, BoxHeight);
    brightnessCheck_ = Make<QCheckBox>(this, "BrightnessCheck", QStringLiteral("Umbral por brillo"),
                                       QRect(8, 18, 225, 20));
    ditherCaption_ =
        Make<QLabel>(this, "DitherCaption", QStringLiteral("Tramado"), QRect(8, 44, 64, 20));
    ditherBox_ = MakeList(this, "DitherBox", DitherNames, QRect(80, 42, 153, 22));
    fitCheck_ =
        Make<QCheckBox>(this, "FitCheck", QStringLiteral("Ajustar a"), QRect(8, 72, 80, 20));
    fitWidthBox_ = MakeSide(this, "FitWidthBox", 128, QRect(90, 70, 58, 22));
    fitTimesLabel_ =
        Make<QLabel>(this, "FitTimesLabel", QStringLiteral("x"), QRect(152, 72, 12, 20));
    fitHeightBox_ = MakeSide(this, "FitHeightBox", 64, QRect(166, 70, 58, 22));
    rotateCaption_ =
        Make<QLabel>(this, "RotateCaption", QStringLiteral("Girar"), QRect(8, 102, 64, 20));
    rotateBox_ = MakeList(this, "RotateBox", RotateNames, QRect(80, 100, 153, 22));
    flipCaption_ =
        Make<QLabel>(this, "FlipCaption", QStringLiteral("Espejo"), QRect(8, 130, 64, 20));
    flipBox_ = MakeList(this, "FlipBox", FlipNames, QRect(80, 128, 153, 22));
    // The panel forms of the standard C tables, below the shaping of the picture.
    grayCaption_ = Make<QLabel>(this, "GrayCaption", QStringLiteral("Grises"), QRect(8, 158, 64, 20));
    grayBox_ = MakeList(this, "GrayBox", GrayNames, QRect(80, 156, 153, 22));
    // The e-paper colours need the whole width, their caption above them.
    epaperCaption_ = Make<QLabel>(this, "EpaperCaption", QStringLiteral("Tinta electrónica"),
                                  QRect(8, 184, 225, 20));
    epaperBox_ = MakeList(this, "EpaperBox", EpaperNames, QRect(8, 204, 225, 22));
    paletteCaption_ =
        Make<QLabel>(this, "PaletteCaption", QStringLiteral("Paleta"), QRect(8, 234, 64, 20));
    paletteBox_ = MakeList(this, "PaletteBox", PaletteNames, QRect(80, 232, 153, 22));
    maskCheck_ = Make<QCheckBox>(this, "MaskCheck", QStringLiteral("Máscara de transparencia"),
                                 QRect(8, 260, 225, 20));
    grayBox_->setAccessibleName(QStringLiteral("Grises"));
    epaperBox_->setAccessibleName(QStringLiteral("Tinta electrónica"));
    paletteBox_->setAccessibleName(QStringLiteral("Paleta"));
    grayCaption_->setBuddy(grayBox_);
    epaperCaption_->setBuddy(epaperBox_);
    paletteCaption_->setBuddy(paletteBox_);
    const QString c99Only = QStringLiteral("Con \"C estándar (C99)\" y \"ANSI C\"");
    grayBox_->setToolTip(c99Only);
    epaperBox_->setToolTip(c99Only);
    paletteBox_->setToolTip(QStringLiteral("Con \"C estándar (C99)\" y \"ANSI C RGB\""));
    maskCheck_->setToolTip(QStringLiteral(
        "Con \"C estándar (C99)\": NOMBRE_MASK, un bit puesto por cada píxel opaco"));
    // Read by what they set, not by their current entry or the group's title.
    ditherBox_->setAccessibleName(QStringLiteral("Tramado"));
    fitWidthBox_->setAccessibleName(QStringLiteral("Ajustar a: ancho"));
    fitHeightBox_->setAccessibleName(QStringLiteral("Ajustar a: alto"));
    rotateBox_->setAccessibleName(QStringLiteral("Girar"));
    flipBox_->setAccessibleName(QStringLiteral("Espejo"));
    ditherCaption_->setBuddy(ditherBox_);
    rotateCaption_->setBuddy(rotateBox_);
    flipCaption_->setBuddy(flipBox_);
    // "Ajustar a" starts unticked, so its sides start greyed; Report keeps them in step from then
    // on.
    fitWidthBox_->setEnabled(false);
    fitHeightBox_->setEnabled(false);

    // Connected last, so filling the lists and setting the first values above calls neither Report
    // nor the palette question.
    connect(brightnessCheck_, &QCheckBox::toggled, this, &PictureOptionsBox::Report);
    connect(fitCheck_, &QCheckBox::toggled, this, &PictureOptionsBox::Report);
    connect(maskCheck_, &QCheckBox::toggled, this, &PictureOptionsBox::Report);
    // The palette list has its own slot because "Archivo..." can be given up, and nothing may be
    // reported until a file is there.
    connect(paletteBox_, &QComboBox::currentIndexChanged, this, &PictureOptionsBox::OnPaletteEntry);
    for (QComboBox* list : {ditherBox_, rotateBox_, flipBox_, grayBox_, epaperBox_})
        connect(list, &QComboBox::currentIndexChanged, this, &PictureOptionsBox::Report);
    for (QSpinBox* side : {fitWidthBox_, fitHeightBox_})
        connect(side, &QSpinBox::valueChanged, this, &PictureOptionsBox::Report);
}

// Reads each control whether it is greyed or not, so a panel form that the table cannot hold is
// still in the result. List positions are cast straight to the enumerations, which is why entries
// and enumerators must keep the same order.
PictureOptions PictureOptionsBox::Options() const {
    PictureOptions options;
    options.Dither = DitherMethod(ditherBox_->currentIndex());
    // Dithering has its own fixed level, so the slider keeps its usual scale meanwhile.
    if (brightnessCheck_->isChecked() && options.Dither == DitherMethod::None)
        options.Tone = ToneRule::Brightness;
    if (fitCheck_->isChecked()) options.Fit = FitBox{fitWidthBox_->value(), fitHeightBox_->value()};
    options.Turn = Rotation(rotateBox_->currentIndex());
    options.Flip = Mirror(flipBox_->currentIndex());
    PanelForm& panel = options.Panel;
    // A list with nothing selected has index -1, which would read before the start of the table;
    // it counts as entry 0 instead.
    panel.GrayBits = GrayBitsOf[std::max(0, grayBox_->currentIndex())];
    panel.Epaper = EpaperInk(std::max(0, epaperBox_->currentIndex()));
    const int palette = std::max(0, paletteBox_->currentIndex());
    panel.PaletteColors = PaletteColorsOf[palette];
    // With "Archivo..." the colour count above is 0 and the colours themselves are handed over, so
    // a reader can tell a file from a fixed size.
    if (palette == PaletteFileEntry) panel.PaletteFile = palette_.Colors;
    panel.Mask = maskCheck_->isChecked();
    return options;
}

// Each setter below may fire a change signal and run Report with the controls half set. The flag
// keeps those mixed states from the handler, and stops the palette list from asking for a file.
void PictureOptionsBox::Show(const PictureOptions& options) {
    showing_ = true;
    brightnessCheck_->setChecked(options.Tone == ToneRule::Brightness);
    ditherBox_->setCurrentIndex(int(options.Dither));
    fitCheck_->setChecked(options.Fit.has_value());
    if (options.Fit) {
        fitWidthBox_->setValue(options.Fit->Width);
        fitHeightBox_->setValue(options.Fit->Height);
    }
    rotateBox_->setCurrentIndex(int(options.Turn));
    flipBox_->setCurrentIndex(int(options.Flip));
    const PanelForm& panel = options.Panel;
    // A value that is not in the table gives position 4, and the remainder turns that into 0, "1
    // bit". So 4 bits select entry 2, and 3 bits select entry 0.
    grayBox_->setCurrentIndex(int(std::find(std::begin(GrayBitsOf), std::end(GrayBitsOf),
                                            panel.GrayBits) -
                                  std::begin(GrayBitsOf)) %
                              4);
    epaperBox_->setCurrentIndex(int(panel.Epaper));
    // A palette with colours of its own wins over a colour count. They are kept in palette_, from
    // where Options hands them out again.
    if (!panel.PaletteFile.empty()) {
        palette_.Colors = panel.PaletteFile;
        paletteIndex_ = PaletteFileEntry;
    } else {
        // The search stops before the last entry, so no count can select "Archivo...": 16 gives
        // entry 3, and an unknown count such as 7 gives entry 0.
        const auto* at = std::find(std::begin(PaletteColorsOf), std::end(PaletteColorsOf) - 1,
                                   panel.PaletteColors);
        paletteIndex_ = at == std::end(PaletteColorsOf) - 1 ? 0 : int(at - std::begin(PaletteColorsOf));
    }
    paletteBox_->setCurrentIndex(paletteIndex_);
    maskCheck_->setChecked(panel.Mask);
    showing_ = false;
    // Setters that change nothing send no signal, so the sides are set here as well, whatever ran
    // above.
    fitWidthBox_->setEnabled(fitCheck_->isChecked());
    fitHeightBox_->setEnabled(fitCheck_->isChecked());
}

void PictureOptionsBox::ShowPanelFormsInUse(bool monochromeC99, bool colourC99) {
    monochromeC99_ = monochromeC99;
    colourC99_ = colourC99;
    const bool wasShowing = showing_;
    showing_ = true;  // only the greying changes, not the options
    Report();
    // Put back rather than cleared, so a call made while options are being shown does not end the
    // silence early.
    showing_ = wasShowing;
}

// Greys first and reports second, so the handler finds the controls already settled. Greying
// leaves the values as they are.
void PictureOptionsBox::Report() {
    fitWidthBox_->setEnabled(fitCheck_->isChecked());
    fitHeightBox_->setEnabled(fitCheck_->isChecked());
    // Dithering has its own fixed level: the brightness level would change nothing.
    brightnessCheck_->setEnabled(ditherBox_->currentIndex() == 0);
    // A panel has grey levels, three colours or a palette: one form at a time.
    const bool gray = grayBox_->currentIndex() > 0;
    const bool epaper = epaperBox_->currentIndex() > 0;
    const bool palette = paletteBox_->currentIndex() > 0;
    // Each list is blocked by the other two but not by itself, so the chosen form can always be
    // taken back while its table kind is in use. With "2 bits" chosen, e-paper and palette stay
    // grey until the grey list returns to "1 bit".
    grayBox_->setEnabled(monochromeC99_ && !epaper && !palette);
    epaperBox_->setEnabled(monochromeC99_ && !gray && !palette);
    paletteBox_->setEnabled(colourC99_ && !gray && !epaper);
    maskCheck_->setEnabled(monochromeC99_ || colourC99_);
    if (showing_ || !handler_) return;
    handler_(Options());
}

void PictureOptionsBox::OnPaletteEntry(int index) {
    if (index == PaletteFileEntry && !showing_) {
        std::optional<ChosenPalette> chosen =
            paletteChooser_ ? paletteChooser_() : std::optional<ChosenPalette>();
        if (!chosen) {
            // Putting the old entry back would call this slot again, so the list is silenced for
            // it. After "16 colores", entry 3, giving up the file question returns to 3 and
            // nothing is reported. A missing chooser counts as giving up.
            const QSignalBlocker quiet(paletteBox_);
            paletteBox_->setCurrentIndex(paletteIndex_);
            return;
        }
        palette_ = std::move(*chosen);
        paletteBox_->setToolTip(palette_.Name);
    }
    // Remembers the last accepted entry, the one a cancelled file question goes back to. It is
    // reached only once any file asked for is in palette_, so Report hands out the new colours.
    paletteIndex_ = index;
    Report();
}

// Enumeration values index the name lists directly, so a new enumerator needs its name at the same
// position. Parts keep a fixed order: tone and dithering, size, turn and mirror, then the panel
// forms.
QStringList PictureOptionsSummary(const PictureOptions& options) {
    QStringList parts;
    if (options.Tone == ToneRule::Brightness) parts << QStringLiteral("umbral por brillo");
    if (options.Dither != DitherMethod::None)
        parts << QStringLiteral("tramado ") +
                     QString::fromUtf8(DitherNames[std::size_t(options.Dither)]);
    if (options.Fit)
        parts << QStringLiteral("ajustar a %1x%2").arg(options.Fit->Width).arg(options.Fit->Height);
    // In the lists' own words, so the note reads as the window does.
    if (options.Turn != Rotation::None)
        parts << QStringLiteral("girar ") +
                     QString::fromUtf8(RotateNames[std::size_t(options.Turn)]);
    // The entry follows another word here, so its capital goes: "Arriba y abajo" becomes "espejo
    // arriba y abajo".
    if (options.Flip != Mirror::None)
        parts << QStringLiteral("espejo ") +
                     QString::fromUtf8(FlipNames[std::size_t(options.Flip)]).toLower();
    const PanelForm& panel = options.Panel;
    if (panel.GrayBits > 0) parts << QStringLiteral("grises %1 bits").arg(panel.GrayBits);
    if (panel.Epaper == EpaperInk::Red) parts << QStringLiteral("tinta negro-blanco-rojo");
    if (panel.Epaper == EpaperInk::Yellow) parts << QStringLiteral("tinta negro-blanco-amarillo");
    // Options taken from the controls give at most one of the two palette phrases, since a file
    // leaves the count at 0: "paleta 16" for a fixed size, "paleta de 12 colores" for a file of
    // 12.
    if (panel.PaletteColors > 0) parts << QStringLiteral("paleta %1").arg(panel.PaletteColors);
    if (!panel.PaletteFile.empty())
        parts << QStringLiteral("paleta de %1 colores").arg(panel.PaletteFile.size());
    if (panel.Mask) parts << QStringLiteral("máscara");
    return parts;
}

}  // namespace pemblor
