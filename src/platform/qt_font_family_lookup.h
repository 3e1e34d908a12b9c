#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace pemblor {

// A font family asked for by name: the installed family as the font dialog spells it, or why
// there is none (Spanish, UTF-8).
struct FontFamilyLookup {
    std::optional<QString> Family;
    std::string Problem;
};

// Only a family that is installed under that very name is taken. A generic name ("monospace",
// "serif") or any name fontconfig answers with another family would give a table of another
// font's glyphs under the asked-for name; both are refused, naming the family it would become.
FontFamilyLookup LookUpFontFamily(const QString& name);

// Every family LookUpFontFamily takes, as fontconfig names them (a face's other names, such as
// "DejaVu Sans Condensed", included), sorted: what the completion of --family offers.
QStringList AcceptedFontFamilies();

}  // namespace pemblor
