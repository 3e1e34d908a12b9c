#pragma once

#include <QImage>
#include <QWidget>

#include "intake/raster.h"

namespace pemblor {

// A picture box: shows a Raster (or a QImage) at 1:1 in its top-left corner, like the preview
// boxes of the original screens. The box's own size is set by whoever owns it.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    void ShowRaster(const Raster& raster);
    void ShowImage(const QImage& image);
    const QImage& Shown() const { return shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage shown_;
};

}  // namespace pemblor
