#pragma once

// Ctrl-C (SIGINT) and SIGTERM. The handler only records which one came; every loop and every
// wait for script input asks, so the run ends at the next frame boundary, runs the app-quit step
// and exits as shells expect (128 + the signal's number). A second signal ends the process at
// once, for a run that is stuck. SIGPIPE is ignored: a closed output shows as a failed write.

class StopSignal {
public:
    static void install();
    // Whether a stop signal has come.
    [[nodiscard]] static bool received();
    // 130 after SIGINT, 143 after SIGTERM; only meaningful once received().
    [[nodiscard]] static int exitCode();
    // For tests: as if `signalNumber` had come (0 clears it).
    static void set(int signalNumber);
};
