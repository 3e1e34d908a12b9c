/*
 * Builds the Spanish label text that gives the display loop its limits; FrameLoopHint reuses the
 * line from LoopHint and puts the frame count on a second line.
 */
#include "tables/loop_hint.h"

#include "tables/text_format.h"

namespace pemblor {

std::string LoopHint(long long columns, long long pages) {
    std::string hint = "EL bucle necesita un formato: x = ";
    AppendDecimal(hint, columns);
    hint += " ,               Y = ";
    AppendDecimal(hint, pages);
    return hint;
}

std::string FrameLoopHint(long long columns, long long pages, long long frameCount) {
    std::string hint = LoopHint(columns, pages);
    hint += Crlf;
    hint += "Son ";
    AppendDecimal(hint, frameCount);
    hint += " Frames en total";
    return hint;
}

}  // namespace pemblor
