/*
 * Opens a font through FreeType, picks one size of it and draws the requested characters as
 * one-bit glyphs for a GlyphFont. Open yields a FontFile that owns the FreeType library and face;
 * SetSize must then succeed before the measuring methods or Draw give meaningful numbers, since
 * they read the scale it sets in the face and the line metrics it stores. Bitmap fonts can only
 * take a size they already contain, while scalable ones are scaled to a pixel line height or a
 * point size. Measuring an advance and drawing both load into the face's single glyph slot, so
 * const methods still change shared FreeType state.
 */
#include "platform/font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace pemblor {

namespace {

// The resolution a point size is drawn at: the font preview's, so "--size 10" is as large in a
// file font as in an installed one.
constexpr unsigned Dpi = 96;

// Builds a Spanish list, with "y" only before the last entry: 8, 10 and 12 give "8, 10 y 12", and
// a single 8 gives "8".
std::string Joined(const std::vector<int>& sizes) {
    std::string out;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (i > 0) out += i + 1 == sizes.size() ? " y " : ", ";
        out += std::to_string(sizes[i]);
    }
    return out;
}

// FreeType's 26.6 values count 1/64 pixel, so adding 32 (half a pixel) before the shift rounds to
// nearest, halves upwards: 100 is 1.56 pixels and gives 132 >> 6 = 2.
int Rounded26(FT_Pos v) { return int((v + 32) >> 6); }

// Which FreeType error means what for the user.
std::string OpenErrorText(FT_Error error) {
    switch (error) {
        case FT_Err_Unknown_File_Format:
            return "no es un archivo de letra (TTF, OTF, TTC, BDF o PCF)";
        case FT_Err_Cannot_Open_Resource:
            return "no se puede abrir";
        case FT_Err_Out_Of_Memory:
            return "no hay memoria para leer la letra";
        default:
            return "la letra está dañada o no se puede leer (error " + std::to_string(error) +
                   " de FreeType)";
    }
}

}  // namespace

// Owns both FreeType handles, so each early return in Open releases whatever had been created by
// then.
struct FontFile::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    int Faces = 1;
    // The size chosen: pixels to trust for the line.
    int LineHeight = 0;
    // Rows of the line above the baseline; Draw takes the descent as LineHeight minus this. Both
    // stay 0 until SetSize succeeds.
    int Ascent = 0;
    ~Face() {
        // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so
        // the reverse order would release this one twice.
        if (Handle) FT_Done_Face(Handle);
        if (Library) FT_Done_FreeType(Library);
    }
};

FontFile::FontFile(std::unique_ptr<Face> face) : face_(std::move(face)) {}
// Defaulted here, where Face is a complete type, as unique_ptr needs to delete it. A moved-from
// FontFile has a null face_, which the other methods dereference unchecked, so it may only be
// destroyed or assigned to.
FontFile::FontFile(FontFile&&) noexcept = default;
FontFile& FontFile::operator=(FontFile&&) noexcept = default;
FontFile::~FontFile() = default;

