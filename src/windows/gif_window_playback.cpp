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
    workingBox_->ShowRaster(Playback.Screen());
    host_.FrameShown(Playback.Current());
    clock_->Start(Playback.CurrentMilliseconds(), [this] { ShowNextFrame(); });
}

void GifWindow::ShowNextFrame() {
    if (!playing_) return;
    Playback.Advance();
    workingBox_->ShowRaster(Playback.Screen());
    host_.FrameShown(Playback.Current());
    clock_->Start(Playback.CurrentMilliseconds(), [this] { ShowNextFrame(); });
}

void GifWindow::StopPlayback() {
    if (!playing_) return;
    clock_->Stop();
    playing_ = false;
    playButton_->setText(QStringLiteral("Reproducir"));
}

}  // namespace pemblor
