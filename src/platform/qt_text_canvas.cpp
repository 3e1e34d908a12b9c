#include "platform/qt_text_canvas.h"

#include <QFontDatabase>
#include <QPainter>
#include <array>
#include <cstring>

#include "fonts/canvas_ink.h"

#include "platform/windows1252.h"

namespace pemblor {

namespace {

// 96 dots per inch in Qt's unit, dots per metre.
constexpr int DotsPerMetre96 = 3780;

// Glyph codes are Windows-1252, which matches Latin-1 except in 0x80 to 0x9F (the euro sign,
// curly quotes, dashes and the like).
QString Text1252(std::string_view text) {
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) return DecodeWindows1252(std::string(text));
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace

QtTextCanvas::QtTextCanvas() : image_(FontPreviewWidth, FontPreviewHeight, QImage::Format_RGB32) {
    image_.setDotsPerMeterX(DotsPerMetre96);
    image_.setDotsPerMeterY(DotsPerMetre96);
    SetFont(FontSelection{});
    Clear();
}

void QtTextCanvas::KeepBits() {
    bits_ = image_.constBits();
    bytesPerLine_ = image_.bytesPerLine();
}

void QtTextCanvas::Clear() {
    image_.fill(Qt::white);
    KeepBits();
    position_ = QPointF(0, 0);
}

QFont QtTextCanvas::ToQFont(const FontSelection& font) {
    QFont f(QString::fromUtf8(font.Name.data(), qsizetype(font.Name.size())));
    if (font.Size > 0) f.setPointSizeF(double(font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikeout);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

std::optional<QString> QtTextCanvas::InstalledFontFamily(const QString& family) {
    for (const QString& installed : QFontDatabase::families()) {
        if (installed.compare(family, Qt::CaseInsensitive) == 0) return installed;
    }
    return std::nullopt;
}

void QtTextCanvas::SetFont(const FontSelection& font) {
    font_ = ToQFont(font);
    // Metrics of the image, so they follow its 96 dpi and not the screen's.
    metrics_.emplace(font_, &image_);
}

void QtTextCanvas::SetDrawingPosition(float x, float y) { position_ = QPointF(x, y); }

void QtTextCanvas::DrawText(std::string_view text) {
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(position_.x(), position_.y() + metrics_->ascent()),
                         Text1252(text));
    }
    // Painting detaches the image when a copy of it is shown somewhere.
    KeepBits();
    // Like a printed line: the next string starts at the left edge, one line lower.
    position_ = QPointF(0, position_.y() + metrics_->height());
}

void QtTextCanvas::ReadInk(CanvasInk& ink) const {
    ink = CanvasInk{};
    // A glyph inks a few rows of the surface; a row that is white throughout (the image has no
    // alpha, so its words are all ones) holds no ink for either test and is skipped whole.
    static constexpr QRgb White = 0xFFFFFFFF;
    static const std::array<QRgb, FontPreviewWidth> whiteRow = [] {
        std::array<QRgb, FontPreviewWidth> row;
        row.fill(White);
        return row;
    }();
    for (int y = 0; y < FontPreviewHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(bits_ + std::ptrdiff_t(y) * bytesPerLine_);
        if (std::memcmp(line, whiteRow.data(), sizeof whiteRow) == 0) continue;
        for (int x = 0; x < FontPreviewWidth; ++x) {
            if (line[x] != White) ink.Set(x, y, PixelColorFromQRgb(line[x]));
        }
    }
}

float QtTextCanvas::TextWidth(std::string_view text) const {
    return float(metrics_->horizontalAdvance(Text1252(text)));
}

float QtTextCanvas::TextHeight(std::string_view) const { return float(metrics_->height()); }

}  // namespace pemblor