// Checks the path first, for precise messages, then opens face 0 to learn how many faces the file
// has, and only then the requested one.
Result<FontFile> FontFile::Open(const std::string& path, int faceIndex) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) return Fail("no existe");
    if (std::filesystem::is_directory(status)) return Fail("es una carpeta, no un archivo de letra");
    // Must come before the trial opening below, since opening a FIFO for reading would wait for a
    // writer.
    if (!std::filesystem::is_regular_file(status))
        return Fail("no es un archivo normal (un dispositivo o una tubería)");
    if (!std::ifstream(path, std::ios::binary).good())
        return Fail("no se puede leer (sin permiso)");

    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->Library) != 0) return Fail("FreeType no se pudo iniciar");
    if (FT_Error e = FT_New_Face(face->Library, path.c_str(), 0, &face->Handle); e != 0) {
        // Nulled so that ~Face does not pass a face that was never opened to FT_Done_Face.
        face->Handle = nullptr;
        return Fail(OpenErrorText(e));
    }
    face->Faces = int(std::max<FT_Long>(1, face->Handle->num_faces));
    if (faceIndex < 0 || faceIndex >= face->Faces)
        return Fail("no tiene la cara " + std::to_string(faceIndex) + ": tiene " +
                    std::to_string(face->Faces) +
                    (face->Faces == 1 ? " cara, la 0" : " caras, de 0 a " + std::to_string(face->Faces - 1)));
    // Face 0 is already open, so only another index needs a second opening. The handle is cleared
    // in between so that no failure leaves a released face for ~Face.
    if (faceIndex > 0) {
        FT_Done_Face(face->Handle);
        face->Handle = nullptr;
        if (FT_Error e = FT_New_Face(face->Library, path.c_str(), faceIndex, &face->Handle); e != 0) {
            face->Handle = nullptr;
            return Fail(OpenErrorText(e));
        }
    }
    // Glyphs are looked up by Unicode code point; a bitmap font in another registry is read in
    // its own numbering.
    if (FT_Select_Charmap(face->Handle, FT_ENCODING_UNICODE) != 0 &&
        face->Handle->num_charmaps > 0)
        FT_Set_Charmap(face->Handle, face->Handle->charmaps[0]);
    return FontFile(std::move(face));
}

std::string FontFile::Family() const {
    // FreeType leaves the name null when the font gives none, and a std::string cannot be built
    // from a null pointer.
    return face_->Handle->family_name ? face_->Handle->family_name : "";
}
std::string FontFile::Style() const {
    return face_->Handle->style_name ? face_->Handle->style_name : "";
}
int FontFile::FaceCount() const { return face_->Faces; }
bool FontFile::Scalable() const { return FT_IS_SCALABLE(face_->Handle); }

// Sorted and without duplicates, so a position in this list is not a strike index; SetSize
// searches available_sizes itself for that.
std::vector<int> FontFile::PixelSizes() const {
    std::vector<int> sizes;
    for (int i = 0; i < face_->Handle->num_fixed_sizes; ++i)
        sizes.push_back(face_->Handle->available_sizes[i].height);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

// Advance in pixels at the current size, fractional for scalable fonts: linearHoriAdvance is the
// unhinted width in 16.16, hence 65536, while a bitmap strike has only its 26.6 advance, hence 64.
// A character the font lacks maps to glyph 0 and gets that glyph's advance.
float FontFile::DesignAdvance(char32_t c) const {
    FT_Face f = face_->Handle;
    const FT_UInt index = FT_Get_Char_Index(f, FT_ULong(c));
    if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO) != 0) return 0;
    if (!Scalable()) return float(f->glyph->advance.x) / 64.0f;
    return float(double(f->glyph->linearHoriAdvance) / 65536.0);
}

// Scales the header's ascender by y_scale, which gives 26.6 pixels. With ascender 1900 in a
// 2048-unit em at 16 pixels per em, that is 950, or 14.84 pixels, so 15.
int FontFile::MeasuredAscent() const {
    FT_Face f = face_->Handle;
    if (!Scalable()) return face_->Ascent;
    return int(std::lround(double(FT_MulFix(f->ascender, f->size->metrics.y_scale)) / 64.0));
}

// Ascent and descent are rounded separately and then added, so the sum agrees with MeasuredAscent.
// The descender is negative below the baseline, hence the sign change.
int FontFile::MeasuredLineHeight() const {
    FT_Face f = face_->Handle;
    if (!Scalable()) return face_->LineHeight;
    return MeasuredAscent() +
           int(std::lround(double(FT_MulFix(-f->descender, f->size->metrics.y_scale)) / 64.0));
}

int FontFile::PixelsPerEm() const { return face_->Handle->size->metrics.y_ppem; }

