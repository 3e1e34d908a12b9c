#include "gif/frame_tables.h"

#include <algorithm>

#include "intake/monochrome_painting.h"
#include "intake/threshold_painting.h"
#include "tables/c99_split_table.h"
#include "tables/c99_table.h"
#include "tables/color_table.h"
#include "tables/display_target.h"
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
struct C99Shape {
    bool Mono = true;
    std::optional<ColorDepth> Depth;
    int Columns = 0;
    int Rows = 0;
    bool PageLayout = false;
};

C99Shape C99ShapeOf(const FrameRunResult& result, const FrameRunOptions& options) {
    C99Shape shape;
    shape.Mono = options.Dialect != OutputDialect::AnsiCRgb;
    shape.Depth = DepthOf(options.Resolution);
    // The animation's own width: the legacy frames' two extra columns came from their scan, and
    // a 128-column display wants 128-column frames.
    shape.Columns = result.W;
    // Rows past the last page are not scanned, as in the "ANSI C" frames.
    shape.Rows = std::min(result.H, result.PageCount * PageRows);
    shape.PageLayout =
        options.Table.Layout == MonoLayout::Pages || options.Table.Layout == MonoLayout::PagesMsb;
    return shape;
}

// The head of a run: the description line and the size and frame count constants.
void AppendC99RunHead(FrameRunResult& result, std::size_t frameCount,
                      const FrameRunOptions& options, std::string_view name) {
    const TableOptions& table = options.Table;
    const bool mono = options.Dialect != OutputDialect::AnsiCRgb;
    const std::optional<ColorDepth> depth = DepthOf(options.Resolution);
    if (!mono && !depth) return;
    const C99Shape shape = C99ShapeOf(result, options);
    const int columns = shape.Columns;
    const int rows = shape.Rows;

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
    const std::string firstFrame = std::string(name) + "_1";
    // The call names the first frame; a frame of the animation's size in parts, its parts.
    const TableSplit split =
        mono ? TableSplit{}
             : SplitForAvr(std::size_t(result.W) * (*depth == ColorDepth::Bits8 ? 1 : 2),
                           result.H, table.Progmem);
    DescribeTarget(description, table, TargetTableKind::Frames, name, firstFrame, split);
    AppendC99Head(out, description, comments, table.Progmem);
    AppendDefineLine(out, "#define ", name, "_WIDTH ", mono ? columns : result.W);
    AppendDefineLine(out, "#define ", name, "_HEIGHT ", mono ? rows : result.H);
    if (mono) AppendMonoShapeDefine(out, name, table.Layout, columns, rows);
    AppendDefineLine(out, "#define ", name, "_FRAMES ", static_cast<long long>(frameCount));
}

