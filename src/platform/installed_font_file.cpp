#include "platform/installed_font_file.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pemblor {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

}  // namespace

Result<InstalledFontFile> FindInstalledFontFile(const std::string& family, bool bold, bool italic) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) return Fail("fontconfig no tiene memoria");
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Outline faces first: a family may come as pixel fonts too.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return Fail("la letra \"" + family + "\" no está instalada");
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return Fail("la letra \"" + family + "\" no está instalada");
    // fontconfig always answers with some font; only the family asked for will do.
    bool same = false;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &matchedFamily) == FcResultMatch;
         ++i)
        same = same || Lower(reinterpret_cast<const char*>(matchedFamily)) == Lower(family);
    if (!same) return Fail("la letra \"" + family + "\" no está instalada");
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The high bits number a named instance of a variable font; the face is the low ones.
    return InstalledFontFile{reinterpret_cast<const char*>(file), index & 0xFFFF};
}

}  // namespace pemblor
