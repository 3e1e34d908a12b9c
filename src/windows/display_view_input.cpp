#include <QKeyEvent>

#include "readback/color_table_reader.h"
#include "tables/color_encoding.h"
#include "windows/display_view.h"

namespace pemblor {

namespace {

PixelPoint At(QPoint p) { return {p.x(), p.y()}; }

}  // namespace

PaintValue DisplayView::BrushValue() const {
    const DecodedPicture current = editor_.Current();
    const DisplayEditBar* bar = editBar_;
    const unsigned r = unsigned(bar->redBox_->value()), g = unsigned(bar->greenBox_->value()),
                   b = unsigned(bar->blueBox_->value());
    switch (current.Pixels) {
        case DecodedPixels::Mono:
            return 1;
        case DecodedPixels::Color332:
            return Widen332((r << 5) | (g << 2) | b);
        case DecodedPixels::Color565:
            return Widen565((r << 11) | (g << 5) | b);
        // The other forms are shown in 8-bit channels; their writers bring a colour to the
        // panel's levels, inks or palette again.
        case DecodedPixels::Color888:
        case DecodedPixels::Gray:
        case DecodedPixels::Epaper:
        case DecodedPixels::Palette:
            break;
    }
    return MakePixelColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b));
}

void DisplayView::PickColour(QPoint pixel) {
    const DecodedPicture current = editor_.Current();
    if (!Contains(current, {pixel.x(), pixel.y()})) return;
    const PixelColor c = ValueAt(current, {pixel.x(), pixel.y()});
    const bool eight = current.Pixels == DecodedPixels::Color332;
    const bool sixteen = current.Pixels == DecodedPixels::Color565;
    if (!eight && !sixteen) {
        editBar_->redBox_->setValue(RedOf(c));
        editBar_->greenBox_->setValue(GreenOf(c));
        editBar_->blueBox_->setValue(BlueOf(c));
        return;
    }
    const unsigned v = eight ? Encode332(c) : Encode565(c);
    editBar_->redBox_->setValue(int(eight ? v >> 5 : v >> 11));
    editBar_->greenBox_->setValue(int(eight ? (v >> 2) & 7 : (v >> 5) & 63));
    editBar_->blueBox_->setValue(int(eight ? v & 3 : v & 31));
}

// The mouse and the keys of the editor. The left button puts down the brush (lit, or the
// colour chosen), the right one clears a monochrome pixel or picks a colour; a line, a box or
// a selection runs from where the button went down to where it comes up.
void DisplayView::Press(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (!Editing()) return;
    const bool font = editor_.IsFont();
    if (font && !editor_.Item()) {
        // The glyph sheet: a click opens the glyph under it.
        if (button != Qt::LeftButton) return;
        const std::vector<SheetItem> items = GlyphSheetItems(editor_.Table().Glyphs, look_);
        const SheetLayout layout = LayOutSheet(items, GlyphSheetColumns);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QRect cell(layout.ItemX(i), layout.ItemY(i), items[i].Pixels.Width,
                             items[i].Pixels.Height);
            if (!cell.contains(pixel)) continue;
            editor_.SelectItem(int(i));
            cursor_ = QPoint(0, 0);
            RefreshEditBar();
            RedrawEdited();
            if (fit_) FitToWindow();
            return;
        }
        return;
    }
    const DecodedPicture current = editor_.Current();
    cursor_ = pixel;
    if (font && pixel.y() == current.Height && button == Qt::LeftButton) {
        // The row under a glyph holds its advance marker.
        draggingAdvance_ = true;
        canvas_->SetMarks(cursor_, std::nullopt, std::max(1, pixel.x()));
        return;
    }
    if (current.Pixels != DecodedPixels::Mono && button == Qt::RightButton) {
        PickColour(pixel);
        return;
    }
    dragStart_ = pixel;
    dragButton_ = button;
    const int tool = editBar_->toolBox_->currentIndex();
    if (tool == DisplayEditBar::Selection) {
        selection_ = PixelBox{At(pixel), At(pixel)};
        RedrawEdited();
        return;
    }
    selection_.reset();
    editor_.BeginStroke();
    Drag(pixel, modifiers);
}

void DisplayView::Drag(QPoint pixel, Qt::KeyboardModifiers modifiers) {
    if (!Editing()) return;
    if (draggingAdvance_) {
        canvas_->SetMarks(pixel, std::nullopt, std::max(1, pixel.x()));
        return;
    }
    if (!dragStart_) return;
    const int tool = editBar_->toolBox_->currentIndex();
    const PaintValue value = dragButton_ == Qt::RightButton ? 0 : BrushValue();
    const PixelPoint start = At(*dragStart_), end = At(pixel);
    const PixelPoint from = cursor_ ? At(*cursor_) : end;
    cursor_ = pixel;
    switch (tool) {
        case DisplayEditBar::Pencil:
            // From the last pixel of the drag, so a fast stroke has no gaps.
            editor_.StrokeStep([=](DecodedPicture& p) { PaintLine(p, from, end, value); });
            break;
        case DisplayEditBar::Line:
            editor_.StrokeFromStart([=](DecodedPicture& p) { PaintLine(p, start, end, value); });
            break;
        case DisplayEditBar::Box: {
            const bool filled = modifiers.testFlag(Qt::ShiftModifier);
            editor_.StrokeFromStart(
                [=](DecodedPicture& p) { PaintBox(p, {start, end}, value, filled); });
            break;
        }
        default:
            selection_ = PixelBox{start, end};
            RedrawEdited();
    }
}

