/*
 * Starts one child process per address and keeps its pid, so that finished children can be
 * collected without blocking at the next open and in the destructor.
 */
#include "platform/XdgOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <utility>

#include "core/Log.h"

extern char** environ;

XdgOpener::XdgOpener(Log& log, std::string program) : log_(log), program_(std::move(program)) {}

XdgOpener::~XdgOpener() { reapFinished(); }

std::optional<pid_t> XdgOpener::open(const std::string& address) {
    reapFinished();
    // The argument array needs writable char pointers, so local copies stand in for the const
    // strings until the spawn call returns.
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number directly, so the message is built from that and not
    // from errno.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log_.error("cannot start " + program_ + " to open " + address + ": " +
                   std::strerror(error));
        return std::nullopt;
    }
    children_.push_back(child);
    return child;
}

void XdgOpener::reapFinished() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        // Gone already (someone else waited for it) counts as reaped too.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}
