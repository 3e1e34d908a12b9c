#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "tables/table_options.h"

namespace pemblor {

// "Opciones avanzadas": what the command line's table options set, for the windows. Its own
// window, so that no control of the main window moves; every option starts at the value that
// leaves the tables as they have always been.
class AdvancedOptionsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AdvancedOptionsWindow(QWidget* parent = nullptr);

    // The options in force: an entry the tables cannot use (a name that is no identifier, a
    // character set with a code Windows-1252 lacks) is left out and its reason shown.
    TableOptions Options() const { return options_; }

    // Each group of options is a frame in this column; other groups append theirs here.
    QVBoxLayout* Groups() { return groups_; }

    // ---- controls: role names; each one's objectName stands first (src/windows/README.md) ----
    QGroupBox* tableFrame_;      // TableOptionsFrame: "Tablas"
    QComboBox* targetBox_;       // TargetBox: "Destino", the display library or controller
    QCheckBox* standardCCheck_;  // StandardCCheck: "C estándar (C99)"
    QComboBox* layoutBox_;       // LayoutBox: "Bytes monocromos", the four layouts
    QCheckBox* swap16Check_;     // Swap16Check: "Intercambiar los bytes de 16 bits (swap16)"
    QCheckBox* progmemCheck_;    // ProgmemCheck: "PROGMEM (AVR)"
    QLineEdit* nameBox_;         // TableNameBox: "Nombre de la tabla"; empty: the derived name
    QComboBox* charsKindBox_;    // CharsKindBox: "Códigos" or "Texto"
    QLineEdit* charsBox_;        // CharsBox: the character set, "32-126" at start
    QLabel* problemLabel_;       // ProblemLabel: why an entry is not in force
    // the font table's format and source ("Letra")
    QGroupBox* fontFrame_;          // FontOptionsFrame: "Letra"
    QComboBox* fontFormatBox_;      // FontFormatBox: "Formato de letra", the main window's first
    QCheckBox* fontPixelsCheck_;    // FontPixelsCheck: "Alto de línea en píxeles"
    QSpinBox* fontPixelsBox_;       // FontPixelsBox: 4 to 255, 16 at start
    QPushButton* fontFileButton_;   // FontFileButton: "Archivo de letra..." (the main window
                                    // connects it: the file becomes its current font)
    QSpinBox* fontFaceBox_;         // FontFaceBox: "Cara (TTC):", the face of a collection

  signals:
    void OptionsChanged();

  private:
    void Refresh();

    QVBoxLayout* groups_;
    TableOptions options_;
};

// One line for the main window while an option is not at its default ("" while all are):
// "Opciones avanzadas: C99 rows-msb, PROGMEM, nombre icono"; the picture options' own parts
// follow the table options'.
QString AdvancedOptionsSummary(const TableOptions& options, const QStringList& pictureParts = {});

}  // namespace pemblor
