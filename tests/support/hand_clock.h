#pragma once

#include <functional>
#include <vector>

#include "windows/frame_clock.h"

namespace pemblor::test {

// A clock the test moves: it remembers the delay asked for and fires when told.
class HandClock : public FrameClock {
  public:
    std::vector<int> Asked;
    bool Pending() const { return bool(elapsed_); }
    void Start(int milliseconds, std::function<void()> elapsed) override {
        Asked.push_back(milliseconds);
        elapsed_ = std::move(elapsed);
    }
    void Stop() override { elapsed_ = nullptr; }
    void Fire() {
        auto elapsed = std::move(elapsed_);
        elapsed_ = nullptr;
        if (elapsed) elapsed();
    }

  private:
    std::function<void()> elapsed_;
};

}  // namespace pemblor::test
