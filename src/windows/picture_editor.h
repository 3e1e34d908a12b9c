#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <optional>

#include "editing/picture_patch.h"
#include "editing/pixel_edits.h"
#include "editing/table_form.h"
#include "readback/decoded_table.h"

namespace pemblor {

// The edited copy of a table in "Vista del GLCD" and its undo history (without limit). One item
// is edited at a time: the picture, the frame or bank picture on show, or one glyph. The table
// the main window made, and the file it came from, are never touched.
class PictureEditor : public QObject {
    Q_OBJECT
  public:
    explicit PictureEditor(QObject* parent = nullptr);

    // A new copy to edit; the history starts empty and the copy unchanged.
    void Start(DecodedTable table, TableForm form);
    void Stop();
    bool Active() const { return table_.has_value(); }
    const DecodedTable& Table() const { return *table_; }
    const TableForm& Form() const { return form_; }
    bool IsFont() const { return Active() && table_->Kind == DecodedKind::Font; }
    int ItemCount() const;

    // The item being edited: a picture (from 0), or a glyph of a font (none: the glyph sheet).
    std::optional<int> Item() const { return item_; }
    void SelectItem(std::optional<int> item);
    // The item as the tools see it: a picture, a glyph as a monochrome picture.
    DecodedPicture Current() const;
    int Advance() const;  // the glyph's advance (fonts only)

    // One edit of the current item, undone as a whole. `name` is what the undo history shows.
    void Apply(const QString& name, const std::function<void(DecodedPicture&)>& edit);
    void SetAdvance(int advance);

    // A drag: every step drawn at once, and the whole drag one step in the history.
    void BeginStroke();
    void StrokeStep(const std::function<void(DecodedPicture&)>& edit);
    // A line or box being dragged: drawn afresh on the picture as the drag began.
    void StrokeFromStart(const std::function<void(DecodedPicture&)>& edit);
    void EndStroke(const QString& name);
    bool InStroke() const { return strokeStart_.has_value(); }

    QUndoStack& History() { return history_; }
    bool Modified() const { return !history_.isClean(); }
    void MarkSaved() { history_.setClean(); }
    // The canvas was resized on purpose: the height is the picture's true one from now on.
    bool HeightGiven() const { return heightGiven_; }

    // For the undo commands.
    void Store(int item, const PicturePatch& patch, bool after);

  signals:
    void Changed();

  private:
    void Put(int item, const DecodedPicture& picture, int recordWidth);
    void Push(const QString& name, const DecodedPicture& before, int widthBefore);

    std::optional<DecodedTable> table_;
    TableForm form_;
    std::optional<int> item_;
    std::optional<DecodedPicture> strokeStart_;
    QUndoStack history_;
    bool heightGiven_ = false;
};

}  // namespace pemblor
