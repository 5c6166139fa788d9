#pragma once

// Game time. Frame durations are whole nanoseconds and every total is a sum of them, so a
// headless run with a fixed frame duration gives the same times on every run. Scaled time is
// real time multiplied by the global time scale (1 normally, smaller for pause and slow motion).

#include <cstdint>

class Time {
public:
    static constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

    [[nodiscard]] float timeScale() const { return timeScale_; }
    // Takes effect from the next frame on; negative scales count as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Scaled and unscaled length of the current frame, in seconds.
    [[nodiscard]] float deltaTime() const { return toSeconds(scaledDeltaNanos_); }
    [[nodiscard]] float unscaledDeltaTime() const { return toSeconds(unscaledDeltaNanos_); }
    // Scaled frame length smoothed over recent frames, to keep displays from jittering.
    [[nodiscard]] float smoothDeltaTime() const { return static_cast<float>(smoothDelta_); }

    [[nodiscard]] double time() const { return toSecondsPrecise(scaledNanos_); }
    [[nodiscard]] double unscaledTime() const { return toSecondsPrecise(unscaledNanos_); }
    [[nodiscard]] std::int64_t scaledNanos() const { return scaledNanos_; }
    [[nodiscard]] std::int64_t scaledDeltaNanos() const { return scaledDeltaNanos_; }
    [[nodiscard]] std::int64_t unscaledNanos() const { return unscaledNanos_; }
    [[nodiscard]] std::int64_t frameCount() const { return frameCount_; }

    // Starts the next frame, which covers `unscaledNanos` of real time.
    void advance(std::int64_t unscaledNanos);

private:
    static float toSeconds(std::int64_t nanos) {
        return static_cast<float>(toSecondsPrecise(nanos));
    }
    static double toSecondsPrecise(std::int64_t nanos) {
        return static_cast<double>(nanos) / kNanosPerSecond;
    }

    float timeScale_ = 1.0f;
    std::int64_t scaledDeltaNanos_ = 0;
    std::int64_t unscaledDeltaNanos_ = 0;
    std::int64_t scaledNanos_ = 0;
    std::int64_t unscaledNanos_ = 0;
    std::int64_t frameCount_ = 0;
    double smoothDelta_ = 0.0;
};
