#include "gif/frame_tables.h"

#include <algorithm>

#include "intake/monochrome_painting.h"
#include "intake/threshold_painting.h"
#include "tables/c99_table.h"
#include "tables/color_table.h"
#include "tables/loop_hint.h"
#include "tables/mono_table.h"
#include "tables/table_identifier.h"
#include "tables/text_format.h"

namespace pemblor {

namespace {

std::optional<ColorDepth> DepthOf(ColorResolution resolution) {
    if (resolution == ColorResolution::Bits8) return ColorDepth::Bits8;
    if (resolution == ColorResolution::Bits16) return ColorDepth::Bits16;
    return std::nullopt;
}

std::string FrameName(std::string_view tableName, int frameNumber) {
    std::string name(tableName);
    AppendDecimal(name, frameNumber);
    return name;
}

// The standard C form of a run: the same pixels as the "ANSI C" or "ANSI C RGB" frames.
void AppendC99Frames(FrameRunResult& result, std::span<const Raster> frames,
                     const FrameRunOptions& options, std::string_view name) {
    const TableOptions& table = options.Table;
    const bool mono = options.Dialect != OutputDialect::AnsiCRgb;
    const std::optional<ColorDepth> depth = DepthOf(options.Resolution);
    if (!mono && !depth) return;
    const int columns = result.W + 2;
    // Rows past the last page are not scanned, as in the "ANSI C" frames.
    const int rows = std::min(result.H, result.PageCount * PageRows);
    const bool pageLayout =
        table.Layout == MonoLayout::Pages || table.Layout == MonoLayout::PagesMsb;

    C99Description description;
    description.Color = !mono;
    description.Kind = "frames";
    if (mono) {
        description.Layout = table.Layout;
    } else {
        description.Depth = depth;
        description.Swap16 = table.Swap16;
    }
    std::string& out = result.Text;
    std::vector<std::string_view> comments;
    if (!mono) comments.push_back(ColorKindLine(*depth, options.Negative));
    AppendC99Head(out, description, comments, table.Progmem);
    AppendDefineLine(out, "#define ", name, "_WIDTH ", mono ? columns : result.W);
    AppendDefineLine(out, "#define ", name, "_HEIGHT ", mono ? rows : result.H);
    AppendDefineLine(out, "#define ", name, "_FRAMES ", static_cast<long long>(frames.size()));

    for (const Raster& frame : frames) {
        ++result.FrameCount;
        out += Crlf;
        std::string array(name);
        array += '_';
        AppendDecimal(array, result.FrameCount);
        if (mono) {
            result.WorkingRaster = frame;
            PaintMonochrome(result.WorkingRaster, options.Picture, options.Threshold,
                            options.Negative);
            const std::vector<std::uint8_t> bytes =
                PackMono(result.WorkingRaster, columns, rows, table.Layout);
            AppendC99ArrayOpen(out, "uint8_t", array, bytes.size(), table.Progmem);
            AppendC99Bytes(out, bytes, 16);
            result.LoopHint = pageLayout
                                  ? FrameLoopHint(result.W + 1, result.PageCount, result.FrameCount)
                                  : FrameLoopHint((columns + 7) / 8, rows, result.FrameCount);
        } else {
            result.WorkingRaster = frame;
            // A frame smaller than the animation (a GIF may store only the part that changed)
            // carries its own size.
            if (frame.Width() != result.W || frame.Height() != result.H) {
                AppendDefineLine(out, "#define ", array, "_WIDTH ", frame.Width());
                AppendDefineLine(out, "#define ", array, "_HEIGHT ", frame.Height());
            }
            AppendC99ArrayOpen(out, *depth == ColorDepth::Bits8 ? "uint8_t" : "uint16_t", array,
                               std::size_t(frame.Width()) * std::size_t(frame.Height()),
                               table.Progmem);
            AppendC99ColorPixels(out, frame, *depth, options.Negative, table.Swap16);
            result.LoopHint =
                FrameLoopHint(result.W + 1, PageCount(frame.Height()), result.FrameCount);
        }
        result.SaveFilter = CTableFilter;
        result.StatusOk = true;
    }
}

}  // namespace

std::optional<int> FramePageCountForHeight(int height) {
    if (height < 1 || height > 264) return std::nullopt;
    return PageCount(height);
}

void AppendColorFrame(std::string& out, const Raster& frame, ColorResolution resolution,
                      bool negative, std::string_view tableName, int frameNumber) {
    const std::optional<ColorDepth> depth = DepthOf(resolution);
    if (!depth) return;
    const int w = frame.Width();
    const int h = frame.Height();

    out += CCreditLineSpaced;
    out += Crlf;
    out += FrameRoutinesLine;
    out += Crlf;
    if (*depth == ColorDepth::Bits16 && negative) {
        // Kept doubled: users' build scripts compare regenerated tables line by line.
        out += FrameRoutinesLine;
        out += Crlf;
    }
    out += CPortalLine();
    out += Crlf;
    out += ColorKindLine(*depth, negative);
    out += Crlf;
    // The display routines take the frame size from these two constants, so they carry no frame
    // number: every frame of one animation is drawn by the same loop.
    AppendDefineLine(out, "#DEFINE ", tableName, "_ENDX ", w);
    AppendDefineLine(out, "#DEFINE ", tableName, "_ENDY ", h);
    out += Crlf;
    out += ColorDeclarationWord(*depth);
    out += tableName;
    AppendDecimal(out, frameNumber);
    out += " [";
    AppendDecimal(out, static_cast<long long>(w) * h);
    out += "]={";
    out += Crlf;

    const PixelColor* pixel = frame.Pixels().data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, ++pixel) {
            AppendColorValue(out, *pixel, *depth, negative);
            if (y != h - 1 || x != w - 1) out += ',';
        }
        out += Crlf;
    }
    out += "};";
    out += Crlf;
    out += Crlf;
}

