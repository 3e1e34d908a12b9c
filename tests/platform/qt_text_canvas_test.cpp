/*
 * Checks the font preview surface by drawing DejaVu text on it and counting the pixels that turn
 * black or grey. The canvas carries its font, its drawing position and its ink from call to call,
 * so the tests set a font before they draw and call Clear between drawings they compare. Pixel
 * colours, ink counts and the lowest inked row stand in for comparing whole images.
 */
#include "platform/qt_text_canvas.h"

#include <gtest/gtest.h>

#include "support/dejavu.h"

namespace pemblor {
namespace {

using test::DejaVu;

// lowestRow stays -1 when no pixel is black.
struct InkCount {
    int black = 0, other = 0, lowestRow = -1;
};

// Rows are walked from the top down, so the last black pixel seen leaves the largest y in
// lowestRow. Grey goes to other and does not move lowestRow.
InkCount CountInk(const QtTextCanvas& canvas) {
    InkCount n;
    for (int y = 0; y < FontPreviewHeight; ++y) {
        for (int x = 0; x < FontPreviewWidth; ++x) {
            const PixelColor v = canvas.Pixel(x, y);
            if (v == 0x000000) {
                ++n.black;
                n.lowestRow = y;
            } else if (v != 0xFFFFFF) {
                ++n.other;
            }
        }
    }
    return n;
}

TEST(QtTextCanvas, AWhite153By124SurfaceAt96Dpi) {
    QtTextCanvas canvas;
    EXPECT_EQ(canvas.Image().size(), QSize(153, 124));
    EXPECT_EQ(canvas.Image().logicalDpiX(), 96);
    EXPECT_EQ(canvas.Image().logicalDpiY(), 96);
    EXPECT_EQ(CountInk(canvas).black + CountInk(canvas).other, 0);
    // Coordinates outside the surface read as white; 153 and 124 are the first ones past the right
    // and bottom edges.
    EXPECT_EQ(canvas.Pixel(-1, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.Pixel(153, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.Pixel(0, 124), 0xFFFFFFu);
}

TEST(QtTextCanvas, GlyphsAreBlackWithoutAntiAliasing) {
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    for (const char* text : {"A", "g", "@", "ABC 123"}) {
        canvas.Clear();
        canvas.DrawText(text);
        const InkCount n = CountInk(canvas);
        EXPECT_GT(n.black, 5) << text;
        EXPECT_EQ(n.other, 0) << text << ": grey pixels mean anti-aliasing";
    }
    // The scans read the image itself.
    for (int y = 0; y < FontPreviewHeight; ++y) {
        for (int x = 0; x < FontPreviewWidth; ++x) {
            // QImage::pixel includes the alpha, so its black is 0xFF000000 where Pixel gives 0.
            ASSERT_EQ(canvas.Pixel(x, y) == 0, canvas.Image().pixel(x, y) == 0xFF000000u);
        }
    }
}

TEST(QtTextCanvas, MeasuresAtNinetySixDpiWithFractionalSizes) {
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    // DejaVu Sans's line is about 1.16 em; 10 points at 96 dpi are 13.3 pixels per em.
    const float h = canvas.TextHeight("A");
    // The expected height is about 13.3 * 1.16 = 15.5. At 72 dpi it would be 11.6 and at 120 dpi
    // 19.3, both outside these bounds.
    EXPECT_GT(h, 14.0f);
    EXPECT_LT(h, 17.5f);
    // The height is that of the font's line, not of the ink, so it is the same for different
    // characters.
    EXPECT_EQ(canvas.TextHeight("!"), h);
    EXPECT_GT(canvas.TextWidth("W"), canvas.TextWidth("i"));
    EXPECT_DOUBLE_EQ(QtTextCanvas::ToQFont(DejaVu(8.25f)).pointSizeF(), 8.25);
    EXPECT_EQ(QtTextCanvas::ToQFont(DejaVu(8.25f)).styleStrategy() & QFont::NoAntialias,
              QFont::NoAntialias);
}

TEST(QtTextCanvas, DrawingMovesDownALineAndClearStartsOver) {
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    // An underscore is one flat bar at the bottom of its line, so its lowest row tells where the
    // line was put.
    canvas.DrawText("_");
    const int firstLow = CountInk(canvas).lowestRow;
    canvas.DrawText("_");
    const int secondLow = CountInk(canvas).lowestRow;
    // Ink sits on whole rows while TextHeight may be fractional, hence the tolerance of one pixel.
    EXPECT_NEAR(secondLow - firstLow, canvas.TextHeight("_"), 1.0);
    canvas.Clear();
    EXPECT_EQ(CountInk(canvas).black, 0);
    canvas.DrawText("_");
    EXPECT_EQ(CountInk(canvas).lowestRow, firstLow);
    canvas.SetDrawingPosition(0, 0);
    canvas.Clear();
    canvas.SetDrawingPosition(20, 30);
    canvas.DrawText("_");
    EXPECT_EQ(CountInk(canvas).lowestRow, firstLow + 30);
}

TEST(QtTextCanvas, StylesChangeTheInk) {
    QtTextCanvas canvas;
    canvas.SetFont(DejaVu(10));
    canvas.DrawText("ABC");
    const int regular = CountInk(canvas).black;
    // Without this Clear the regular text's ink would still be counted, and the comparison would
    // prove nothing.
    canvas.Clear();
    canvas.SetFont(DejaVu(10, true));
    canvas.DrawText("ABC");
    EXPECT_GT(CountInk(canvas).black, regular);
    FontSelection underlined = DejaVu(10);
    underlined.Underline = true;
    canvas.Clear();
    canvas.SetFont(underlined);
    canvas.DrawText("ABC");
    EXPECT_GT(CountInk(canvas).black, regular);
}

TEST(QtTextCanvas, DisplayedSizeLeavesTheSurfaceWhole) {
    QtTextCanvas canvas;
    EXPECT_EQ(canvas.DisplayedSize(), QSize(153, 124));
    canvas.SetDisplayedSize(9, 16);
    EXPECT_EQ(canvas.DisplayedSize(), QSize(9, 16));
    EXPECT_EQ(canvas.Image().size(), QSize(153, 124));
}

TEST(QtTextCanvas, TellsInstalledFamiliesFromMissingOnes) {
    EXPECT_EQ(QtTextCanvas::InstalledFontFamily("DejaVu Sans"), QStringLiteral("DejaVu Sans"));
    // The lookup ignores case but returns the family's installed spelling. Qt quietly substitutes
    // another font for an unknown family, so a missing one has to be reported as nullopt.
    EXPECT_EQ(QtTextCanvas::InstalledFontFamily("dejavu SANS"), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QtTextCanvas::InstalledFontFamily("No Such Family 4711"), std::nullopt);
    EXPECT_EQ(QtTextCanvas::InstalledFontFamily(""), std::nullopt);
    EXPECT_EQ(QtTextCanvas::InstalledFontFamily("DejaVu"), std::nullopt) << "no near matches";
}

}  // namespace
}  // namespace pemblor
