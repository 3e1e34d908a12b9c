#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace pemblor {

// The editing controls of "Vista del GLCD": the table's own row (open, save, the form it is
// saved in) and the tools' row, shown while "Editar" is on.
class DisplayEditBar : public QWidget {
    Q_OBJECT
  public:
    explicit DisplayEditBar(QWidget* parent = nullptr);

    // The tools, in the order of ToolBox.
    enum Tool { Pencil, Line, Box, Selection };

    // Which colour fields the table has: none for monochrome, 3-3-2 or 5-6-5.
    void ShowColourFields(int redMax, int greenMax, int blueMax);
    void HideColourFields();

    // ---- the table's row ----
    QPushButton* editButton_;     // EditButton: "Editar", on while editing
    QPushButton* openButton_;     // OpenTableButton: "Abrir tabla..."
    QPushButton* saveButton_;     // SaveButton: "&Guardar" the edited copy
    QComboBox* formBox_;          // FormBox: the form the table is saved in
    QCheckBox* progmemCheck_;     // ProgmemCheck: "PROGMEM (AVR)" for the c99 forms
    // ---- the tools' row ----
    QWidget* toolsRow_;           // ToolsRow: shown while editing
    QComboBox* toolBox_;          // ToolBox: "Lápiz", "Línea", "Rectángulo", "Selección"
    QSpinBox* redBox_;            // RedBox, GreenBox, BlueBox: the colour in the table's fields
    QSpinBox* greenBox_;
    QSpinBox* blueBox_;
    QLabel* swatch_;              // ColourSwatch: that colour
    QLabel* itemCaption_;         // "Cuadro:", "Imagen:" or "Carácter:"
    QComboBox* itemBox_;          // ItemBox: the frame, bank picture or glyph edited
    QSpinBox* advanceBox_;        // AdvanceBox: "Avance:" of the glyph edited
    QPushButton* invertButton_;   // InvertButton: "Invertir"
    QPushButton* flipHButton_;    // FlipHButton: "Espejo ↔"
    QPushButton* flipVButton_;    // FlipVButton: "Espejo ↕"
    QPushButton* turnButton_;     // TurnButton: "Girar ↻"
    QPushButton* canvasButton_;   // CanvasButton: "Tamaño del lienzo..."
    QPushButton* undoButton_;     // UndoButton: "Deshacer"
    QPushButton* redoButton_;     // RedoButton: "Rehacer"

  private:
    QLabel* redCaption_;
    QLabel* greenCaption_;
    QLabel* blueCaption_;
};

}  // namespace pemblor
