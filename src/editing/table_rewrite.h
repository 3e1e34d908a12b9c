#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "editing/table_form.h"
#include "intake/picture_options.h"
#include "readback/decoded_table.h"

namespace pemblor {

// How a decoded table, read back or edited, is to be written again.
struct TableTarget {
    TableForm Form;
    // The table's name in place of its own; empty: its own.
    std::string Name;
    // The true height of a picture read from a table that records only 8-row pages.
    std::optional<int> Height;
    // Colour into a monochrome form: the rule that decides ink, as "image" paints a picture.
    // Without one such a conversion is refused.
    std::optional<PictureOptions> Painting;
    std::int32_t Threshold = 0;  // the colour-integer threshold of the Bgr rule
    // Monochrome forms: ink and paper swapped.
    bool InvertMono = false;
    // Write even when something is lost; the losses are then listed.
    bool Lossy = false;
    // One picture (from 1) of an animation or a bank, written as a picture table.
    std::optional<int> Index;
};

struct RewrittenTable {
    std::string Text;
    std::optional<std::string> LoopHint;
    std::string SaveFilter;
    // What the new form could not hold (Spanish), with Lossy only.
    std::vector<std::string> Losses;
};

// The table in the target form, through the same writers "Crea&r", the GIF window and the
// font job use: a picture into any picture form, an animation into any frame form (or one of
// its frames with Index), a bank picture into any picture form, a font into any font form.
// Refused with the reason: a font into a picture form or back, colour into monochrome without
// a painting rule, and anything that would lose pixels, colours or the height unless Lossy.
Result<RewrittenTable> RewriteTable(const DecodedTable& table, const TableForm& source,
                                    const TableTarget& target);

// The parts, for the windows and the tests.
Result<RewrittenTable> RewritePicture(const DecodedPicture& picture, const TableForm& source,
                                      const TableTarget& target);
Result<RewrittenTable> RewriteFrames(const DecodedTable& table, const TableForm& source,
                                     const TableTarget& target);
Result<RewrittenTable> RewriteFont(const DecodedTable& table, const TableForm& source,
                                   const TableTarget& target);

// A legacy monochrome frame (BASIC, ANSI C) is scanned two columns wider than the animation's
// largest frame, so one display loop fits them all; the frame's own pixels are the rest. Ink in
// those two columns is listed as a loss. The standard C frames are written at the animation's
// own width and come back whole.
DecodedPicture WithoutScanColumns(const DecodedPicture& frame, const TableForm& source,
                                  std::vector<std::string>& losses);

// The proportional fonts (Adafruit GFX, u8g2): into each other and into the page tables and
// back. A page table's glyphs stand on the baseline of its capitals and digits.
Result<RewrittenTable> RewriteProportional(const DecodedTable& table, const TableForm& source,
                                           const TableTarget& target);

// Refuses when losses are not allowed; otherwise keeps them with the table.
Result<RewrittenTable> AcceptLosses(RewrittenTable table, std::vector<std::string> losses,
                                    bool lossy);

}  // namespace pemblor
