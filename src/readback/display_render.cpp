/*
 * Turns decoded tables into pixel images and works out beforehand how large those images will be.
 * RenderTable chooses between a single picture, a glyph sheet, a picture sheet and the
 * proportional sheet; TableViewSize makes the same choice on sizes alone, so the two must change
 * together. Sheets go through LayOutSheet for the grid and RenderSheet for the drawing, while
 * MeasureSheet repeats the grid arithmetic in long long. Drawing happens at zoom 1, and
 * ZoomedImage enlarges the finished image as the last step.
 */
#include "readback/display_render.h"

#include <algorithm>
#include <array>
#include <string>

#include "readback/proportional_sheet.h"

namespace pemblor {

namespace {

// Digits 3 pixels wide and 5 high, one row of 3 bits per line, the leftmost pixel in bit 2.
constexpr std::array<std::array<std::uint8_t, 5>, 10> Digits = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 1, 1},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};
constexpr int DigitAdvance = 4;

// Each pixel of a zoom-1 image becomes a zoom x zoom square.
DisplayImage ZoomedImage(DisplayImage image, int zoom) {
    // Zoom 0 or a negative zoom counts as 1, so the image comes back unchanged instead of empty.
    if (zoom <= 1) return image;
    DisplayImage out;
    out.Width = image.Width * zoom;
    out.Height = image.Height * zoom;
    out.Pixels.resize(std::size_t(out.Width) * std::size_t(out.Height));
    for (int y = 0; y < image.Height; ++y) {
        // Only the first output row of each source row is built pixel by pixel; the loop over k
        // then copies it zoom - 1 times. A 2 x 1 image AB at zoom 3 becomes the row AAABBB,
        // written once and copied twice.
        PixelColor* row =
            out.Pixels.data() + std::size_t(y) * std::size_t(zoom) * std::size_t(out.Width);
        for (int x = 0; x < image.Width; ++x)
            std::fill_n(row + std::size_t(x) * std::size_t(zoom), zoom, image.At(x, y));
        for (int k = 1; k < zoom; ++k)
            std::copy_n(row, out.Width, row + std::size_t(k) * std::size_t(out.Width));
    }
    return out;
}

}  // namespace

LookColors ColorsOf(LcdLook look) {
    switch (look) {
        case LcdLook::Blue:
            return {MakePixelColor(0xFF, 0xFF, 0xFF), MakePixelColor(0x1C, 0x3C, 0xC8),
                    MakePixelColor(0x10, 0x24, 0x80)};
        case LcdLook::Paper:
            // Black and white read the same with red and blue in either order, so they can stand
            // as plain numbers; the grey goes through MakePixelColor like the other colours.
            return {0x000000, 0xFFFFFF, MakePixelColor(0xC8, 0xC8, 0xC8)};
        // Green leaves the switch for the return below it, which also gives a value outside the
        // enum a defined set of colours.
        case LcdLook::Green:
            break;
    }
    return {MakePixelColor(0x1E, 0x2E, 0x14), MakePixelColor(0x9C, 0xBC, 0x3C),
            MakePixelColor(0x70, 0x8C, 0x28)};
}

// The match is exact and case-sensitive: "Green" yields nullopt, and the choice of a default is
// left to the caller.
std::optional<LcdLook> LookFromName(std::string_view name) {
    if (name == "green") return LcdLook::Green;
    if (name == "blue") return LcdLook::Blue;
    if (name == "paper") return LcdLook::Paper;
    return std::nullopt;
}

DisplayImage RenderPicture(const DecodedPicture& picture, LcdLook look, int zoom) {
    const LookColors colors = ColorsOf(look);
    DisplayImage image;
    image.Width = picture.Width;
    image.Height = picture.Height;
    image.Pixels.resize(std::size_t(image.Width) * std::size_t(image.Height));
    // Colour pixels already hold their final values, so the look's colours matter only for the
    // Mono branch.
    if (picture.Pixels != DecodedPixels::Mono) {
        image.Pixels = picture.Colors;
    } else {
        for (std::size_t i = 0; i < image.Pixels.size(); ++i)
            image.Pixels[i] = picture.Lit[i] ? colors.Lit : colors.Unlit;
    }
    // The mask comes after the colours so that it overrides them, and an empty mask means that no
    // pixel is transparent. The checkerboard is computed at zoom 1 and enlarged with the picture,
    // so at zoom 4 its two-pixel squares are 8 pixels wide. PixelOf must give the same result for
    // a single pixel.
    if (!picture.Opaque.empty())
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                const std::size_t i = std::size_t(y) * std::size_t(image.Width) + std::size_t(x);
                if (!picture.Opaque[i]) image.Pixels[i] = CheckerColor(x, y);
            }
    return ZoomedImage(std::move(image), zoom);
}

