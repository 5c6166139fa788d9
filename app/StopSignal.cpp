#include "app/StopSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signalNumber) { stopSignal = signalNumber; }

}  // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocked read returns, so a wait for input sees the signal at once.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A reader of the output going away is a failed write, which the script runner sees and
    // ends the run on through its quit step, rather than a death without one.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool StopSignal::received() { return stopSignal != 0; }

int StopSignal::exitCode() { return 128 + stopSignal; }

void StopSignal::set(int signalNumber) { stopSignal = signalNumber; }
