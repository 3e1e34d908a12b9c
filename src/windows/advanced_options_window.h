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
#include <optional>

#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// Which of the standard C options the main window's dialect and resolution use: "BASIC" has no
// standard C form, the byte layout is the monochrome tables', the swap 16-bit colour's.
struct OptionsInUse {
    bool StandardC = true;
    bool Layout = true;
    bool Swap16 = true;
    bool Progmem = true;
};
OptionsInUse OptionsInUseBy(std::optional<OutputDialect> dialect, ColorResolution resolution);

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

    // An entry that cannot be used, with its reason ("" while it can): "Crea&r" and
    // "Procesar &Letra" refuse to write another name or another set than the one asked for.
    QString NameProblem() const { return nameProblem_; }
    QString CharsProblem() const { return charsProblem_; }
    // The options the main window's dialect does not use are greyed.
    void ShowOptionsInUse(const OptionsInUse& inUse);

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
    // "Texto" to "Códigos" and back: the characters in the box are written the other way.
    void ConvertChars(int kind);

    QVBoxLayout* groups_;
    TableOptions options_;
    OptionsInUse inUse_;
    QString nameProblem_, charsProblem_;
    int charsKind_ = 0;
};

// One line for the main window while an option is not at its default ("" while all are):
// "Opciones: C99, rows-msb, PROGMEM, nombre icono" (under the button "Opciones avanzadas...",
// whose words it need not repeat); the picture options' own parts
// follow the table options'. Options the dialect does not use are not named.
QString AdvancedOptionsSummary(const TableOptions& options, const QStringList& pictureParts = {},
                               const OptionsInUse& inUse = {});

}  // namespace pemblor