void DisplayView::Release(QPoint pixel) {
    if (draggingAdvance_) {
        draggingAdvance_ = false;
        editor_.SetAdvance(std::max(1, pixel.x()));
        RefreshEditBar();
        RedrawEdited();
        return;
    }
    if (!dragStart_) return;
    dragStart_.reset();
    static const char* const names[] = {"Lápiz", "Línea", "Rectángulo", "Selección"};
    const int tool = std::clamp(editBar_->toolBox_->currentIndex(), 0, 3);
    editor_.EndStroke(QString::fromUtf8(names[tool]));
}

// Everything the mouse does, from the keyboard: Ctrl+arrows move the pixel cursor, Space is
// the left button at the cursor and Delete the right one (pressed once, and again to end a
// line, box or selection, Shift for a filled box); the arrows shift the picture; I inverts,
// H and V mirror, T turns (Shift+T the other way), P, L, R and S choose the tool, [ and ]
// change a glyph's advance, Ctrl+Z and Ctrl+Y undo and redo.
bool DisplayView::EditKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const int key = event->key();
    if (ctrl && key == Qt::Key_Z) {
        shift ? editor_.History().redo() : editor_.History().undo();
        return true;
    }
    if (ctrl && key == Qt::Key_Y) {
        editor_.History().redo();
        return true;
    }
    const bool sheet = editor_.IsFont() && !editor_.Item();
    if (sheet) return false;
    int dx = 0, dy = 0;
    if (key == Qt::Key_Left) dx = -1;
    if (key == Qt::Key_Right) dx = 1;
    if (key == Qt::Key_Up) dy = -1;
    if (key == Qt::Key_Down) dy = 1;
    if (dx != 0 || dy != 0) {
        if (ctrl) {
            const DecodedPicture current = editor_.Current();
            QPoint next = cursor_.value_or(QPoint(0, 0)) + QPoint(dx, dy);
            next.setX(std::clamp(next.x(), 0, std::max(0, current.Width - 1)));
            next.setY(std::clamp(next.y(), 0, std::max(0, current.Height - 1)));
            if (dragStart_) Drag(next, mods);
            cursor_ = next;
            RedrawEdited();
        } else {
            editor_.Apply(QStringLiteral("Desplazar"),
                          [=](DecodedPicture& p) { pemblor::Shift(p, dx, dy); });
        }
        return true;
    }
    if (key == Qt::Key_Space || key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        const QPoint at = cursor_.value_or(QPoint(0, 0));
        const Qt::MouseButton button = key == Qt::Key_Space ? Qt::LeftButton : Qt::RightButton;
        if (dragStart_) {
            Drag(at, mods);
            Release(at);
        } else {
            Press(at, button, mods);
            // The pencil and the colour pick are done with one key; the others wait for the end.
            if (editBar_->toolBox_->currentIndex() == DisplayEditBar::Pencil) Release(at);
        }
        return true;
    }
    if (ctrl) return false;
    switch (key) {
        case Qt::Key_I:
            editBar_->invertButton_->click();
            return true;
        case Qt::Key_H:
            editBar_->flipHButton_->click();
            return true;
        case Qt::Key_V:
            editBar_->flipVButton_->click();
            return true;
        case Qt::Key_T:
            if (editor_.IsFont()) return true;
            editor_.Apply(QStringLiteral("Girar"),
                          [=](DecodedPicture& p) { pemblor::Turn(p, shift ? 3 : 1); });
            return true;
        case Qt::Key_P:
        case Qt::Key_L:
        case Qt::Key_R:
        case Qt::Key_S:
            editBar_->toolBox_->setCurrentIndex(key == Qt::Key_P   ? DisplayEditBar::Pencil
                                                 : key == Qt::Key_L ? DisplayEditBar::Line
                                                 : key == Qt::Key_R ? DisplayEditBar::Box
                                                                    : DisplayEditBar::Selection);
            return true;
        case Qt::Key_BracketLeft:
        case Qt::Key_BracketRight:
            if (!editor_.IsFont()) return false;
            editor_.SetAdvance(editor_.Advance() + (key == Qt::Key_BracketRight ? 1 : -1));
            RefreshEditBar();
            return true;
        default:
            return false;
    }
}

}  // namespace pemblor
