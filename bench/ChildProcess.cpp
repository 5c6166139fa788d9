#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string_view>

extern char** environ;

namespace {

// The high-water mark of the process's own memory (VmHWM), in KiB; 0 when it cannot be read.
long peakResidentKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    constexpr std::string_view kField = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(kField)) return std::stol(line.substr(kField.size()));
    }
    return 0;
}

// Waits for the child's end. Linux counts into a process's maximum resident size (what wait4
// reports) the peak of the memory it was started from, and a child of posix_spawn starts from
// ours: that figure is never below this program's own peak. So the child is watched with ptrace
// and its own memory's peak is read when it is about to exit, its memory still there.
ChildRun awaitEnd(pid_t child) {
    const bool watched = ptrace(PTRACE_SEIZE, child, nullptr, PTRACE_O_TRACEEXIT) == 0;
    ChildRun run;
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, 0) != child) return {};
        if (WIFEXITED(status)) {
            run.exitCode = WEXITSTATUS(status);
            return run;
        }
        if (WIFSIGNALED(status)) return {};
        if (!watched || !WIFSTOPPED(status)) continue;
        int passOn = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            run.peakKiB = peakResidentKiB(child);
        } else if (status >> 16 == PTRACE_EVENT_STOP) {
            // Stopped by a signal as a whole (SIGSTOP): it stays stopped until told otherwise.
            ptrace(PTRACE_LISTEN, child, nullptr, nullptr);
            continue;
        } else {
            passOn = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, child, nullptr, passOn);
    }
}

}  // namespace

ChildRun runChild(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment, bool quiet) {
    std::vector<std::string> words = arguments;
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        const bool replaced = std::ranges::any_of(environment, [&](const std::string& set) {
            return set.substr(0, set.find('=')) == name;
        });
        if (!replaced) variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    return awaitEnd(child);
}
