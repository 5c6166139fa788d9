/*
 * Reads a script line by line, cuts comments, splits off the command name and calls the handler
 * registered under it with the remaining words. Commands must be added before run(), which looks
 * them up as it goes. A bad line returns from run() without quitting the app, while the end of the
 * script and a closed output both go through app_.quit().
 */
#include "app/ScriptRunner.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptEcho.h"

namespace {

constexpr const char* kBlanks = " \t\r";

enum class LineRead { Line, End, TooLong };

// std::getline would grow the line without bound; a script line has no business being longer.
LineRead readLine(std::istream& script, std::string& line) {
    line.clear();
    std::streambuf& input = *script.rdbuf();
    for (auto c = input.sbumpc(); c != std::streambuf::traits_type::eof(); c = input.sbumpc()) {
        if (c == '\n') return LineRead::Line;
        // The newline is tested first, so a line of exactly kLongestLine characters still passes;
        // one more character makes it too long.
        if (line.size() == ScriptRunner::kLongestLine) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts as a line; End means nothing was left to read.
    return line.empty() ? LineRead::End : LineRead::Line;
}

std::string withoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

ScriptRunner::Args splitWords(const std::string& line) {
    std::istringstream words(withoutComment(line));
    ScriptRunner::Args result;
    for (std::string word; words >> word;) result.push_back(word);
    return result;
}

// What follows the first word, outer blanks trimmed; empty when nothing does.
std::string restOfLine(const std::string& line) {
    const std::string text = withoutComment(line);
    // With `press  Play again # x`, the name ends at 5, the argument starts at 7 and its last
    // character is at 16, giving the ten characters `Play again`. If no argument follows, the
    // searches yield npos and the result is empty.
    const auto nameStart = text.find_first_not_of(kBlanks);
    const auto nameEnd = text.find_first_of(kBlanks, nameStart);
    const auto first = text.find_first_not_of(kBlanks, nameEnd);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void ScriptRunner::addCommand(std::string name, std::size_t arity, Command command) {
    // Adding a name again replaces the earlier command.
    commands_.insert_or_assign(std::move(name), Entry{arity, std::move(command)});
}

int ScriptRunner::run(std::istream& script, std::ostream& errors) {
    int lineNumber = 0;
    std::string line;
    while (!stopped_ && !app_.quitRequested()) {
        const LineRead read = readLine(script, line);
        if (read == LineRead::End) break;
        // Blank and comment lines count too, so the number in an error matches the script's own.
        ++lineNumber;
        const auto fail = [&](const std::string& problem) {
            // The problem quotes the script's input, which may hold anything.
            errors << "script line " << lineNumber << ": " << echoed(problem) << "\n";
            return kBadScript;
        };
        if (read == LineRead::TooLong) {
            return fail("longer than " + std::to_string(kLongestLine) + " characters");
        }
        ScriptRunner::Args words = splitWords(line);
        if (words.empty()) continue;
        const std::string name = words.front();
        words.erase(words.begin());

        const auto found = commands_.find(name);
        if (found == commands_.end()) return fail("unknown command '" + name + "'");
        if (found->second.arity == kRestOfLine) {
            const std::string argument = restOfLine(line);
            if (argument.empty()) return fail("'" + name + "' needs an argument");
            words = {argument};
        } else if (words.size() != found->second.arity) {
            return fail("'" + name + "' takes " + std::to_string(found->second.arity) +
                        " argument(s), got " + std::to_string(words.size()));
        }
        // The command's own problem is reported before the output is looked at, so it decides the
        // exit code when both went wrong.
        if (auto problem = found->second.command(words)) return fail(*problem);
        if (output_ && !*output_) {
            app_.quit();
            return kOutputClosed;
        }
    }
    app_.quit();
    return 0;
}
