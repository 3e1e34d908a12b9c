#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStringList>
#include <functional>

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

    // Sizes of the group for the windows that place it.
    static constexpr int BoxWidth = 241;
    static constexpr int BoxHeight = 161;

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

  private:
    void Report();
    ChangeHandler handler_;
    bool showing_ = false;
};

// The picture options that are not at their defaults, short, for the main window's line of
// advanced options ("tramado Atkinson", "ajustar a 128x64", ...); empty at the defaults.
QStringList PictureOptionsSummary(const PictureOptions& options);

}  // namespace pemblor
