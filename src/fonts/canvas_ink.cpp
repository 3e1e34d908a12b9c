/*
 * Turns the preview's pixels into ink bits, blanking first because Set only adds.
 */
#include "fonts/canvas_ink.h"

namespace pemblor {

void TextCanvas::ReadInk(CanvasInk& ink) const {
    ink = CanvasInk{};
    for (int y = 0; y < FontPreviewHeight; ++y) {
        for (int x = 0; x < FontPreviewWidth; ++x) ink.Set(x, y, Pixel(x, y));
    }
}

}  // namespace pemblor