// A point is 1/72 inch, so 10 points at 96 dpi are 13.33 pixels, written "13,33" with the Spanish
// decimal comma.
std::string PointsAsPixelsText(float points) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(points) * Dpi / 72.0);
    std::string text = buf;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Pixels takes precedence when both sizes are given. With neither, a bitmap font takes its first
// strike and a scalable one fails.
Status FontFile::SetSize(const FontFileSize& size) {
    FT_Face f = face_->Handle;
    if (!Scalable()) {
        const std::vector<int> sizes = PixelSizes();
        if (sizes.empty()) return Fail("no tiene ningún tamaño que dibujar");
        int chosen = -1;
        // The first match in the font's own order wins. Pixels is compared with the strike's line
        // height, Points with its em size: 10 points become 13.33, rounded to 13, and need a
        // y_ppem of 13.
        for (int i = 0; i < f->num_fixed_sizes; ++i) {
            const FT_Bitmap_Size& strike = f->available_sizes[i];
            const bool fits =
                size.Pixels    ? strike.height == *size.Pixels
                : size.Points  ? Rounded26(strike.y_ppem) == int(std::lround(*size.Points * Dpi / 72.0))
                               : true;
            if (fits) {
                chosen = i;
                break;
            }
        }
        // Reached only when a size was asked for, because without one the first strike fits; so if
        // Pixels is empty, Points holds a value.
        if (chosen < 0) {
            const std::string asked = size.Pixels ? std::to_string(*size.Pixels) + " píxeles"
                                                  : PointsAsPixelsText(*size.Points) + " píxeles";
            return Fail("es una letra de mapa de bits y no tiene " + asked + " de alto; tiene " +
                        Joined(sizes) + " (--pixels " + std::to_string(sizes.front()) + ")");
        }
        if (FT_Select_Size(f, chosen) != 0) return Fail("no se pudo elegir su tamaño");
        face_->Ascent = Rounded26(f->size->metrics.ascender);
        face_->LineHeight = face_->Ascent + Rounded26(-f->size->metrics.descender);
        // Strike metrics that add up to nothing would leave a line without height, so the strike's
        // nominal height stands in.
        if (face_->LineHeight <= 0) face_->LineHeight = f->available_sizes[chosen].height;
        return Done();
    }
    if (size.Pixels) {
        // The line (ascent + descent as the font's header gives them) is exactly N pixels.
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
        // REAL_DIM scales ascender minus descender, not the em, to this height, given in 1/64
        // pixel.
        request.height = FT_Long(*size.Pixels) * 64;
        if (FT_Request_Size(f, &request) != 0) return Fail("no se pudo elegir su tamaño");
        const double units = double(f->ascender) - double(f->descender);
        face_->LineHeight = *size.Pixels;
        // The ascent gets its share of the N pixels and the descent the remainder, so rounding
        // cannot change the total: 16 pixels with ascender 1900 and descender -500 give 12.67, so
        // 13 above and 3 below.
        face_->Ascent =
            units > 0 ? int(std::lround(*size.Pixels * double(f->ascender) / units)) : *size.Pixels;
        return Done();
    }
    if (size.Points) {
        // Character sizes are in 1/64 point, so 10.5 becomes 672; a width of 0 means the same as
        // the height.
        if (FT_Set_Char_Size(f, 0, FT_F26Dot6(std::lround(*size.Points * 64.0)), Dpi, Dpi) != 0)
            return Fail("no se pudo elegir su tamaño");
        face_->Ascent = Rounded26(f->size->metrics.ascender);
        face_->LineHeight = face_->Ascent + Rounded26(-f->size->metrics.descender);
        return Done();
    }
    return Fail("es una letra escalable: indique su tamaño con --pixels N o --size PUNTOS");
}

