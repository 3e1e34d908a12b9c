#include <algorithm>
#include <string>

#include "editing/table_rewrite.h"
#include "gif/frame_tables.h"
#include "intake/monochrome_painting.h"
#include "intake/threshold_painting.h"
#include "readback/color_table_reader.h"
#include "tables/color_encoding.h"
#include "intake/panel_picture.h"
#include "tables/generate_image_table.h"
#include "tables/generate_panel_table.h"
#include "tables/mono_table.h"

namespace pemblor {

namespace {

// A monochrome picture is drawn as it was before painting: ink black, paper white, so every
// painting rule and both colour depths read it the same way.
constexpr PixelColor MonoPaper = 0xFFFFFF;

bool IsMonoForm(const TableForm& form) { return form.Dialect != OutputDialect::AnsiCRgb; }

// Whether the form records the picture's exact height (the standard C defines, the colour
// tables' sizes) rather than whole 8-row pages.
bool RecordsHeight(const TableForm& form) { return !IsMonoForm(form) || form.StandardC; }

ColorResolution ResolutionOf(const TableForm& form) {
    if (form.Bits24 && form.Dialect == OutputDialect::AnsiCRgb) return ColorResolution::Bits24;
    return form.Depth == ColorDepth::Bits16 ? ColorResolution::Bits16 : ColorResolution::Bits8;
}

TableOptions OptionsOf(const TableTarget& target) {
    TableOptions options;
    options.StandardC = target.Form.StandardC && target.Form.Dialect != OutputDialect::Basic;
    options.Layout = target.Form.Layout;
    options.Swap16 = target.Form.Swap16;
    options.Progmem = target.Form.Progmem;
    options.Name = target.Name;
    options.Target = target.Form.Target;
    return options;
}

// A colour as the target depth holds it, read back.
PixelColor Requantised(PixelColor color, ColorDepth depth) {
    return depth == ColorDepth::Bits8 ? Widen332(Encode332(color, false))
                                      : Widen565(Encode565(color, false));
}

bool HasInkFrom(const DecodedPicture& picture, int fromX, int fromY) {
    for (int y = 0; y < picture.Height; ++y)
        for (int x = y >= fromY ? 0 : fromX; x < picture.Width; ++x)
            if (picture.IsLit(x, y)) return true;
    return false;
}

std::string ColoursOf(DecodedPixels pixels) {
    switch (pixels) {
        case DecodedPixels::Color332:
            return "3-3-2";
        case DecodedPixels::Color565:
            return "5-6-5";
        case DecodedPixels::Color888:
            return "8-8-8";
        case DecodedPixels::Gray:
            return "grises";
        case DecodedPixels::Epaper:
            return "e-paper";
        case DecodedPixels::Palette:
            return "paleta";
        case DecodedPixels::Mono:
            break;
    }
    return "monocromo";
}

std::string Rows(int n) { return std::to_string(n) + (n == 1 ? " fila" : " filas"); }

// The height to write a picture at, and what that choice loses: a table of 8-row pages does
// not know its picture's true height, so a form that records one is told it by --height or
// takes all the pages' rows.
Result<int> HeightToWrite(const DecodedPicture& picture, const TableForm& source,
                          const TableTarget& target, std::vector<std::string>& losses) {
    if (source.HeightKnown) {
        if (target.Height)
            return Fail("--height solo vale con las tablas BASIC y ANSI C monocromas, que "
                        "no guardan la altura de la imagen");
        return picture.Height;
    }
    if (target.Height) {
        if (*target.Height < 1 || *target.Height > picture.Height)
            return Fail("--height " + std::to_string(*target.Height) + ": la tabla tiene " +
                        Rows(picture.Height) + " (" + std::to_string(picture.Height / 8) +
                        " páginas de 8 filas)");
        if (picture.Pixels == DecodedPixels::Mono && HasInkFrom(picture, picture.Width, *target.Height))
            losses.push_back("la tinta de las filas " + std::to_string(*target.Height) + " a " +
                             std::to_string(picture.Height - 1));
        return *target.Height;
    }
    if (RecordsHeight(target.Form))
        losses.push_back("la altura real de la imagen: la tabla solo guarda " +
                         std::to_string(picture.Height / 8) + " páginas de 8 filas, y se " +
                         "escribe de " + Rows(picture.Height) + " (--height N da la verdadera)");
    return picture.Height;
}

// The picture as the writers read a preview: ink and paper, or its colours.
Result<Raster> RasterToWrite(const DecodedPicture& picture, int height, const TableTarget& target,
                             std::vector<std::string>& losses) {
    const bool mono = picture.Pixels == DecodedPixels::Mono;
    const bool monoTarget = IsMonoForm(target.Form);
    Raster raster(picture.Width, height, MonoPaper);
    std::span<PixelColor> pixels = raster.MutablePixels();
    const std::size_t count = std::size_t(picture.Width) * std::size_t(height);
    if (mono) {
        const bool invert = monoTarget && target.InvertMono;
        for (std::size_t i = 0; i < count; ++i)
            pixels[i] = (picture.Lit[i] != 0) != invert ? InkColor : MonoPaper;
        return raster;
    }
    std::copy_n(picture.Colors.begin(), count, pixels.begin());
    // Grey levels, e-paper and palettes quantise the colours themselves.
    if (target.Form.Panel.Quantises()) return raster;
    if (monoTarget) {
        if (!target.Painting)
            return Fail("una tabla en color a una forma monocroma necesita la regla de la "
                        "tinta: --threshold N, --tone brightness [--level N] o --dither");
        PaintMonochrome(raster, *target.Painting, target.Threshold, target.InvertMono);
        // Painted paper is a dark green, which a frame run's own painting would read as ink.
        for (PixelColor& pixel : pixels)
            if (pixel != InkColor) pixel = MonoPaper;
        return raster;
    }
    // Colour into colour: fewer bits per channel lose the colours the smaller depth cannot
    // give back (8-8-8 colour, grey levels, e-paper inks and palettes included).
    if (target.Form.Bits24) return raster;
    const bool packed = picture.Pixels == DecodedPixels::Color332 ||
                        picture.Pixels == DecodedPixels::Color565;
    const ColorDepth from = picture.Pixels == DecodedPixels::Color565 ? ColorDepth::Bits16
                                                                       : ColorDepth::Bits8;
    const ColorDepth to = target.Form.Depth;
    if (!packed || from != to) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const PixelColor held = Requantised(pixels[i], to);
            if ((packed ? Requantised(held, from) : held) != pixels[i]) ++changed;
        }
        if (changed != 0)
            losses.push_back(std::to_string(changed) + " píxeles cambian de color de " +
                             ColoursOf(picture.Pixels) + " a " +
                             (to == ColorDepth::Bits16 ? "5-6-5" : "3-3-2"));
    }
    return raster;
}

}  // namespace

