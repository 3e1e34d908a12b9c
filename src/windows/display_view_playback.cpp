#include "windows/display_view.h"

namespace pemblor {

// An animation's frame tables one at a time, as the display shows them in turn: at the GIF's
// delays, or following the animated-GIF window's own playback.

void DisplayView::SetFrameDelays(std::vector<int> milliseconds) {
    delays_ = std::move(milliseconds);
}

int DisplayView::FrameMilliseconds() const {
    const std::size_t k = std::size_t(frame_);
    return k < delays_.size() && delays_[k] > 0 ? delays_[k] : 100;
}

void DisplayView::FollowFrame(int index) {
    if (!ShowsFrames() || sheetCheck_->isChecked()) return;
    if (index < 0 || std::size_t(index) >= table_->Pictures.size()) return;
    // The GIF window's clock leads; a second clock here would drift from it.
    StopPlayback();
    frame_ = index;
    Redraw();
}

void DisplayView::OnPlayClicked() {
    if (playing_) {
        StopPlayback();  // the frame on show stays
        return;
    }
    if (!ShowsFrames() || sheetCheck_->isChecked() || table_->Pictures.size() < 2) return;
    playing_ = true;
    playButton_->setText(QStringLiteral("Pausa"));
    clock_->Start(FrameMilliseconds(), [this] { ShowNextFrame(); });
}

void DisplayView::ShowNextFrame() {
    if (!playing_ || !ShowsFrames()) return;
    frame_ = (frame_ + 1) % int(table_->Pictures.size());
    Redraw();
    clock_->Start(FrameMilliseconds(), [this] { ShowNextFrame(); });
}

void DisplayView::StopPlayback() {
    if (!playing_) return;
    clock_->Stop();
    playing_ = false;
    playButton_->setText(QStringLiteral("Reproducir"));
}

}  // namespace pemblor
