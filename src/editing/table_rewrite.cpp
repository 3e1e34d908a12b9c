/*
 * Sends a decoded table to the writer for its kind and settles whether lost information is
 * acceptable. RewriteTable first refuses unsupported sources, then routes fonts, whole animations
 * and single pictures, checking the index before it picks one. Losses travel as a list beside the
 * written table until AcceptLosses either refuses with all of them or stores them in the result.
 */
#include "editing/table_rewrite.h"

namespace pemblor {

// The given list replaces table.Losses, so a caller must first merge in the losses the table
// already holds.
Result<RewrittenTable> AcceptLosses(RewrittenTable table, std::vector<std::string> losses,
                                    bool lossy) {
    if (!losses.empty() && !lossy) {
        std::string reason = "la conversión perdería información: ";
        for (std::size_t i = 0; i < losses.size(); ++i) reason += (i ? "; " : "") + losses[i];
        return Fail(reason + " (--lossy la permite)");
    }
    table.Losses = std::move(losses);
    return table;
}

Result<RewrittenTable> RewriteTable(const DecodedTable& table, const TableForm& source,
                                    const TableTarget& target) {
    if (!source.Unsupported.empty())
        return Fail("convert todavía no escribe " + source.Unsupported +
                    "; show las muestra");
    if (table.Kind == DecodedKind::Font) {
        // A font counts as a single item, so index 1 is accepted and means the same as no index.
        if (target.Index && *target.Index != 1)
            return Fail("--index: una letra se convierte entera");
        return RewriteFont(table, source, target);
    }
    if (table.Pictures.empty()) return Fail("la tabla no tiene ninguna imagen");
    const std::size_t count = table.Pictures.size();
    if (table.Kind == DecodedKind::Frames && !target.Index) return RewriteFrames(table, source, target);
    // An animation without an index has already left through RewriteFrames; a bank without one
    // gives its first picture.
    const int index = target.Index.value_or(1);
    if (index < 1 || std::size_t(index) > count)
        return Fail("--index " + std::to_string(index) + ": la tabla tiene " +
                    std::to_string(count) +
                    (table.Kind == DecodedKind::Frames ? (count == 1 ? " cuadro" : " cuadros")
                                                       : (count == 1 ? " imagen" : " imágenes")));
    const DecodedPicture& picture = table.Pictures[std::size_t(index - 1)];
    if (table.Kind == DecodedKind::Frames && picture.Pixels == DecodedPixels::Mono) {
        // One frame alone: the table the main window would write of that picture, without the
        // two scan columns the legacy monochrome frames carry.
        std::vector<std::string> losses;
        const DecodedPicture frame = WithoutScanColumns(picture, source, losses);
        Result<RewrittenTable> written = RewritePicture(frame, source, target);
        if (!written.Ok()) return written;
        // The writer's losses are added after those of the scan columns, because AcceptLosses
        // overwrites the table's own list.
        for (std::string& loss : written->Losses) losses.push_back(std::move(loss));
        return AcceptLosses(std::move(*written), std::move(losses), target.Lossy);
    }
    return RewritePicture(picture, source, target);
}

}  // namespace pemblor
