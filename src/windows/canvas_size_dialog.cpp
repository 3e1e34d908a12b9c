/*
 * Builds the form that asks for a canvas size and for the place the picture takes in it, then
 * translates the chosen row into a CanvasAnchor. Accepting or cancelling only ends the dialog with
 * that result; the entries stay in the controls.
 */
#include "windows/canvas_size_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "windows/window_kit.h"

namespace pemblor {

CanvasSizeDialog::CanvasSizeDialog(QWidget* parent, int width, int height) : QDialog(parent) {
    PrepareWindow(this, "CanvasSizeDialog", QStringLiteral("Tamaño del lienzo"));
    widthBox_ = Named(new QSpinBox(this), "CanvasWidthBox");
    heightBox_ = Named(new QSpinBox(this), "CanvasHeightBox");
    // The range must come before the values: a new QSpinBox stops at 99, so a width of 300 set
    // first would be cut to 99.
    for (QSpinBox* box : {widthBox_, heightBox_}) {
        box->setRange(1, MaxCanvasSide);
        box->setSuffix(QStringLiteral(" píxeles"));
    }
    widthBox_->setValue(width);
    heightBox_->setValue(height);
    anchorBox_ = Named(new QComboBox(this), "CanvasAnchorBox");
    // ChosenAnchor maps these rows by position, 0 to 4, so both must change together.
    anchorBox_->addItems({QStringLiteral("Arriba a la izquierda"), QStringLiteral("Arriba a la derecha"),
                          QStringLiteral("Abajo a la izquierda"), QStringLiteral("Abajo a la derecha"),
                          QStringLiteral("En el centro")});
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    // The ampersand makes Alt+A jump to the field, since addRow ties the label to it.
    form->addRow(QStringLiteral("&Ancho:"), widthBox_);
    form->addRow(QStringLiteral("A&lto:"), heightBox_);
    form->addRow(QStringLiteral("La imagen queda:"), anchorBox_);
    form->addRow(buttons);
}

CanvasAnchor CanvasSizeDialog::ChosenAnchor() const {
    switch (anchorBox_->currentIndex()) {
        case 1:
            return CanvasAnchor::TopRight;
        case 2:
            return CanvasAnchor::BottomLeft;
        case 3:
            return CanvasAnchor::BottomRight;
        case 4:
            return CanvasAnchor::Center;
        // Row 0, and also -1 when nothing is selected.
        default:
            return CanvasAnchor::TopLeft;
    }
}

}  // namespace pemblor
