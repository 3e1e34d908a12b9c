#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "intake/picture_options.h"

namespace pemblor {

// The picture options as one group of controls: "Umbral por brillo", "Tramado", "Ajustar a",
// "Girar" and "Espejo". It holds no state of its own beyond its controls; every change is
// handed to the window that shows the picture.
class PictureOptionsBox : public QGroupBox {
    Q_OBJECT
  public:
    using ChangeHandler = std::function<void(const PictureOptions&)>;
    explicit PictureOptionsBox(QWidget* parent = nullptr);

    // Called with the new options after every change a user makes.
    void OnChange(ChangeHandler handler) { handler_ = std::move(handler); }
    // What the controls say now (the level is the main window's slider, not here).
    PictureOptions Options() const;
    // Shows options without reporting a change.
    void Show(const PictureOptions& options);
    // Greys the panel forms the chosen table cannot hold: grey levels and e-paper are standard
    // C monochrome tables, a palette a standard C colour table, a mask either. A form already
    // chosen stays chosen (and said to be without effect), so going back restores it.
    void ShowPanelFormsInUse(bool monochromeC99, bool colourC99);

    // What "Paleta", "Archivo..." asks for: the colours of a palette file the user chose, with
    // its name, or nothing when the user gave up or the file was refused (the entry then goes
    // back to what it was).
    struct ChosenPalette {
        QString Name;
        std::vector<PixelColor> Colors;
    };
    using PaletteChooser = std::function<std::optional<ChosenPalette>()>;
    void OnChoosePalette(PaletteChooser chooser) { paletteChooser_ = std::move(chooser); }

    // Sizes of the group for the windows that place it.
    static constexpr int BoxWidth = 241;
    static constexpr int BoxHeight = 289;

    QCheckBox* brightnessCheck_;  // BrightnessCheck: "Umbral por brillo", the slider on luma
    QLabel* ditherCaption_;       // DitherCaption: "Tramado"
    QComboBox* ditherBox_;    // DitherBox: none, Floyd-Steinberg, Atkinson, Bayer 4x4, Bayer 8x8
    QCheckBox* fitCheck_;     // FitCheck: "Ajustar a": scale a larger picture down into the box
    QSpinBox* fitWidthBox_;   // FitWidthBox: the box's width, 1 to 255
    QLabel* fitTimesLabel_;   // FitTimesLabel: "x"
    QSpinBox* fitHeightBox_;  // FitHeightBox: the box's height, 1 to 255
    QLabel* rotateCaption_;   // RotateCaption: "Girar"
    QComboBox* rotateBox_;    // RotateBox: 0, 90, 180, 270 degrees clockwise
    QLabel* flipCaption_;     // FlipCaption: "Espejo"
    QComboBox* flipBox_;      // FlipBox: none, left to right, top to bottom
    QLabel* grayCaption_;     // GrayCaption: "Grises"
    QComboBox* grayBox_;      // GrayBox: 1 (none), 2, 4 or 8 bits a pixel
    QLabel* epaperCaption_;   // EpaperCaption: "Tinta electrónica"
    QComboBox* epaperBox_;    // EpaperBox: no, black-white-red, black-white-yellow
    QLabel* paletteCaption_;  // PaletteCaption: "Paleta"
    QComboBox* paletteBox_;   // PaletteBox: no, 2, 4, 16, 256 colours, or a file
    bool monochromeC99_ = true, colourC99_ = true;
    QCheckBox* maskCheck_;    // MaskCheck: "Máscara de transparencia"

    // The entry of PaletteBox that asks for a file.
    static constexpr int PaletteFileEntry = 5;

  private:
    void Report();
    void OnPaletteEntry(int index);
    ChangeHandler handler_;
    PaletteChooser paletteChooser_;
    ChosenPalette palette_;
    int paletteIndex_ = 0;
    bool showing_ = false;
};

// The picture options that are not at their defaults, short, for the main window's line of
// advanced options ("tramado Atkinson", "ajustar a 128x64", ...); empty at the defaults.
QStringList PictureOptionsSummary(const PictureOptions& options);

}  // namespace pemblor
