#include "cli/cli_show.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "cli/args/show_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_picture.h"
#include "cli/cli_table_input.h"
#include "platform/file_io.h"
#include "decode/png_encoding.h"
#include "readback/eeprom_bank_reader.h"
#include "fonts/glyph_font_job.h"
#include "readback/proportional_sheet.h"
#include "readback/shown_size.h"
#include "readback/table_reader.h"
#include "tables/code_point_set.h"

namespace pemblor::cli {

namespace {

Status WritePng(const std::string& path, const DisplayImage& image, int zoom = 1) {
    Result<std::string> png = EncodePng(image, zoom);
    if (!png.Ok()) return FileFailure(path, png.Reason(), ExitCannotWrite);
    // "-o -" pipes the PNG into a viewer, as the tables go to standard output.
    return WriteOutput(path, *png);
}

std::string Counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

namespace {

// What RenderShown draws, before the zoom that the PNG encoder applies itself. Its size is
// worked out from the table before a pixel is drawn: the glyph sheet of a hostile font table,
// or a picture at a high zoom, could otherwise take gigabytes.
Result<DisplayImage> RenderUnzoomed(const DecodedTable& table, std::optional<int> index, int zoom,
                                    LcdLook look) {
    const std::size_t n = table.Pictures.size();
    const int wanted = index.value_or(1);
    const bool font = table.Kind == DecodedKind::Font;
    if (font && wanted != 1)
        return Fail("--index " + std::to_string(wanted) +
                        ": una tabla de letra se muestra entera, como hoja de caracteres",
                    ExitUsage);
    if (!font && std::size_t(wanted) > n) {
        const std::string what = table.Kind == DecodedKind::Frames
                                     ? Counted(n, "cuadro", "cuadros")
                                     : Counted(n, "imagen", "imágenes");
        return Fail("--index " + std::to_string(wanted) + ": la tabla tiene " + what, ExitUsage);
    }
    const DecodedPicture* picture = font ? nullptr : &table.Pictures[std::size_t(wanted - 1)];
    const ViewSize size = font ? TableViewSize(table) : ViewSize{picture->Width, picture->Height};
    if (!FitsShownBound(size.Width, size.Height))
        return Fail(ShownBoundReason(font ? "la hoja de caracteres" : "la imagen", size.Width,
                                     size.Height),
                    ExitBadInput);
    // PNG files and the images behind them stop well short of this; a table that claims more
    // is not one this tool wrote.
    constexpr long long MaxSide = 16384;
    if (size.Width * zoom > MaxSide || size.Height * zoom > MaxSide)
        return Fail("la imagen de " + std::to_string(size.Width) + " x " +
                        std::to_string(size.Height) + " a " + std::to_string(zoom) + "x pasa de " +
                        std::to_string(MaxSide) + " píxeles de lado",
                    ExitBadInput);
    return font ? RenderTable(table, look) : RenderPicture(*picture, look, 1);
}

// show --text: the line drawn with the font's own advances and offsets, as the library would
// draw it; a character the font lacks is skipped, as the libraries skip it, and named.
Status WriteTextPicture(const ShowArgs& options, const DecodedTable& table) {
    if (table.Kind != DecodedKind::Font)
        return FileFailure(options.File, "--text necesita una tabla de letra", ExitUsage);
    std::u32string codes;
    for (std::size_t i = 0; i < options.Text->size();)
        codes.push_back(NextUtf8CodePoint(*options.Text, i));
    std::vector<char32_t> missing;
    const DecodedPicture line = RenderTableText(table, codes, missing);
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    for (char32_t c : missing) Note("pemblor-cli: " + options.File + ": " + MissingGlyphText(c));
    const DisplayImage image = RenderPicture(line, options.Look, 1);
    constexpr long long MaxSide = 16384;
    if (static_cast<long long>(image.Width) * options.Zoom > MaxSide)
        return Fail("el texto de " + std::to_string(image.Width) + " píxeles a " +
                        std::to_string(options.Zoom) + "x pasa de " + std::to_string(MaxSide) +
                        " píxeles de lado",
                    ExitBadInput);
    return WritePng(options.Output, image, options.Zoom);
}

}  // namespace

Result<DisplayImage> RenderShown(const DecodedTable& table, std::optional<int> index, int zoom,
                                 LcdLook look) {
    Result<DisplayImage> image = RenderUnzoomed(table, index, zoom, look);
    if (!image.Ok()) return image;
    return ZoomImage(std::move(*image), zoom);
}

Status RefusePreviewOverFiles(const std::optional<std::string>& preview,
                              const std::optional<std::string>& output,
                              std::vector<std::string> inputs) {
    if (!preview) return Done();
    // Both are outputs: the second write would replace the first one's file.
    if (!IsStandardOutput(output) && SameFile(FilePath(*preview), FilePath(*output)))
        return Fail("--preview " + *preview + " y -o " + *output +
                        " son el mismo archivo; el PNG borraría la tabla",
                    ExitUsage);
    if (Status clash = RefuseOutputOverInputs(*preview, inputs); !clash.Ok()) return clash;
    // Checked before the table is written: a preview that cannot be written would otherwise
    // fail the run after the table had already replaced the old one.
    if (*preview == "-") return Done();
    if (Status target = CheckWriteTarget(FilePath(*preview)); !target.Ok())
        return FileFailure(*preview, target.Reason(), ExitCannotWrite);
    return Done();
}

Status WriteTablePreview(const std::string& path, const std::string& tableText) {
    const TableReading read = ReadTable(tableText);
    if (!read)
        return FileFailure(path,
                           "la tabla escrita no se puede leer: " + DescribeReadError(read.Error),
                           ExitCannotWrite);
    Result<DisplayImage> image = RenderShown(*read.Table, std::nullopt, 1, LcdLook::Green);
    if (!image.Ok()) return FileFailure(path, image.Reason(), ExitCannotWrite);
    return WritePng(path, *image);
}

Status WriteBankPreview(const std::string& path, const std::string& bankData,
                        const std::string& log) {
    const BankLogReading read = ReadBankLog(bankData, log);
    if (read.Error)
        return FileFailure(path, "el banco escrito no se puede leer: " + DescribeReadError(*read.Error),
                           ExitCannotWrite);
    // Only the picture the preview shows is decoded.
    Result<DisplayImage> image =
        RenderShown(DecodeBankPictures(bankData, read.Entries, 1), std::nullopt, 1, LcdLook::Green);
    if (!image.Ok()) return FileFailure(path, image.Reason(), ExitCannotWrite);
    return WritePng(path, *image);
}

// Reads a table back into what the display will show and writes it as a PNG.
Status RunShow(const Args& args) {
    ShowArgs options;
    if (const Status parsed = ParseShowArgs(args, options); !parsed.Ok())
        return UsageFailure(parsed);
    std::vector<std::string> inputs = {options.File};
    if (options.Log) inputs.push_back(*options.Log);
    if (!IsStandardOutput(options.Output))
        if (Status clash = RefuseOutputOverInputs(options.Output, inputs); !clash.Ok())
            return clash;

    // Of a bank, only the picture asked for is decoded, however many the bank holds.
    Result<TableInput> input =
        ReadTableInput(options.File, options.Log, BankPictures::Only(options.Index.value_or(1)));
    if (!input.Ok()) return input.Error();
    if (options.Text) return WriteTextPicture(options, input->Table);
    const bool bank = input->Table.Kind == DecodedKind::EepromBank;
    Result<DisplayImage> image = RenderUnzoomed(input->Table, bank ? std::nullopt : options.Index,
                                                options.Zoom, options.Look);
    // A picture too large to show is the file's fault, and the file is named.
    if (!image.Ok())
        return image.Code() == ExitBadInput
                   ? FileFailure(options.File == "-" ? "entrada estándar" : options.File,
                                 image.Reason(), ExitBadInput)
                   : image.Error();
    return WritePng(options.Output, *image, options.Zoom);
}

}  // namespace pemblor::cli
