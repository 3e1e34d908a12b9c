// The Qt canvas draws glyph codes as Windows-1252, where 0x80 to 0x9F are printable characters
// (the euro sign, curly quotes, dashes) and not Latin-1's control codes, which a font draws as
// a box if at all.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QString>

#include "platform/qt_text_canvas.h"
#include "support/dejavu.h"

namespace pemblor {
namespace {

TEST(TextCanvasCodes, CodesAreMeasuredAsTheirWindows1252Characters) {
    QtTextCanvas canvas;
    const FontSelection font = test::DejaVu(20);
    canvas.SetFont(font);
    const QFontMetricsF metrics(QtTextCanvas::ToQFont(font), &canvas.Image());
    struct Case {
        const char* code;
        char16_t character;
    };
    const Case cases[] = {{"\x80", u'€'}, {"\x93", u'“'}, {"\x97", u'—'},
                          {"\x8C", u'Œ'}, {"\xF1", u'ñ'}, {"\xBF", u'¿'}};
    for (const Case& c : cases) {
        EXPECT_EQ(canvas.TextWidth(c.code),
                  float(metrics.horizontalAdvance(QString(QChar(c.character)))))
            << int(static_cast<unsigned char>(c.code[0]));
    }
    // A wide character, and a drawn one.
    EXPECT_GT(canvas.TextWidth("\x97"), canvas.TextWidth("-"));
    canvas.Clear();
    canvas.DrawText("\x80");
    int ink = 0;
    for (int y = 0; y < FontPreviewHeight; ++y)
        for (int x = 0; x < FontPreviewWidth; ++x) ink += canvas.Pixel(x, y) != 0xFFFFFF;
    EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace pemblor
