#include "gif/frame_tables.h"

#include "intake/threshold_painting.h"
#include "tables/color_table.h"
#include "tables/loop_hint.h"
#include "tables/mono_table.h"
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
    out += "#DEFINE ";
    out += tableName;
    out += "_ENDX ";
    AppendDecimal(out, w);
    out += Crlf;
    out += "#DEFINE ";
    out += tableName;
    out += "_ENDY ";
    AppendDecimal(out, h);
    out += Crlf;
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
    const int columns = result.W + 2;
    const bool mono = options.Dialect != OutputDialect::AnsiCRgb;
    const std::optional<ColorDepth> depth = DepthOf(options.Resolution);

    // One buffer for the whole run: a long animation in 16-bit colour runs to megabytes.
    std::size_t estimate = 0;
    for (const Raster& frame : frames) {
        estimate += 400 + 2 * options.TableName.size();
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
            PaintBlackAndWhite(result.WorkingRaster, options.Threshold, options.Negative);
            const std::string name = FrameName(options.TableName, result.FrameCount);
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
            AppendColorFrame(result.Text, frame, options.Resolution, options.Negative,
                             options.TableName, result.FrameCount);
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