DecodedPicture WithoutScanColumns(const DecodedPicture& frame, const TableForm& source,
                                  std::vector<std::string>& losses) {
    if (source.StandardC || frame.Pixels != DecodedPixels::Mono || frame.Width <= 2) return frame;
    DecodedPicture own = frame;
    own.Width = frame.Width - 2;
    own.Lit.assign(std::size_t(own.Width) * std::size_t(own.Height), 0);
    bool inked = false;
    for (int y = 0; y < frame.Height; ++y) {
        for (int x = 0; x < frame.Width; ++x) {
            const std::uint8_t lit = frame.Lit[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)];
            if (x < own.Width)
                own.Lit[std::size_t(y) * std::size_t(own.Width) + std::size_t(x)] = lit;
            else if (lit)
                inked = true;
        }
    }
    if (inked)
        losses.push_back("la tinta de las dos columnas de barrido del cuadro " +
                         std::to_string(frame.Number));
    return own;
}

Result<RewrittenTable> RewritePicture(const DecodedPicture& picture, const TableForm& source,
                                      const TableTarget& target) {
    std::vector<std::string> losses;
    Result<int> height = HeightToWrite(picture, source, target, losses);
    if (!height.Ok()) return height.Error();
    Result<Raster> raster = RasterToWrite(picture, *height, target, losses);
    if (!raster.Ok()) return raster.Error();
    const TableForm& form = target.Form;
    const CheckValue invert = form.Inverted ? CheckValue::Checked : CheckValue::Unchecked;
    std::optional<ImageTable> table;
    if (!form.Panel.IsDefault() || form.Bits24) {
        // Today's panel forms: the picture's shown colours quantised again, which gives back
        // the same levels and inks, and its mask.
        if (!picture.Opaque.empty()) {
            std::vector<std::uint8_t> alpha(picture.Opaque.size());
            for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = picture.Opaque[i] ? 255 : 0;
            raster->SetAlpha(std::move(alpha));
        }
        std::optional<PanelPicture> quantised;
        if (PanelFormApplies(form.Panel, form.Dialect, OptionsOf(target)))
            quantised = QuantiseForPanel(*raster, form.Panel, DitherMethod::None, form.Inverted);
        table = GeneratePanelTable(*raster, quantised ? &*quantised : nullptr, picture.Name,
                                   form.Dialect, ResolutionOf(form), invert, OptionsOf(target),
                                   form.Panel);
    }
    if (!table)
        table = GenerateImageTable(*raster, picture.Name, form.Dialect, ResolutionOf(form), invert,
                                   OptionsOf(target));
    if (!table) return Fail("resolución de color no admitida");
    RewrittenTable written;
    written.Text = std::move(table->Text);
    written.LoopHint = std::move(table->LoopHint);
    written.SaveFilter = table->SaveFilter;
    return AcceptLosses(std::move(written), std::move(losses), target.Lossy);
}

