/*
 * Builds the editing controls and lays them out as one row for the table and, below it, a block of
 * tools that starts hidden. No signal is connected here: the widgets are public members, so the
 * window that owns the bar can wire and read them directly. The colour fields also start hidden,
 * and ShowColourFields and HideColourFields switch them as a group to suit the table.
 */
#include "windows/display_edit_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "windows/window_kit.h"

namespace pemblor {

namespace {

// The range is left to the caller; until one is set, QSpinBox allows 0 to 99. The accessible name
// gives the full word where the caption may be a single letter.
QSpinBox* Field(QWidget* parent, const char* name, const QString& accessible) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setAccessibleName(accessible);
    return box;
}

}  // namespace

DisplayEditBar::DisplayEditBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditBar"));
    editButton_ = Named(new QPushButton(QStringLiteral("Editar"), this), "EditButton");
    editButton_->setCheckable(true);
    editButton_->setToolTip(QStringLiteral("Edita los píxeles de una copia de la tabla"));
    openButton_ = Named(new QPushButton(QStringLiteral("Abrir tabla..."), this), "OpenTableButton");
    saveButton_ = Named(new QPushButton(QStringLiteral("&Guardar"), this), "SaveButton");
    auto* formCaption = new QLabel(QStringLiteral("Forma:"), this);
    formBox_ = Named(new QComboBox(this), "FormBox");
    formBox_->setAccessibleName(QStringLiteral("Forma de la tabla guardada"));
    formCaption->setBuddy(formBox_);
    progmemCheck_ = Named(new QCheckBox(QStringLiteral("PROGMEM (AVR)"), this), "ProgmemCheck");

    // The tools are children of this widget and not of the bar, so showing or hiding it takes all
    // of them along.
    toolsRow_ = Named(new QWidget(this), "ToolsRow");
    auto* toolCaption = new QLabel(QStringLiteral("Herramienta:"), toolsRow_);
    toolBox_ = Named(new QComboBox(toolsRow_), "ToolBox");
    // The order must match the Tool enum: index 0 is Pencil, 3 is Selection.
    toolBox_->addItems({QStringLiteral("Lápiz (P)"), QStringLiteral("Línea (L)"),
                        QStringLiteral("Rectángulo (R, Mayús: relleno)"),
                        QStringLiteral("Selección (S)")});
    toolCaption->setBuddy(toolBox_);
    // The colour captions are members, unlike the local ones, because they have to be hidden
    // together with their fields.
    redCaption_ = new QLabel(QStringLiteral("R:"), toolsRow_);
    redBox_ = Field(toolsRow_, "RedBox", QStringLiteral("Rojo"));
    greenCaption_ = new QLabel(QStringLiteral("G:"), toolsRow_);
    greenBox_ = Field(toolsRow_, "GreenBox", QStringLiteral("Verde"));
    blueCaption_ = new QLabel(QStringLiteral("B:"), toolsRow_);
    blueBox_ = Field(toolsRow_, "BlueBox", QStringLiteral("Azul"));
    swatch_ = Named(new QLabel(toolsRow_), "ColourSwatch");
    // Without text the label has no useful size of its own, and without the filled background its
    // palette colour would not be painted.
    swatch_->setFixedSize(20, 20);
    swatch_->setAutoFillBackground(true);
    itemCaption_ = new QLabel(QStringLiteral("Cuadro:"), toolsRow_);
    itemBox_ = Named(new QComboBox(toolsRow_), "ItemBox");
    itemCaption_->setBuddy(itemBox_);
    auto* advanceCaption = new QLabel(QStringLiteral("Avance:"), toolsRow_);
    advanceBox_ = Field(toolsRow_, "AdvanceBox", QStringLiteral("Avance del carácter"));
    // The box clamps to this range: setting 0 gives 1, and setting 300 gives 255.
    advanceBox_->setRange(1, 255);
    advanceCaption->setBuddy(advanceBox_);
    invertButton_ = Named(new QPushButton(QStringLiteral("Invertir"), toolsRow_), "InvertButton");
    flipHButton_ = Named(new QPushButton(QStringLiteral("Espejo ↔"), toolsRow_), "FlipHButton");
    // The accessible names put into words what the arrow in the caption shows.
    flipHButton_->setAccessibleName(QStringLiteral("Espejo horizontal"));
    flipVButton_ = Named(new QPushButton(QStringLiteral("Espejo ↕"), toolsRow_), "FlipVButton");
    flipVButton_->setAccessibleName(QStringLiteral("Espejo vertical"));
    turnButton_ = Named(new QPushButton(QStringLiteral("Girar ↻"), toolsRow_), "TurnButton");
    turnButton_->setAccessibleName(QStringLiteral("Girar un cuarto de vuelta"));
    canvasButton_ = Named(new QPushButton(QStringLiteral("Tamaño del lienzo..."), toolsRow_),
                          "CanvasButton");
    undoButton_ = Named(new QPushButton(QStringLiteral("Deshacer"), toolsRow_), "UndoButton");
    redoButton_ = Named(new QPushButton(QStringLiteral("Rehacer"), toolsRow_), "RedoButton");
    // The keys the picture takes are told where the mouse finds the buttons.
    invertButton_->setToolTip(QStringLiteral("I: la selección o toda la imagen"));
    flipHButton_->setToolTip(QStringLiteral("H"));
    flipVButton_->setToolTip(QStringLiteral("V"));
    turnButton_->setToolTip(QStringLiteral("T (Mayús+T: al revés)"));
    undoButton_->setToolTip(QStringLiteral("Ctrl+Z"));
    redoButton_->setToolTip(QStringLiteral("Ctrl+Y"));

    auto* tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(0, 0, 0, 0);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a bare braced list could not deduce one type. The order here is the order from left to
    // right.
    for (QWidget* w : std::initializer_list<QWidget*>{editButton_, openButton_, saveButton_,
                                                      formCaption, formBox_, progmemCheck_})
        tableRow->addWidget(w);
    // The stretch takes the spare width, so the controls stay together at the left.
    tableRow->addStretch();
    auto* paint = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             toolCaption, toolBox_, redCaption_, redBox_, greenCaption_, greenBox_, blueCaption_,
             blueBox_, swatch_, itemCaption_, itemBox_, advanceCaption, advanceBox_})
        paint->addWidget(w);
    paint->addStretch();
    auto* actions = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{invertButton_, flipHButton_, flipVButton_,
                                                      turnButton_, canvasButton_, undoButton_,
                                                      redoButton_})
        actions->addWidget(w);
    actions->addStretch();
    auto* tools = new QVBoxLayout(toolsRow_);
    // No margins of its own, so the tools line up with the table's row above.
    tools->setContentsMargins(0, 0, 0, 0);
    tools->addLayout(paint);
    tools->addLayout(actions);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(tableRow);
    rows->addWidget(toolsRow_);
    // A child hidden explicitly stays hidden when its window is first shown; it needs its own
    // show() later.
    toolsRow_->hide();
    HideColourFields();
}

// The maxima are inclusive: 5-6-5 colours need 31, 63 and 31, and 3-3-2 colours need 7, 7 and 3. A
// smaller range clamps the value already in a box, so a red of 31 becomes 7 and valueChanged is
// emitted.
void DisplayEditBar::ShowColourFields(int redMax, int greenMax, int blueMax) {
    redBox_->setRange(0, redMax);
    greenBox_->setRange(0, greenMax);
    blueBox_->setRange(0, blueMax);
    for (QWidget* w : std::initializer_list<QWidget*>{redCaption_, redBox_, greenCaption_,
                                                      greenBox_, blueCaption_, blueBox_, swatch_})
        w->show();
}

// The list must name the same widgets as ShowColourFields, or one would be left behind on a
// monochrome table. Ranges and values are kept while the fields are hidden.
void DisplayEditBar::HideColourFields() {
    for (QWidget* w : std::initializer_list<QWidget*>{redCaption_, redBox_, greenCaption_,
                                                      greenBox_, blueCaption_, blueBox_, swatch_})
        w->hide();
}

}  // namespace pemblor
