/*
 * Turns a request into a path and a face, then opens, sizes and draws that font, stopping at the
 * first failure.
 */
#include "platform/glyph_font_source.h"

#include <filesystem>

#include "platform/installed_font_file.h"

namespace pemblor {

Result<DrawnGlyphFont> DrawGlyphFont(const GlyphFontRequest& request, const CodePointSet& points) {
    std::string path = request.File;
    int face = request.Face;
    std::string shown = request.File;
    std::string source = std::filesystem::path(request.File).filename().string();
    // Without a file the lookup supplies the face as well, replacing the one in the request.
    if (path.empty()) {
        Result<InstalledFontFile> found =
            FindInstalledFontFile(request.Family.Name, request.Family.Bold, request.Family.Italic);
        if (!found.Ok()) return found.Error();
        path = found->Path;
        face = found->Face;
        shown = request.Family.Name;
        source = request.Family.Name + " (" + std::filesystem::path(path).filename().string() + ")";
    }
    Result<FontFile> file = FontFile::Open(path, face);
    if (!file.Ok()) return Fail(shown + ": " + file.Reason());
    // Must come before Draw, which renders at whatever size is set on the file.
    if (Status sized = file->SetSize(request.Size); !sized.Ok())
        return Fail(shown + ": " + sized.Reason());
    return DrawnGlyphFont{file->Draw(points), source};
}

}  // namespace pemblor