Result<RewrittenTable> RewriteFrames(const DecodedTable& table, const TableForm& source,
                                     const TableTarget& target) {
    std::vector<std::string> losses;
    std::vector<Raster> frames;
    frames.reserve(table.Pictures.size());
    bool heightNoted = false;
    for (const DecodedPicture& decoded : table.Pictures) {
        const DecodedPicture frame = WithoutScanColumns(decoded, source, losses);
        std::vector<std::string> frameLosses;
        Result<int> height = HeightToWrite(frame, source, target, frameLosses);
        if (!height.Ok()) return height.Error();
        Result<Raster> raster = RasterToWrite(frame, *height, target, frameLosses);
        if (!raster.Ok()) return raster.Error();
        // The same height note for every frame is said once.
        for (std::string& loss : frameLosses) {
            if (loss.starts_with("la altura real")) {
                if (heightNoted) continue;
                heightNoted = true;
            }
            losses.push_back(std::move(loss));
        }
        frames.push_back(std::move(*raster));
    }
    FrameRunOptions options;
    const TableForm& form = target.Form;
    options.Dialect = form.Dialect;
    options.Resolution = ResolutionOf(form);
    options.Negative = IsMonoForm(form) ? false : form.Inverted;
    // The frames are painted already (or black and white); the slider's rule keeps them so.
    options.Threshold = ThresholdFromSlider(OpenSliderValue);
    options.TableName = table.Name;
    options.Table = OptionsOf(target);
    FrameRunResult run = RunFrameTables(frames, options);
    if (!run.StatusOk) return Fail("resolución de color no admitida");
    RewrittenTable written;
    // The GIF window's "&Guardar" writes its pane and one line end more: that is the file.
    written.Text = std::move(run.Text);
    written.Text += "\r\n";
    written.LoopHint = std::move(run.LoopHint);
    written.SaveFilter = std::string(run.SaveFilter.value_or(""));
    return AcceptLosses(std::move(written), std::move(losses), target.Lossy);
}

}  // namespace pemblor
