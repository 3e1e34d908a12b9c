/*
 * Ties the edit bar and the canvas to the picture editor, and keeps the controls, the title and
 * the drawing in step with what the editor holds. Buttons and mouse signals change the editor's
 * copy; its Changed signal then leads to RedrawEdited, and the undo stack's indexChanged to the
 * title and the bar. StartEditor loads the table first, because SetEditing refuses to turn editing
 * on while the editor is inactive. The selection, the cursor and the frame number are shared by
 * these paths.
 */
#include <QKeyEvent>
#include <algorithm>

#include "editing/form_choices.h"
#include "platform/png_writer.h"
#include "platform/qt_color.h"
#include "readback/color_table_reader.h"
#include "tables/color_encoding.h"
#include "windows/canvas_size_dialog.h"
#include "windows/display_description.h"
#include "windows/display_view.h"

namespace pemblor {

namespace {

// A glyph alone, with a row under it where the advance marker is dragged: its own columns and
// pages in the panel's colours, everything else (up to the advance) in the gutter colour.
DisplayImage RenderGlyph(const DecodedPicture& glyph, int advance, LcdLook look) {
    const LookColors colors = ColorsOf(look);
    DisplayImage image;
    // The extra column and row keep the marker's positions inside the image: Release takes the
    // pixel's x as the advance, and Press looks for y equal to the glyph's height. A glyph of 5 by
    // 7 with advance 6 gives an image of 7 by 8, where x = 6 is the last column.
    image.Width = std::max(glyph.Width, advance) + 1;
    image.Height = glyph.Height + 1;
    image.Pixels.assign(std::size_t(image.Width) * std::size_t(image.Height), colors.Gutter);
    for (int y = 0; y < glyph.Height; ++y)
        for (int x = 0; x < glyph.Width; ++x)
            image.Pixels[std::size_t(y) * std::size_t(image.Width) + std::size_t(x)] =
                glyph.IsLit(x, y) ? colors.Lit : colors.Unlit;
    return image;
}

QString GlyphLabel(int code) {
    // Only codes 33 to 126 have a character to show. The others get a space, which trimmed() then
    // removes, so 65 gives "65 A" and 10 gives just "10".
    const QChar shown = code > 32 && code < 127 ? QChar(code) : QChar(' ');
    return QStringLiteral("%1 %2").arg(code).arg(shown).trimmed();
}

}  // namespace

// To be called once for a view: a second call would connect the lambdas again, and one click on a
// button such as Espejo would then apply its change twice.
void DisplayView::ConnectEditing() {
    DisplayEditBar* bar = editBar_;
    connect(bar->editButton_, &QPushButton::toggled, this, &DisplayView::SetEditing);
    connect(bar->openButton_, &QPushButton::clicked, this, &DisplayView::OnOpenTableClicked);
    connect(bar->saveButton_, &QPushButton::clicked, this, &DisplayView::OnSaveClicked);
    connect(canvas_, &DisplayCanvas::Pressed, this,
            [this](QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) { Press(p, b, m); });
    connect(canvas_, &DisplayCanvas::Dragged, this,
            [this](QPoint p, Qt::KeyboardModifiers m) { Drag(p, m); });
    connect(canvas_, &DisplayCanvas::Released, this, &DisplayView::Release);
    // Changes that arrive while editing is off must not put the editor's drawing on the canvas.
    connect(&editor_, &PictureEditor::Changed, this, [this] {
        if (Editing()) RedrawEdited();
    });
    connect(&editor_.History(), &QUndoStack::indexChanged, this, [this] {
        UpdateTitle();
        RefreshEditBar();
    });
    // The clean state can change without the index moving, as when the stack is marked clean, so
    // the title listens to this signal as well.
    connect(&editor_.History(), &QUndoStack::cleanChanged, this, &DisplayView::UpdateTitle);
    connect(bar->undoButton_, &QPushButton::clicked, &editor_.History(), &QUndoStack::undo);
    connect(bar->redoButton_, &QPushButton::clicked, &editor_.History(), &QUndoStack::redo);
    connect(bar->invertButton_, &QPushButton::clicked, this, [this] {
        // The edit works on its own copy of the selection, so a later reset of selection_ cannot
        // alter it.
        const std::optional<PixelBox> box = selection_;
        editor_.Apply(QStringLiteral("Invertir"), [box](DecodedPicture& p) { Invert(p, box); });
    });
    connect(bar->flipHButton_, &QPushButton::clicked, this, [this] {
        editor_.Apply(QStringLiteral("Espejo"), [](DecodedPicture& p) { FlipHorizontal(p); });
    });
    connect(bar->flipVButton_, &QPushButton::clicked, this, [this] {
        editor_.Apply(QStringLiteral("Espejo"), [](DecodedPicture& p) { FlipVertical(p); });
    });
    connect(bar->turnButton_, &QPushButton::clicked, this, [this] {
        editor_.Apply(QStringLiteral("Girar"), [](DecodedPicture& p) { Turn(p, 1); });
    });
    connect(bar->canvasButton_, &QPushButton::clicked, this, [this] {
        const DecodedPicture now = editor_.Current();
        CanvasSizeDialog dialog(this, now.Width, now.Height);
        if (dialog.exec() == QDialog::Accepted)
            ResizeCanvas(dialog.ChosenWidth(), dialog.ChosenHeight(), dialog.ChosenAnchor());
    });
    for (QSpinBox* field : {bar->redBox_, bar->greenBox_, bar->blueBox_})
        connect(field, &QSpinBox::valueChanged, this, [this] {
            // The swatch shows BrushValue, the colour as it would be painted, because the fields
            // count in the picture's own levels: 31, 63, 31 in a 565 picture, not 255 each.
            QPalette palette = editBar_->swatch_->palette();
            palette.setColor(QPalette::Window, QColor(QRgbFromPixelColor(BrushValue())));
            editBar_->swatch_->setPalette(palette);
        });
    // activated comes only from the user's choice, so refilling the box in RefreshEditBar does not
    // lead back here. In a font, index 0 clears the item and index 3 selects glyph 2; in other
    // tables index 3 is picture 3.
    connect(bar->itemBox_, &QComboBox::activated, this, [this](int index) {
        const bool font = editor_.IsFont();
        // A font's first entry is its glyph sheet.
        editor_.SelectItem(font ? (index == 0 ? std::nullopt : std::optional<int>(index - 1))
                                : std::optional<int>(index));
        // Keeps the frame number on the picture chosen, since StartEditor and playback go on from
        // it.
        if (!font) frame_ = index;
        // The box was drawn in the previous item's coordinates and may not fit inside the new one.
        selection_.reset();
        RefreshEditBar();
        RedrawEdited();
        // Must follow RedrawEdited: the fitting zoom is worked out from the image already on the
        // canvas, and another item may have another size.
        if (fit_) FitToWindow();
    });
    connect(bar->advanceBox_, &QSpinBox::valueChanged, this,
            [this](int advance) { editor_.SetAdvance(advance); });
}

// Loads the editor afresh from table_, which must be set, and drops the selection.
// AskAboutUnsavedEdits also uses it to discard edits.
void DisplayView::StartEditor() {
    // A form that came with the table wins; only without one is it worked out from the table's
    // text.
    const TableForm form = form_ ? *form_ : FormOfTable(tableText_, *table_);
    editor_.Start(*table_, form);
    if (!editor_.IsFont() && ShowsFrames()) editor_.SelectItem(frame_);
    selection_.reset();
    cursor_ = QPoint(0, 0);
    FillForms();
    RefreshEditBar();
    UpdateTitle();
}

void DisplayView::FillForms() {
    QComboBox* box = editBar_->formBox_;
    // Emptied before the check, so an inactive editor leaves no choices of an earlier table
    // behind.
    box->clear();
    if (!editor_.Active()) return;
    // Anything but a font, an EEPROM bank included, is offered the picture forms. Saving uses the
    // box's index to look up the same list again, so the entries must stay in the order of
    // FormChoicesFor.
    const DecodedKind kind = editor_.Table().Kind == DecodedKind::Font ? DecodedKind::Font
                                                                       : DecodedKind::Picture;
    const std::vector<FormChoice> choices = FormChoicesFor(kind);
    for (const FormChoice& choice : choices) box->addItem(QString::fromStdString(choice.Label));
    box->setCurrentIndex(int(OwnFormChoice(choices, editor_.Form(), kind)));
    editBar_->progmemCheck_->setChecked(editor_.Form().StandardC && editor_.Form().Progmem);
}

// Turns editing on or off. A request to turn it on without an active editor is treated as off, and
// the button is set back to match.
void DisplayView::SetEditing(bool editing) {
    if (editing && !editor_.Active()) editing = false;
    {
        // The button's toggled signal is connected to this very method, so it is silenced while
        // the state is set.
        const QSignalBlocker quiet(editBar_->editButton_);
        editBar_->editButton_->setChecked(editing);
    }
    if (editing) {
        // A running clock would go on changing frame_ and redrawing over the picture being edited.
        StopPlayback();
        const QSignalBlocker quiet(sheetCheck_);
        sheetCheck_->setChecked(false);
    }
    editBar_->toolsRow_->setVisible(editing);
    sheetCheck_->setEnabled(!editing && ShowsFrames());
    // table_ is looked at only once ShowsFrames() has said yes, and a single frame has nothing to
    // play.
    playButton_->setEnabled(!editing && ShowsFrames() && table_->Pictures.size() > 1);
    RefreshEditBar();
    Redraw();
    if (fit_) FitToWindow();
}

void DisplayView::RefreshEditBar() {
    DisplayEditBar* bar = editBar_;
    const bool active = editor_.Active();
    bar->editButton_->setEnabled(active);
    bar->saveButton_->setEnabled(active);
    bar->formBox_->setEnabled(active);
    // Everything below reads the editor's table, so an inactive editor ends here with the main
    // controls disabled.
    if (!active) return;
    const DecodedTable& table = editor_.Table();
    const bool font = editor_.IsFont();
    const bool glyph = font && editor_.Item();
    const QSignalBlocker quietItems(bar->itemBox_);
    bar->itemBox_->clear();
    if (font) {
        bar->itemCaption_->setText(QStringLiteral("Carácter:"));
        bar->itemBox_->addItem(QStringLiteral("(hoja de caracteres)"));
        for (const DecodedGlyph& g : table.Glyphs) bar->itemBox_->addItem(GlyphLabel(g.Code));
        // The sheet takes entry 0, so glyph 4 stands at index 5.
        bar->itemBox_->setCurrentIndex(editor_.Item() ? *editor_.Item() + 1 : 0);
    } else {
        bar->itemCaption_->setText(table.Kind == DecodedKind::EepromBank ? QStringLiteral("Imagen:")
                                                                         : QStringLiteral("Cuadro:"));
        for (const DecodedPicture& p : table.Pictures)
            bar->itemBox_->addItem(QString::number(p.Number));
        bar->itemBox_->setCurrentIndex(editor_.Item().value_or(0));
    }
    // A lone picture needs no chooser, but a font has one even with a single glyph, because the
    // sheet is an entry too.
    const bool several = font || table.Pictures.size() > 1;
    bar->itemCaption_->setVisible(several);
    bar->itemBox_->setVisible(several);
    // A proportional font's advance is its own metric, kept as the table has it.
    bar->advanceBox_->setEnabled(glyph && !IsGlyphFontFormat(editor_.Form().Font));
    if (glyph) {
        // Unlike activated, valueChanged also fires for values set by code; unblocked, showing the
        // advance would call SetAdvance.
        const QSignalBlocker quiet(bar->advanceBox_);
        bar->advanceBox_->setValue(editor_.Advance());
    }
    // The sheet itself is not edited: a click there picks the glyph.
    const bool pixels = !font || glyph;
    for (QWidget* w : std::initializer_list<QWidget*>{bar->toolBox_, bar->invertButton_,
                                                      bar->flipHButton_, bar->flipVButton_,
                                                      bar->canvasButton_})
        w->setEnabled(pixels);
    // A glyph keeps its pages: a quarter turn would change them.
    bar->turnButton_->setEnabled(!font);
    // Has to come after the loop, which has just enabled this button for an open glyph.
    bar->canvasButton_->setEnabled(!font);
    // The first picture's pixel form stands for the whole table; a table without pictures, such as
    // a font, counts as monochrome.
    const DecodedPixels kind = table.Pictures.empty() ? DecodedPixels::Mono
                                                      : table.Pictures.front().Pixels;
    // The limits are the largest values of each channel: 3, 3 and 2 bits give 7, 7 and 3.
    if (kind == DecodedPixels::Color332) bar->ShowColourFields(7, 7, 3);
    else if (kind == DecodedPixels::Color565) bar->ShowColourFields(31, 63, 31);
    else if (kind == DecodedPixels::Mono) bar->HideColourFields();
    else bar->ShowColourFields(255, 255, 255);
    bar->undoButton_->setEnabled(editor_.History().canUndo());
    bar->redoButton_->setEnabled(editor_.History().canRedo());
}

void DisplayView::UpdateTitle() {
    setWindowTitle(editor_.Active() && editor_.Modified() ? QStringLiteral("Vista del GLCD *")
                                                          : QStringLiteral("Vista del GLCD"));
}

// Draws the editor's current state: a font's sheet, one glyph with its advance marker, or a
// picture. The advance stays empty except for a glyph, so no marker is passed for the other two.
void DisplayView::RedrawEdited() {
    const bool font = editor_.IsFont();
    DisplayImage image;
    std::optional<int> advance;
    const DecodedPicture current = editor_.Current();
    if (font && !editor_.Item()) {
        image = RenderGlyphSheet(editor_.Table().Glyphs, look_, 1);
    } else if (font) {
        advance = editor_.Advance();
        image = RenderGlyph(current, *advance, look_);
    } else {
        image = RenderPicture(current, look_, 1);
    }
    // The look's colours matter only to fonts and monochrome pictures.
    lookBox_->setEnabled(font || current.Pixels == DecodedPixels::Mono);
    canvas_->SetImage(ToQImage(image));
    std::optional<QRect> box;
    // A QRect made from two corner points includes both, so a selection that starts and ends on
    // one pixel is 1 by 1, not empty.
    if (selection_)
        box = QRect(QPoint(selection_->Left(), selection_->Top()),
                    QPoint(selection_->Right(), selection_->Bottom()));
    canvas_->SetMarks(cursor_, box, advance);
    QString where = cursor_ ? QStringLiteral(" Cursor: %1, %2.").arg(cursor_->x()).arg(cursor_->y())
                            : QString();
    infoLabel_->setText(DescribeTable(editor_.Table(), std::nullopt) +
                        QStringLiteral(". Editando una copia.") + where);
}

void DisplayView::ResizeCanvas(int width, int height, CanvasAnchor anchor) {
    // The namespace is spelled out because inside this class the plain name finds the member
    // function, not the one that works on a picture.
    editor_.Apply(QStringLiteral("Tamaño del lienzo"), [=](DecodedPicture& p) {
        pemblor::ResizeCanvas(p, width, height, anchor);
    });
    // The old box may lie outside the resized picture.
    selection_.reset();
    if (fit_) FitToWindow();
}

}  // namespace pemblor
