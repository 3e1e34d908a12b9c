#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>
#include <optional>
#include <string>

#include "readback/decoded_table.h"
#include "readback/display_render.h"
#include "windows/frame_clock.h"

namespace pemblor {

// The pixels of the display view: the decoded table at zoom 1, drawn zoom x zoom per table
// pixel, with an optional grid between the pixels.
class DisplayCanvas : public QWidget {
    Q_OBJECT
  public:
    explicit DisplayCanvas(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    void SetZoom(int zoom);
    void SetGrid(bool grid);
    const QImage& Image() const { return image_; }
    int Zoom() const { return zoom_; }
    bool Grid() const { return grid_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Resize();
    QImage image_;
    int zoom_ = 1;
    bool grid_ = false;
};

// "Vista del GLCD": the last table generated, decoded from its bytes, as the display will show
// it: zoomed 1x to 16x (the default fits the window), monochrome tables in one of three LCD
// looks, colour tables in their quantised colours, a font as its glyph sheet, an animation as
// its frames in order; the table's name, size and byte count below.
class DisplayView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int MaxZoom = 16;

    explicit DisplayView(QWidget* parent = nullptr);

    // Decodes the table text (Windows-1252) and shows it; a text that is not a table is said
    // so in the information line, and the view shows nothing.
    void ShowTable(const std::string& text);
    // An EEPROM bank as "Crear" wrote it: its pictures in the order of the log, each read at the
    // address its log line gives.
    void ShowBank(const std::string& bankData, const std::string& log);
    // Nothing generated yet.
    void ShowNothing();

    // ---- an animation's frame tables ----
    // Shown one at a time, as the display shows them in turn, or all at once on a sheet.
    // How long each frame of the table on show stays, in milliseconds (the GIF's delays);
    // without them every frame stays a tenth of a second.
    void SetFrameDelays(std::vector<int> milliseconds);
    // The frame (from 0) the animated-GIF window's playback shows: the view follows it.
    void FollowFrame(int index);
    bool ShowsFrames() const { return table_ && table_->Kind == DecodedKind::Frames; }
    int Frame() const { return frame_; }
    bool Playing() const { return playing_; }
    void OnPlayClicked();
    // Tests drive playback with a clock of their own.
    void UseFrameClock(FrameClock& clock) { clock_ = &clock; }

    const std::optional<DecodedTable>& Table() const { return table_; }
    // What the view shows at zoom 1, before the zoom and the grid.
    const QImage& ShownImage() const { return canvas_->Image(); }
    int Zoom() const { return canvas_->Zoom(); }
    bool FitsWindow() const { return fit_; }
    LcdLook Look() const { return look_; }
    void SetZoom(int zoom);
    void ZoomIn() { SetZoom(Zoom() + 1); }
    void ZoomOut() { SetZoom(Zoom() - 1); }
    void FitToWindow();

    // ---- controls ----
    QSpinBox* zoomBox_;        // ZoomBox: the zoom, 1x to 16x
    QPushButton* fitButton_;   // FitButton: "Ajustar", the zoom that fits the window
    QComboBox* lookBox_;       // LookBox: the LCD look of monochrome tables
    QCheckBox* gridCheck_;     // GridCheck: "Cuadrícula"
    QPushButton* playButton_;  // PlayButton: "Reproducir" / "Pausa", an animation's frames
    QCheckBox* sheetCheck_;    // SheetCheck: "Todos los cuadros", the frames side by side
    QScrollArea* scrollArea_;  // ScrollArea: holds the canvas
    DisplayCanvas* canvas_;    // Canvas: the pixels
    QLabel* infoLabel_;        // InfoLabel: name, size and byte count

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(TableReading read);
    void Redraw();
    int FittingZoom() const;
    void StopPlayback();
    void ShowNextFrame();
    int FrameMilliseconds() const;

    std::optional<DecodedTable> table_;
    std::vector<int> delays_;
    int frame_ = 0;
    bool playing_ = false;
    QtFrameClock ownClock_;
    FrameClock* clock_ = &ownClock_;
    LcdLook look_ = LcdLook::Green;
    bool fit_ = true;
};

}  // namespace pemblor
