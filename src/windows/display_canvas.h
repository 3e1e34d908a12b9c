#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

namespace pemblor {

// The pixels of the display view: the decoded table at zoom 1, drawn zoom x zoom per table
// pixel, with an optional grid between the pixels. While editing it also draws the keyboard's
// pixel cursor, the selection and a glyph's advance, and reports the mouse in table pixels.
class DisplayCanvas : public QWidget {
    Q_OBJECT
  public:
    static constexpr int MaxZoom = 16;

    explicit DisplayCanvas(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    void SetZoom(int zoom);
    void SetGrid(bool grid);
    const QImage& Image() const { return image_; }
    int Zoom() const { return zoom_; }
    bool Grid() const { return grid_; }

    // Editing marks, in table pixels; nothing hides them.
    void SetMarks(std::optional<QPoint> cursor, std::optional<QRect> selection,
                  std::optional<int> advance);
    // The table pixel under a point of the widget (it may lie outside the picture).
    QPoint PixelAt(QPoint position) const;

  signals:
    void Pressed(QPoint pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Dragged(QPoint pixel, Qt::KeyboardModifiers modifiers);
    void Released(QPoint pixel);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Resize();
    QImage image_;
    int zoom_ = 1;
    bool grid_ = false;
    std::optional<QPoint> cursor_;
    std::optional<QRect> selection_;
    std::optional<int> advance_;
    std::optional<QPoint> lastDrag_;
};

}  // namespace pemblor