// Yields one glyph per requested code point, in the set's order, including those the font lacks,
// which are also listed in Missing.
GlyphFontDrawing FontFile::Draw(const CodePointSet& points) const {
    FT_Face f = face_->Handle;
    // Hinted for monochrome and rendered to one bit a pixel: no grey edge to threshold.
    constexpr FT_Int32 LoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;
    GlyphFontDrawing drawing;
    GlyphFont& font = drawing.Font;
    font.Family = Family();
    font.Style = Style();
    font.LineHeight = font.PixelHeight = face_->LineHeight;
    font.Ascent = face_->Ascent;
    font.Descent = face_->LineHeight - face_->Ascent;

    // Overwrites the shared glyph slot, so it must not be called while a glyph's bitmap is still
    // being read.
    auto advanceOf = [&](FT_UInt index) {
        if (FT_Load_Glyph(f, index, FT_LOAD_TARGET_MONO) != 0) return 0;
        return Rounded26(f->glyph->advance.x);
    };
    const FT_UInt spaceIndex = FT_Get_Char_Index(f, U' ');
    font.SpaceAdvance = spaceIndex != 0 ? advanceOf(spaceIndex) : 0;
    // The font's own glyph for what it lacks (glyph 0, .notdef or a bitmap font's default
    // character) gives the default advance; a font whose glyph 0 is empty falls back to the space.
    int defaultAdvance = advanceOf(0);
    if (defaultAdvance <= 0) defaultAdvance = font.SpaceAdvance;
    // The fallback works both ways: a missing or zero-width space takes glyph 0's advance. If
    // neither has a width, both stay 0.
    if (font.SpaceAdvance == 0) font.SpaceAdvance = defaultAdvance;

    font.Glyphs.reserve(points.size());
    for (char32_t c : points) {
        GlyphBitmap g;
        g.Code = c;
        const FT_UInt index = FT_Get_Char_Index(f, FT_ULong(c));
        // Glyph 0 is the font's substitute, not the character, so it is not drawn; the entry gets
        // no pixels, only the default advance.
        if (index == 0 || FT_Load_Glyph(f, index, LoadFlags) != 0) {
            drawing.Missing.push_back(c);
            g.Advance = defaultAdvance;
            font.Glyphs.push_back(std::move(g));
            continue;
        }
        const FT_GlyphSlot slot = f->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
        g.Advance = Rounded26(slot->advance.x);
        const FT_Bitmap& bitmap = slot->bitmap;
        auto ink = [&](int x, int y) {
            const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
            // One-bit rows keep the leftmost pixel in the highest bit: x = 10 is byte 1, shifted
            // right by 5.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x] >= 128 ? 1 : 0;
            return 0;
        };
        // The box is the inked pixels only: FreeType's bitmap may carry blank rows and columns
        // (a bitmap font's cell), which the formats must not store.
        int left = int(bitmap.width), right = -1, top = int(bitmap.rows), bottom = -1;
        for (int y = 0; y < int(bitmap.rows); ++y)
            for (int x = 0; x < int(bitmap.width); ++x)
                if (ink(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // right is still -1 when no pixel has ink, as for a space; such a glyph keeps its advance
        // and no pixels.
        if (right >= 0) {
            g.Width = right - left + 1;
            g.Height = bottom - top + 1;
            g.XOffset = slot->bitmap_left + left;
            // bitmap_top counts upwards from the baseline while YOffset grows downwards. With
            // bitmap_top 12 and two blank rows trimmed, the result is -10: the ink starts ten rows
            // above the baseline.
            g.YOffset = -slot->bitmap_top + top;
            // One byte per pixel, 0 or 1, row by row without padding.
            g.Pixels.resize(std::size_t(g.Width) * std::size_t(g.Height));
            for (int y = 0; y < g.Height; ++y)
                for (int x = 0; x < g.Width; ++x)
                    g.Pixels[std::size_t(y) * std::size_t(g.Width) + std::size_t(x)] =
                        std::uint8_t(ink(left + x, top + y));
        }
        font.Glyphs.push_back(std::move(g));
    }
    return drawing;
}

}  // namespace pemblor
