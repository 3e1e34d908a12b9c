#pragma once

#include <QTimer>
#include <functional>

namespace pemblor {

// What tells a playing animation that a frame's delay is over: a single-shot timer in the
// window, a clock the test moves by hand, so playback is tested without waiting.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Calls elapsed once, milliseconds from now; a new Start replaces the one pending.
    virtual void Start(int milliseconds, std::function<void()> elapsed) = 0;
    virtual void Stop() = 0;
};

class QtFrameClock : public FrameClock {
  public:
    QtFrameClock() {
        timer_.setSingleShot(true);
        // Coarse timers may fire up to 5 % late, which a long animation would add up.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (elapsed_) elapsed_();
        });
    }
    void Start(int milliseconds, std::function<void()> elapsed) override {
        elapsed_ = std::move(elapsed);
        timer_.start(milliseconds);
    }
    void Stop() override { timer_.stop(); }

  private:
    QTimer timer_;
    std::function<void()> elapsed_;
};

}  // namespace pemblor