// Cells fill row by row, with a gap before each one. With 16 columns and cells 8 wide, item 18 is
// in column 2, so x = 3 + 2 * 11 = 25.
int SheetLayout::ItemX(std::size_t i) const {
    return Gap + int(i % std::size_t(Columns)) * (CellWidth + Gap);
}

// The label and one blank line lie above the pixels, hence the last two terms. With cells 22 high,
// item 18 of a 16-column sheet is in row 1: y = 3 + 25 + 5 + 1 = 34.
int SheetLayout::ItemY(std::size_t i) const {
    return Gap + int(i / std::size_t(Columns)) * (CellHeight + Gap) + LabelHeight + 1;
}

namespace {

// The width of the longest label, without the blank column after its last digit: three digits take
// 3 * 4 - 1 = 11 pixels. MeasureSheet uses the same formula.
int LabelWidth(const std::vector<SheetItem>& items) {
    std::size_t digits = 1;
    for (const SheetItem& item : items)
        digits = std::max(digits, std::to_string(item.Label).size());
    return int(digits) * DigitAdvance - 1;
}

}  // namespace

SheetLayout LayOutSheet(const std::vector<SheetItem>& items, int columns) {
    SheetLayout layout;
    // Fewer items than columns shrink the grid to the items, and the outer max keeps at least one
    // column, since the row count divides by it.
    layout.Columns = std::max(1, std::min<int>(columns, int(items.size())));
    int itemWidth = 0;
    int itemHeight = 0;
    for (const SheetItem& item : items) {
        itemWidth = std::max(itemWidth, item.Pixels.Width);
        itemHeight = std::max(itemHeight, item.Pixels.Height);
    }
    // A cell is as wide as the widest label even over narrower pictures, so numbers don't run into
    // the next cell.
    layout.CellWidth = std::max(itemWidth, LabelWidth(items));
    layout.CellHeight = SheetLayout::LabelHeight + 1 + itemHeight;
    // Rounds up, so a part-filled last row gets its space: 20 items in 16 columns give (20 + 15) /
    // 16 = 2 rows.
    const int rows =
        int((items.size() + std::size_t(layout.Columns) - 1) / std::size_t(layout.Columns));
    layout.Width = SheetLayout::Gap + layout.Columns * (layout.CellWidth + SheetLayout::Gap);
    layout.Height = SheetLayout::Gap + rows * (layout.CellHeight + SheetLayout::Gap);
    return layout;
}

DisplayImage RenderSheet(const std::vector<SheetItem>& items, int columns, LcdLook look, int zoom) {
    const LookColors colors = ColorsOf(look);
    const SheetLayout layout = LayOutSheet(items, columns);
    const int labelWidth = LabelWidth(items);
    DisplayImage image;
    image.Width = layout.Width;
    image.Height = layout.Height;
    // The whole sheet starts in the gutter colour, which stays visible wherever an item is smaller
    // than its cell.
    image.Pixels.assign(std::size_t(image.Width) * std::size_t(image.Height), colors.Gutter);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DisplayImage& pixels = items[i].Pixels;
        const int ix = layout.ItemX(i);
        const int iy = layout.ItemY(i);
        // The number in digits, right-aligned over the item's left edge.
        const std::string label = std::to_string(items[i].Label);
        // Shorter labels end at the same column as the longest one. If the longest is 11 pixels
        // wide, a single digit, 3 wide, starts 8 pixels to the right of ix.
        int lx = ix + labelWidth - (int(label.size()) * DigitAdvance - 1);
        const int ly = iy - SheetLayout::LabelHeight - 1;
        for (char c : label) {
            const auto& rows = Digits[std::size_t(c - '0')];
            for (int r = 0; r < 5; ++r)
                for (int b = 0; b < 3; ++b)
                    if (rows[std::size_t(r)] & (4 >> b))
                        image.Pixels[std::size_t(ly + r) * std::size_t(image.Width) +
                                     std::size_t(lx + b)] = colors.Lit;
            lx += DigitAdvance;
        }
        for (int y = 0; y < pixels.Height; ++y)
            std::copy_n(
                pixels.Pixels.begin() + std::ptrdiff_t(std::size_t(y) * std::size_t(pixels.Width)),
                pixels.Width,
                image.Pixels.begin() +
                    std::ptrdiff_t(std::size_t(iy + y) * std::size_t(image.Width) +
                                   std::size_t(ix)));
    }
    return ZoomedImage(std::move(image), zoom);
}

