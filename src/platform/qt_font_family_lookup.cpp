#include "platform/qt_font_family_lookup.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <array>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/qt_text_canvas.h"

namespace pemblor {

namespace {

// The names CSS and fontconfig use for "some font of this kind": whichever font the machine
// prefers today, not a family a firmware table can be made from twice alike.
constexpr std::array<const char*, 12> GenericNames = {
    "monospace", "sans-serif", "serif",   "sans",  "mono", "sans serif",
    "system-ui", "cursive",    "fantasy", "emoji", "math", "ui-monospace",
};

bool IsGeneric(const QString& name) {
    const QString simple = name.trimmed();
    for (const char* generic : GenericNames)
        if (simple.compare(QLatin1String(generic), Qt::CaseInsensitive) == 0) return true;
    return false;
}

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// What fontconfig draws for that name: the family names of the face it matches (a face has
// several, "DejaVu Sans" and "DejaVu Sans Condensed"), the first one being its own.
QStringList MatchedFamilies(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    Pattern pattern(FcPatternCreate());
    if (!pattern) return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.data()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    QStringList families;
    if (!match) return families;
    FcChar8* family = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i)
        families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    return families;
}

// The message parts are appended one by one: gcc 12 warns about a chain of "..." + string.
std::string Quoted(const QString& text) {
    std::string quoted = "\"";
    quoted += text.toStdString();
    quoted += '"';
    return quoted;
}

std::string Sentence(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

}  // namespace

FontFamilyLookup LookUpFontFamily(const QString& name) {
    FontFamilyLookup lookup;
    const QStringList matched = MatchedFamilies(name);
    const std::string asked = Quoted(name);
    const std::string instead =
        matched.isEmpty() ? std::string()
                          : Sentence({" (fontconfig la cambia por ", Quoted(matched.front()), ")"});
    if (IsGeneric(name)) {
        lookup.Problem = Sentence({"la letra ", asked, " es un nombre genérico, no una familia",
                                   instead, "; dé el nombre de una familia instalada"});
        return lookup;
    }
    lookup.Family = QtTextCanvas::InstalledFontFamily(name);
    if (!lookup.Family) {
        lookup.Problem = Sentence({"la letra ", asked, " no está instalada"});
        return lookup;
    }
    // Qt lists fontconfig's aliases among the families; fontconfig tells them from a family
    // of that name. Without fontconfig's answer the family Qt lists stands.
    if (matched.isEmpty() || matched.contains(name, Qt::CaseInsensitive)) return lookup;
    lookup.Family.reset();
    lookup.Problem = Sentence({"la letra ", asked, " no es una familia instalada", instead,
                               "; dé el nombre de una familia instalada"});
    return lookup;
}

QStringList AcceptedFontFamilies() {
    QStringList accepted;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        const FontFamilyLookup lookup = LookUpFontFamily(family);
        if (lookup.Family) accepted << *lookup.Family;
    }
    accepted.removeDuplicates();
    accepted.sort(Qt::CaseInsensitive);
    return accepted;
}

}  // namespace pemblor
