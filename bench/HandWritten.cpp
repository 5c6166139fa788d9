/*
 * Implements the hand-written counter behind the HandWritten interface, handed out only through
 * the factory.
 */
#include "bench/HandWritten.h"

namespace {

class HandWrittenCounter final : public HandWritten {
public:
    void step(float delta) override {
        ++frames_;
        countdown_ -= delta;
        if (countdown_ <= 0.0f) {
            ++ticks_;
            // Restarts in full without carrying the overshoot, so a step ticks at most once, even
            // one of 0.0167 s.
            countdown_ = 0.01f;
        }
    }
    [[nodiscard]] std::int64_t ticks() const override { return ticks_; }

private:
    std::int64_t frames_ = 0;
    std::int64_t ticks_ = 0;
    float countdown_ = 0.01f;
};

}  // namespace

std::unique_ptr<HandWritten> HandWritten::counter() {
    return std::make_unique<HandWrittenCounter>();
}
