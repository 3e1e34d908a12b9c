/*
 * Edits a copy of a decoded table in place and records each edit as a pixel patch on an undo
 * stack. An edit reads the current item, changes it, writes it back through Put, and then Push
 * compares the old picture with the stored one. Undo and redo come back through Store, which
 * writes without recording. A drag writes at every step but is recorded once, at its end, against
 * the picture kept when it began.
 */
#include "windows/picture_editor.h"

#include <QUndoCommand>

namespace pemblor {

namespace {

// One edit in the history: the pixels it changed, applied forwards or back. The edit itself has
// happened already when it is pushed, so its first redo does nothing.
class EditCommand : public QUndoCommand {
  public:
    EditCommand(PictureEditor& editor, int item, PicturePatch patch, const QString& name)
        : QUndoCommand(name), editor_(editor), item_(item), patch_(std::move(patch)) {}
    void undo() override { editor_.Store(item_, patch_, false); }
    void redo() override {
        if (first_) {
            first_ = false;
            return;
        }
        editor_.Store(item_, patch_, true);
    }

  private:
    PictureEditor& editor_;
    int item_;
    PicturePatch patch_;
    bool first_ = true;
};

}  // namespace

PictureEditor::PictureEditor(QObject* parent) : QObject(parent) {
    history_.setUndoLimit(0);  // without limit
}

void PictureEditor::Start(DecodedTable table, TableForm form) {
    // The old commands hold item numbers and patches of the previous table, so they must go before
    // it is replaced.
    history_.clear();
    strokeStart_.reset();
    table_ = std::move(table);
    form_ = form;
    heightGiven_ = false;
    // A font opens with no item, other tables at picture 0. IsFont reads the table, so this must
    // follow its assignment.
    item_ = IsFont() ? std::nullopt : std::optional<int>(0);
    emit Changed();
}

void PictureEditor::Stop() {
    history_.clear();
    table_.reset();
    item_.reset();
    emit Changed();
}

int PictureEditor::ItemCount() const {
    if (!Active()) return 0;
    return int(IsFont() ? table_->Glyphs.size() : table_->Pictures.size());
}

void PictureEditor::SelectItem(std::optional<int> item) {
    // Push records against the current item, so an open drag has to end before the item changes.
    if (InStroke()) EndStroke(QStringLiteral("Trazo"));
    if (item && (*item < 0 || *item >= ItemCount())) return;
    if (!IsFont() && !item) return;
    item_ = item;
    emit Changed();
}

DecodedPicture PictureEditor::Current() const {
    if (!Active() || !item_) return {};
    if (IsFont()) return GlyphAsPicture(table_->Glyphs[std::size_t(*item_)]);
    return table_->Pictures[std::size_t(*item_)];
}

int PictureEditor::Advance() const {
    if (!IsFont() || !item_) return 0;
    return GlyphAdvance(table_->Glyphs[std::size_t(*item_)], form_.FontKind);
}

// Glyphs take the pixels and then the record width given. Other pictures are replaced whole but
// keep their own name and number, and the width is ignored.
void PictureEditor::Put(int item, const DecodedPicture& picture, int recordWidth) {
    if (IsFont()) {
        DecodedGlyph& glyph = table_->Glyphs[std::size_t(item)];
        StorePicture(glyph, picture);
        glyph.RecordWidth = recordWidth;
    } else {
        DecodedPicture& target = table_->Pictures[std::size_t(item)];
        const std::string name = target.Name;
        const int number = target.Number;
        target = picture;
        target.Name = name;
        target.Number = number;
    }
}

// Current reads the selected item, so the selection is set before the picture is fetched and
// patched.
void PictureEditor::Store(int item, const PicturePatch& patch, bool after) {
    if (!Active() || item < 0 || item >= ItemCount()) return;
    // Undo and redo show the item they change.
    item_ = item;
    DecodedPicture picture = Current();
    if (after) ApplyAfter(picture, patch);
    else ApplyBefore(picture, patch);
    Put(item, picture, after ? patch.RecordWidthAfter : patch.RecordWidthBefore);
    emit Changed();
}

// The edit must already be in the table, since the state after it is read back from there. An edit
// that changed nothing adds no undo step.
void PictureEditor::Push(const QString& name, const DecodedPicture& before, int widthBefore) {
    const int widthAfter = IsFont() ? table_->Glyphs[std::size_t(*item_)].RecordWidth : 0;
    PicturePatch patch = DiffPictures(before, Current(), widthBefore, widthAfter);
    if (patch.Empty()) return;
    history_.push(new EditCommand(*this, *item_, std::move(patch), name));
}

void PictureEditor::Apply(const QString& name, const std::function<void(DecodedPicture&)>& edit) {
    if (!Active() || !item_) return;
    // Closing the drag before the old picture is taken keeps the two as separate undo steps.
    if (InStroke()) EndStroke(QStringLiteral("Trazo"));
    const DecodedPicture before = Current();
    const int widthBefore = IsFont() ? table_->Glyphs[std::size_t(*item_)].RecordWidth : 0;
    DecodedPicture after = before;
    edit(after);
    if (after.Height != before.Height) heightGiven_ = true;
    // The record width goes back as it was; a picture edit changes pixels and size only.
    Put(*item_, after, widthBefore);
    Push(name, before, widthBefore);
    emit Changed();
}

// Changes the glyph directly, so the old picture and width are taken first for the patch to hold
// both sides.
void PictureEditor::SetAdvance(int advance) {
    if (!IsFont() || !item_ || advance == Advance()) return;
    if (InStroke()) EndStroke(QStringLiteral("Trazo"));
    const DecodedPicture before = Current();
    DecodedGlyph& glyph = table_->Glyphs[std::size_t(*item_)];
    const int widthBefore = glyph.RecordWidth;
    SetGlyphAdvance(glyph, advance, form_.FontKind);
    Push(QStringLiteral("Avance"), before, widthBefore);
    emit Changed();
}

void PictureEditor::BeginStroke() {
    if (!Active() || !item_) return;
    strokeStart_ = Current();
}

// Works on the picture as the last step left it, so the steps add up, as in freehand drawing.
void PictureEditor::StrokeStep(const std::function<void(DecodedPicture&)>& edit) {
    if (!strokeStart_) return;
    DecodedPicture picture = Current();
    edit(picture);
    const int width = IsFont() ? table_->Glyphs[std::size_t(*item_)].RecordWidth : 0;
    Put(*item_, picture, width);
    emit Changed();
}

void PictureEditor::StrokeFromStart(const std::function<void(DecodedPicture&)>& edit) {
    if (!strokeStart_) return;
    DecodedPicture picture = *strokeStart_;
    edit(picture);
    const int width = IsFont() ? table_->Glyphs[std::size_t(*item_)].RecordWidth : 0;
    Put(*item_, picture, width);
    emit Changed();
}

void PictureEditor::EndStroke(const QString& name) {
    if (!strokeStart_) return;
    const DecodedPicture before = std::move(*strokeStart_);
    // Cleared before the push, so whoever reacts to the history sees no drag under way. The steps
    // have already announced their pixels.
    strokeStart_.reset();
    const int width = IsFont() ? table_->Glyphs[std::size_t(*item_)].RecordWidth : 0;
    Push(name, before, width);
}

}  // namespace pemblor