FrameRunResult RunFrameTables(std::span<const Raster> frames, const FrameRunOptions& options) {
    FrameRunResult result;
    for (const Raster& frame : frames) {
        if (frame.Width() > result.W) result.W = frame.Width();
        if (frame.Height() > result.H) {
            result.H = frame.Height();
            if (auto pages = FramePageCountForHeight(result.H)) result.PageCount = *pages;
        }
    }
    const bool standardC = options.Table.StandardC && options.Dialect != OutputDialect::Basic;
    const std::string tableName = DeclaredTableName(options.TableName, options.Table, standardC);
    if (standardC) {
        AppendC99Frames(result, frames, options, tableName);
        return result;
    }
    const int columns = result.W + 2;
    const bool mono = options.Dialect != OutputDialect::AnsiCRgb;
    const std::optional<ColorDepth> depth = DepthOf(options.Resolution);

    // One buffer for the whole run: a long animation in 16-bit colour runs to megabytes.
    std::size_t estimate = 0;
    for (const Raster& frame : frames) {
        estimate += 400 + 2 * tableName.size();
        if (mono)
            estimate += std::size_t(columns) * std::size_t(result.PageCount) * 6;
        else if (depth)
            estimate += std::size_t(frame.Width()) * std::size_t(frame.Height()) *
                            (*depth == ColorDepth::Bits16 ? 7 : 5) +
                        std::size_t(frame.Height()) * 2;
    }
    result.Text.reserve(estimate);

    for (const Raster& frame : frames) {
        ++result.FrameCount;
        result.WorkingRaster = frame;
        if (mono) {
            // Every frame pixel lies inside the largest frame's size, so painting the whole
            // frame covers the W + 2 by H + 2 area; the points beyond it stay unreadable.
            PaintMonochrome(result.WorkingRaster, options.Picture, options.Threshold,
                            options.Negative);
            const std::string name = FrameName(tableName, result.FrameCount);
            if (options.Dialect == OutputDialect::Basic) {
                result.SaveFilter = BasicTableFilter;
                AppendBasicMonoTable(result.Text, name, result.WorkingRaster, columns,
                                     result.PageCount);
            } else {
                result.SaveFilter = CTableFilter;
                AppendCMonoTable(result.Text, name, result.WorkingRaster, columns,
                                 result.PageCount);
            }
            result.LoopHint = FrameLoopHint(result.W + 1, result.PageCount, result.FrameCount);
            result.StatusOk = true;
        } else if (depth) {
            result.SaveFilter = CTableFilter;
            AppendColorFrame(result.Text, frame, options.Resolution, options.Negative, tableName,
                             result.FrameCount);
            result.LoopHint =
                FrameLoopHint(result.W + 1, PageCount(frame.Height()), result.FrameCount);
            result.StatusOk = true;
        }
    }
    return result;
}

std::string FrameSizeLabelX(int w) { return "X= " + Decimal(w); }
std::string FrameSizeLabelY(int h) { return "Y= " + Decimal(h); }

}  // namespace pemblor
