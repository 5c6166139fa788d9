#pragma once

// Runs scenario scripts: one command a line, '#' starts a comment. The first unknown command, bad
// argument, missing object or line over 64 KiB ends the run with a message naming the line (exit
// code 2). A run that reaches the end of the script, its `quit` or a stop signal ends with the
// app-quit step (exit code 0; the caller turns a stop signal into its own exit code). Every echo
// of the script's input is made printable and cut (ScriptEcho).

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GameApp;

class ScriptRunner {
public:
    using Args = std::vector<std::string>;
    // Returns what was wrong, or nothing when the command worked.
    using Command = std::function<std::optional<std::string>(const Args& args)>;

    static constexpr int kBadScript = 2;
    // What a shell reports for a run that SIGPIPE ended.
    static constexpr int kOutputClosed = 141;
    // An arity meaning: one argument, the rest of the line after the command name with its outer
    // blanks trimmed (for arguments that hold spaces, such as a button label).
    static constexpr std::size_t kRestOfLine = static_cast<std::size_t>(-1);
    // A longer line is an error rather than a line read into memory whatever its length.
    static constexpr std::size_t kLongestLine = 64 * 1024;

    explicit ScriptRunner(GameApp& app) : app_(app) {}

    // `arity` is the exact number of arguments the command takes, or kRestOfLine.
    void addCommand(std::string name, std::size_t arity, Command command);
    // Ends the run after the current command (the `quit` command).
    void stop() { stopped_ = true; }
    // Ends the run, through the app-quit step and with kOutputClosed, after a command whose
    // answer `out` could not take (its reader went away).
    void watchOutput(std::ostream& out) { output_ = &out; }

    [[nodiscard]] int run(std::istream& script, std::ostream& errors);

private:
    struct Entry {
        std::size_t arity;
        Command command;
    };

    GameApp& app_;
    std::map<std::string, Entry, std::less<>> commands_;
    bool stopped_ = false;
    std::ostream* output_ = nullptr;
};
