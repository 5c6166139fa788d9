#pragma once

// Hands addresses to the desktop's opener program (xdg-open). The program is started directly
// with the address as its one argument, never through a shell, so nothing in an address can run
// as a command. It is not waited for; finished openers are reaped on later calls and at exit.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class Log;

class XdgOpener {
public:
    // `program` is looked up on PATH.
    explicit XdgOpener(Log& log, std::string program = "xdg-open");
    XdgOpener(const XdgOpener&) = delete;
    XdgOpener& operator=(const XdgOpener&) = delete;
    ~XdgOpener();

    // The started process, or nothing (and an error line) when it could not be started.
    std::optional<pid_t> open(const std::string& address);

private:
    void reapFinished();

    Log& log_;
    std::string program_;
    std::vector<pid_t> children_;
};