// One frame of a run, as an array of its own.
void AppendC99Frame(FrameRunResult& result, const Raster& frame, const FrameRunOptions& options,
                    std::string_view name) {
    const TableOptions& table = options.Table;
    const C99Shape shape = C99ShapeOf(result, options);
    const bool mono = shape.Mono;
    const std::optional<ColorDepth> depth = shape.Depth;
    if (!mono && !depth) return;
    const int columns = shape.Columns;
    const int rows = shape.Rows;
    const bool pageLayout = shape.PageLayout;
    std::string& out = result.Text;
    ++result.FrameCount;
    out += Crlf;
    std::string array(name);
    array += '_';
    AppendDecimal(array, result.FrameCount);
    if (mono) {
        result.WorkingRaster = frame;
        PaintMonochrome(result.WorkingRaster, options.Picture, options.Threshold, options.Negative);
        const std::vector<std::uint8_t> bytes =
            PackMono(result.WorkingRaster, columns, rows, table.Layout);
        AppendC99ArrayOpen(out, "uint8_t", array, bytes.size(), table.Progmem);
        AppendC99Bytes(out, bytes, 16);
        result.LoopHint = pageLayout
                              ? FrameLoopHint(columns, result.PageCount, result.FrameCount)
                              : FrameLoopHint((columns + 7) / 8, rows, result.FrameCount);
    } else {
        result.WorkingRaster = frame;
        // A frame smaller than the animation (a GIF may store only the part that changed)
        // carries its own size.
        if (frame.Width() != result.W || frame.Height() != result.H) {
            AppendDefineLine(out, "#define ", array, "_WIDTH ", frame.Width());
            AppendDefineLine(out, "#define ", array, "_HEIGHT ", frame.Height());
        }
        // A frame past the AVR's object limit goes in parts of its own, as a picture does.
        const TableSplit split = SplitForAvr(
            std::size_t(frame.Width()) * (*depth == ColorDepth::Bits8 ? 1 : 2), frame.Height(),
            table.Progmem);
        if (split.Parts > 1) {
            AppendC99ColorParts(out, frame, array, *depth, options.Negative, table.Swap16, split);
        } else {
            AppendC99ArrayOpen(out, *depth == ColorDepth::Bits8 ? "uint8_t" : "uint16_t", array,
                               std::size_t(frame.Width()) * std::size_t(frame.Height()),
                               table.Progmem);
            AppendC99ColorPixels(out, frame, *depth, options.Negative, table.Swap16);
        }
        result.LoopHint = FrameLoopHint(result.W + 1, PageCount(frame.Height()), result.FrameCount);
    }
    result.SaveFilter = CTableFilter;
    result.StatusOk = true;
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

namespace {

// A target decides the dialect and the options its call reads; nothing changes without one.
FrameRunOptions WithTarget(FrameRunOptions options) {
    // An X11 bitmap holds one picture: an animation keeps the form chosen without the target.
    if (options.Table.Target == DisplayTarget::Xbm) options.Table.Target = DisplayTarget::None;
    const PictureForm form = ApplyTarget({options.Dialect, options.Resolution, options.Table});
    options.Dialect = form.Dialect;
    options.Resolution = form.Resolution;
    options.Table = form.Table;
    return options;
}

}  // namespace

FrameTableWriter::FrameTableWriter(std::span<const FrameSize> sizes,
                                   const FrameRunOptions& asked)
    : options_(WithTarget(asked)),
      standardC_(options_.Table.StandardC && options_.Dialect != OutputDialect::Basic),
      mono_(options_.Dialect != OutputDialect::AnsiCRgb),
      depth_(DepthOf(options_.Resolution)) {
    const FrameRunOptions& options = options_;
    for (const FrameSize& size : sizes) {
        if (size.Width > result_.W) result_.W = size.Width;
        if (size.Height > result_.H) {
            result_.H = size.Height;
            if (auto pages = FramePageCountForHeight(result_.H)) result_.PageCount = *pages;
        }
    }
    tableName_ = DeclaredTableName(options.TableName, options.Table, standardC_);
    columns_ = result_.W + 2;
    if (standardC_) {
        AppendC99RunHead(result_, sizes.size(), options_, tableName_);
        return;
    }

    // One buffer for the whole run: a long animation in 16-bit colour runs to megabytes.
    std::size_t estimate = 0;
    for (const FrameSize& size : sizes) {
        estimate += 400 + 2 * tableName_.size();
        if (mono_)
            estimate += std::size_t(columns_) * std::size_t(result_.PageCount) * 6;
        else if (depth_)
            estimate += std::size_t(size.Width) * std::size_t(size.Height) *
                            (*depth_ == ColorDepth::Bits16 ? 7 : 5) +
                        std::size_t(size.Height) * 2;
    }
    result_.Text.reserve(estimate);
}

void FrameTableWriter::Append(const Raster& frame) {
    if (standardC_) {
        AppendC99Frame(result_, frame, options_, tableName_);
        return;
    }
    ++result_.FrameCount;
    result_.WorkingRaster = frame;
    if (mono_) {
        // Every frame pixel lies inside the largest frame's size, so painting the whole
        // frame covers the W + 2 by H + 2 area; the points beyond it stay unreadable.
        PaintMonochrome(result_.WorkingRaster, options_.Picture, options_.Threshold,
                        options_.Negative);
        const std::string name = FrameName(tableName_, result_.FrameCount);
        if (options_.Dialect == OutputDialect::Basic) {
            result_.SaveFilter = BasicTableFilter;
            AppendBasicMonoTable(result_.Text, name, result_.WorkingRaster, columns_,
                                 result_.PageCount);
        } else {
            result_.SaveFilter = CTableFilter;
            AppendCMonoTable(result_.Text, name, result_.WorkingRaster, columns_,
                             result_.PageCount);
        }
        result_.LoopHint = FrameLoopHint(result_.W + 1, result_.PageCount, result_.FrameCount);
        result_.StatusOk = true;
    } else if (depth_) {
        result_.SaveFilter = CTableFilter;
        AppendColorFrame(result_.Text, frame, options_.Resolution, options_.Negative, tableName_,
                         result_.FrameCount);
        result_.LoopHint =
            FrameLoopHint(result_.W + 1, PageCount(frame.Height()), result_.FrameCount);
        result_.StatusOk = true;
    }
}

FrameRunResult FrameTableWriter::Finish() && { return std::move(result_); }

FrameRunResult RunFrameTables(std::span<const Raster> frames, const FrameRunOptions& options) {
    std::vector<FrameSize> sizes;
    sizes.reserve(frames.size());
    for (const Raster& frame : frames) sizes.push_back({frame.Width(), frame.Height()});
    FrameTableWriter writer(sizes, options);
    for (const Raster& frame : frames) writer.Append(frame);
    return std::move(writer).Finish();
}

std::string FrameSizeLabelX(int w) { return "X= " + Decimal(w); }
std::string FrameSizeLabelY(int h) { return "Y= " + Decimal(h); }

}  // namespace pemblor
