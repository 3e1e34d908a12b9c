#include "windows/gif_window.h"

namespace pemblor {

void GifWindow::OnPlayClicked() {
    if (playing_) {
        // Paused: the frame on show stays.
        StopPlayback();
        return;
    }
    if (Playback.FrameCount() < 2) return;
    playing_ = true;
    playButton_->setText(QStringLiteral("Pausa"));
    workingBox_->resize(Playback.Screen().Width(), Playback.Screen().Height());
    ShowPlaybackFrame();
}

void GifWindow::ShowNextFrame() {
    if (!playing_) return;
    Playback.Advance();
    ShowPlaybackFrame();
}

void GifWindow::ShowPlaybackFrame() {
    workingBox_->ShowRaster(Playback.Screen());
    // A screen reader hears which frame is on show, counted from 1 as `show --index` counts.
    workingBox_->setAccessibleDescription(
        QStringLiteral("Cuadro %1 de %2").arg(Playback.Current() + 1).arg(Playback.FrameCount()));
    host_.FrameShown(Playback.Current());
    clock_->Start(Playback.CurrentMilliseconds(), [this] { ShowNextFrame(); });
}

void GifWindow::StopPlayback() {
    if (!playing_) return;
    clock_->Stop();
    playing_ = false;
    playButton_->setText(QStringLiteral("Reproducir"));
    workingBox_->setAccessibleDescription(QString());
}

}  // namespace pemblor