// Lit is already row-major, as DecodeGlyphPages lays it out, so the colours can be appended in the
// same order.
std::vector<SheetItem> GlyphSheetItems(const std::vector<DecodedGlyph>& glyphs, LcdLook look) {
    const LookColors colors = ColorsOf(look);
    std::vector<SheetItem> items;
    items.reserve(glyphs.size());
    for (const DecodedGlyph& g : glyphs) {
        SheetItem item;
        item.Label = g.Code;
        item.Pixels.Width = g.Width;
        item.Pixels.Height = g.Height;
        item.Pixels.Pixels.reserve(g.Lit.size());
        for (std::uint8_t lit : g.Lit)
            item.Pixels.Pixels.push_back(lit ? colors.Lit : colors.Unlit);
        items.push_back(std::move(item));
    }
    return items;
}

DisplayImage RenderGlyphSheet(const std::vector<DecodedGlyph>& glyphs, LcdLook look, int zoom) {
    return RenderSheet(GlyphSheetItems(glyphs, look), GlyphSheetColumns, look, zoom);
}

// Takes the smallest square that holds the count, up to 8 columns: 10 pictures give 4, and 256
// give 8 columns with 32 rows. A count of 0 still gives 1.
int PictureSheetColumns(std::size_t count) {
    int columns = 1;
    while (std::size_t(columns) * std::size_t(columns) < count && columns < 8) ++columns;
    return columns;
}

DisplayImage RenderPictureSheet(const std::vector<DecodedPicture>& pictures, LcdLook look,
                                int zoom) {
    std::vector<SheetItem> items;
    const std::size_t shown = std::min(pictures.size(), MaxSheetPictures);
    // Each picture is drawn at zoom 1 because RenderSheet enlarges the complete sheet; passing
    // zoom here too would apply it twice.
    items.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i)
        items.push_back(SheetItem{pictures[i].Number, RenderPicture(pictures[i], look, 1)});
    return RenderSheet(items, PictureSheetColumns(shown), look, zoom);
}

ViewSize MeasureSheet(const std::vector<SheetCell>& cells, int columns) {
    // No cells measure 0 x 0, without the margins that the formulas below would add.
    if (cells.empty()) return {};
    const long long count = static_cast<long long>(cells.size());
    const long long used = std::max<long long>(1, std::min<long long>(columns, count));
    long long width = 0;
    long long height = 0;
    std::size_t digits = 1;
    for (const SheetCell& cell : cells) {
        width = std::max(width, cell.Width);
        height = std::max(height, cell.Height);
        digits = std::max(digits, std::to_string(cell.Label).size());
    }
    const long long cellWidth = std::max(width, static_cast<long long>(digits) * DigitAdvance - 1);
    const long long cellHeight = SheetLayout::LabelHeight + 1 + height;
    const long long rows = (count + used - 1) / used;
    return {SheetLayout::Gap + used * (cellWidth + SheetLayout::Gap),
            SheetLayout::Gap + rows * (cellHeight + SheetLayout::Gap)};
}

ViewSize GlyphSheetSize(const std::vector<DecodedGlyph>& glyphs) {
    std::vector<SheetCell> cells;
    cells.reserve(glyphs.size());
    for (const DecodedGlyph& g : glyphs) cells.push_back({g.Code, g.Width, g.Height});
    return MeasureSheet(cells, GlyphSheetColumns);
}

ViewSize PictureSheetSize(const std::vector<DecodedPicture>& pictures) {
    // The same cut-off as in RenderPictureSheet; the column count depends on it too, so a
    // different limit here would measure another grid.
    const std::size_t shown = std::min(pictures.size(), MaxSheetPictures);
    std::vector<SheetCell> cells;
    cells.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i)
        cells.push_back({pictures[i].Number, pictures[i].Width, pictures[i].Height});
    return MeasureSheet(cells, PictureSheetColumns(shown));
}

// The proportional data takes precedence over Kind. Only the Picture kind with exactly one entry
// is shown bare: an animation or bank with a single picture still gets a sheet with its label and
// margins. RenderTable tests the same conditions in the same order.
ViewSize TableViewSize(const DecodedTable& table) {
    if (table.Proportional) return ProportionalSheetSize(*table.Proportional);
    if (table.Kind == DecodedKind::Font) return GlyphSheetSize(table.Glyphs);
    if (table.Kind == DecodedKind::Picture && table.Pictures.size() == 1)
        return {table.Pictures.front().Width, table.Pictures.front().Height};
    return PictureSheetSize(table.Pictures);
}

DisplayImage RenderTable(const DecodedTable& table, LcdLook look) {
    if (table.Proportional) return RenderProportionalSheet(*table.Proportional, look, 1);
    if (table.Kind == DecodedKind::Font) return RenderGlyphSheet(table.Glyphs, look, 1);
    if (table.Kind == DecodedKind::Picture && table.Pictures.size() == 1)
        return RenderPicture(table.Pictures.front(), look, 1);
    return RenderPictureSheet(table.Pictures, look, 1);
}

DisplayImage ZoomImage(DisplayImage image, int zoom) { return ZoomedImage(std::move(image), zoom); }

}  // namespace pemblor
