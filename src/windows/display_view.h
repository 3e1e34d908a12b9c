#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "editing/pixel_edits.h"
#include "editing/table_form.h"
#include "platform/dialogs.h"
#include "readback/decoded_table.h"
#include "readback/display_render.h"
#include "windows/display_canvas.h"
#include "windows/display_edit_bar.h"
#include "windows/frame_clock.h"
#include "windows/picture_editor.h"

namespace pemblor {

// "Vista del GLCD": the last table generated, decoded from its bytes, as the display will show
// it: zoomed 1x to 16x (the default fits the window), monochrome tables in one of three LCD
// looks, colour tables in their quantised colours, a font as its glyph sheet, an animation as
// its frames in order; the table's name, size and byte count below. "Editar" turns it into a
// pixel editor of a copy of the table, which "&Guardar" writes as a PNG or as a table.
class DisplayView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int MaxZoom = DisplayCanvas::MaxZoom;

    // The dialogs ask where to open and save and whether to drop unsaved edits; none: Qt's.
    explicit DisplayView(QWidget* parent = nullptr, Dialogs* dialogs = nullptr);
    ~DisplayView() override;

    // Decodes the table text (Windows-1252) and shows it; a text that is not a table is said
    // so in the information line, and the view shows nothing. While the edited copy has
    // unsaved changes the view keeps it and does not follow.
    void ShowTable(const std::string& text);
    // An EEPROM bank as "Crear" wrote it: its pictures in the order of the log, each read at the
    // address its log line gives.
    void ShowBank(const std::string& bankData, const std::string& log);
    // Nothing generated yet.
    void ShowNothing();

    // ---- an animation's frame tables ----
    void SetFrameDelays(std::vector<int> milliseconds);
    void FollowFrame(int index);
    bool ShowsFrames() const { return table_ && table_->Kind == DecodedKind::Frames; }
    int Frame() const { return frame_; }
    bool Playing() const { return playing_; }
    void OnPlayClicked();
    void UseFrameClock(FrameClock& clock) { clock_ = &clock; }

    const std::optional<DecodedTable>& Table() const { return table_; }
    const QImage& ShownImage() const { return canvas_->Image(); }
    int Zoom() const { return canvas_->Zoom(); }
    bool FitsWindow() const { return fit_; }
    LcdLook Look() const { return look_; }
    void SetZoom(int zoom);
    void ZoomIn() { SetZoom(Zoom() + 1); }
    void ZoomOut() { SetZoom(Zoom() - 1); }
    void FitToWindow();

    // ---- the editor (display_view_editing.cpp) ----
    void SetEditing(bool editing);
    bool Editing() const { return editor_.Active() && editBar_->editButton_->isChecked(); }
    PictureEditor& Editor() { return editor_; }
    // The mouse on the canvas, in table pixels, as the canvas reports it.
    void Press(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {});
    void Drag(QPoint pixel, Qt::KeyboardModifiers modifiers = {});
    void Release(QPoint pixel);
    // The keyboard's pixel cursor, and the selection the tools and "Invertir" work inside.
    std::optional<QPoint> CursorPixel() const { return cursor_; }
    std::optional<PixelBox> Selection() const { return selection_; }
    PaintValue BrushValue() const;
    void ResizeCanvas(int width, int height, CanvasAnchor anchor);
    // Keys while editing; true when taken.
    bool EditKey(QKeyEvent* event);

    // ---- files (display_view_files.cpp) ----
    // "Abrir tabla...": any table file into the view, ready to edit (a ".bin" with its log).
    void OnOpenTableClicked();
    bool OpenTableFile(const QString& path);
    void OnSaveClicked();
    // Writes the edited copy (or the table on show) to path: a PNG, or a table in the form of
    // FormBox. False, with the reason told, when nothing was written.
    bool SaveTo(const QString& path);
    // Unsaved edits: "Guardar", "Descartar" or "Cancelar". True when the view may go on.
    bool AskAboutUnsavedEdits();

    // ---- controls ----
    QSpinBox* zoomBox_;        // ZoomBox: the zoom, 1x to 16x
    QPushButton* fitButton_;   // FitButton: "Ajustar", the zoom that fits the window
    QComboBox* lookBox_;       // LookBox: the LCD look of monochrome tables
    QCheckBox* gridCheck_;     // GridCheck: "Cuadrícula"
    QPushButton* playButton_;  // PlayButton: "Reproducir" / "Pausa", an animation's frames
    QCheckBox* sheetCheck_;    // SheetCheck: "Todos los cuadros", the frames side by side
    DisplayEditBar* editBar_;  // EditBar: "Editar", "Abrir tabla...", "&Guardar" and the tools
    QScrollArea* scrollArea_;  // ScrollArea: holds the canvas
    DisplayCanvas* canvas_;    // Canvas: the pixels
    QLabel* infoLabel_;        // InfoLabel: name, size and byte count

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Show(TableReading read, std::string text, std::optional<TableForm> form = {});
    void Redraw();
    int FittingZoom() const;
    void StopPlayback();
    void ShowNextFrame();
    int FrameMilliseconds() const;
    // display_view_editing.cpp
    void ConnectEditing();
    void StartEditor();
    void RedrawEdited();
    void RefreshEditBar();
    void UpdateTitle();
    void Paint(QPoint pixel, PaintValue value, bool filled);
    void PickColour(QPoint pixel);
    void FillForms();

    std::optional<DecodedTable> table_;
    std::string tableText_;           // the text it was read from: its form
    std::optional<TableForm> form_;   // when not told by the text (a bank)
    std::vector<int> delays_;
    int frame_ = 0;
    bool playing_ = false;
    QtFrameClock ownClock_;
    FrameClock* clock_ = &ownClock_;
    LcdLook look_ = LcdLook::Green;
    bool fit_ = true;

    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs* dialogs_;
    PictureEditor editor_;
    std::optional<QPoint> cursor_;
    std::optional<PixelBox> selection_;
    std::optional<QPoint> dragStart_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    bool draggingAdvance_ = false;
    QString openedPath_;
};

}  // namespace pemblor
