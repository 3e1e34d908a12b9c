#pragma once

#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include "editing/pixel_edits.h"

namespace pemblor {

// "Tamaño del lienzo": the new width and height of the picture, 1 to 255, and the corner (or
// the centre) the old picture stays at.
class CanvasSizeDialog : public QDialog {
    Q_OBJECT
  public:
    CanvasSizeDialog(QWidget* parent, int width, int height);
    int ChosenWidth() const { return widthBox_->value(); }
    int ChosenHeight() const { return heightBox_->value(); }
    CanvasAnchor ChosenAnchor() const;

    QSpinBox* widthBox_;    // CanvasWidthBox
    QSpinBox* heightBox_;   // CanvasHeightBox
    QComboBox* anchorBox_;  // CanvasAnchorBox
};

}  // namespace pemblor
