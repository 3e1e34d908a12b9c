#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "intake/picture_options.h"
#include "intake/raster.h"
#include "tables/color_table.h"
#include "tables/output_dialect.h"
#include "tables/table_options.h"

namespace pemblor {

// The colour frame tables were written for an older release of the colour display routines
// than the main window's tables, and name that release.
inline constexpr std::string_view FrameRoutinesLine =
    "//Optimizado para las rutinas y librerias creadas por R2K v0.2";

// Pages of 8 rows for the tallest frame, for heights 1 to 264; above that the page count of
// the run is left as it was, so such frames get fewer pages than they have rows.
std::optional<int> FramePageCountForHeight(int height);

// One colour frame table from the frame's own colours, appended to out: "8 Bits" or "16 Bits"
// only (nothing is written for the wider resolutions).
void AppendColorFrame(std::string& out, const Raster& frame, ColorResolution resolution,
                      bool negative, std::string_view tableName, int frameNumber);

struct FrameRunOptions {
    OutputDialect Dialect = OutputDialect::Basic;
    ColorResolution Resolution = ColorResolution::Bits8;
    // The window's "Negativo" box.
    bool Negative = false;
    // The window's slider value times 240.
    int Threshold = 0;
    // Brightness or dithering in place of the slider's threshold, when chosen.
    PictureOptions Picture;
    std::string TableName;
    // The standard C dialect and its byte layout, PROGMEM, swap and the table name.
    TableOptions Table;
};

struct FrameRunResult {
    // The text the pane shows after the run.
    std::string Text;
    // What Label7 shows, when a table set it.
    std::optional<std::string> LoopHint;
    // True when a table ended with the "OK" status.
    bool StatusOk = false;
    // The save dialog's filter, when a table set the presets (the proposed name is TableName).
    std::optional<std::string_view> SaveFilter;
    // The widest width and tallest height over all frames, and the pages of the tallest.
    int W = 0;
    int H = 0;
    int PageCount = 0;
    int FrameCount = 0;
    // The last frame as the working box holds it after the run: painted in the monochrome
    // dialects, in its own colours otherwise.
    Raster WorkingRaster;
};

struct FrameSize {
    int Width = 0;
    int Height = 0;
};

// The tables of a run, one frame at a time, for a caller that decodes a frame, appends it and
// drops it: a long animation then never holds more than one decoded frame. The sizes of all
// frames are needed first, since the largest decides the scan size of every monochrome table
// (and the standard C head counts the frames).
class FrameTableWriter {
  public:
    FrameTableWriter(std::span<const FrameSize> sizes, const FrameRunOptions& options);
    // The next frame, in order.
    void Append(const Raster& frame);
    FrameRunResult Finish() &&;

  private:
    FrameRunOptions options_;
    FrameRunResult result_;
    bool standardC_ = false;
    bool mono_ = true;
    std::optional<ColorDepth> depth_;
    std::string tableName_;
    int columns_ = 0;
};

// Turns every frame, in order, into a table of the chosen dialect. In the standard C dialects
// the animation is one head with the size and frame count as constants, then one array per
// frame, NAME_1 to NAME_N. Monochrome frames are all scanned at the size of the largest one
// (plus two columns in the legacy dialects), so that one display loop fits every frame of the
// animation.
FrameRunResult RunFrameTables(std::span<const Raster> frames, const FrameRunOptions& options);

// The size labels after a run: "X= 64", "Y= 48".
std::string FrameSizeLabelX(int w);
std::string FrameSizeLabelY(int h);

}  // namespace pemblor
