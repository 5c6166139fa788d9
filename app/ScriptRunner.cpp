#include "app/ScriptRunner.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "app/GameApp.h"

namespace {

ScriptRunner::Args splitWords(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    ScriptRunner::Args result;
    for (std::string word; words >> word;) result.push_back(word);
    return result;
}

}  // namespace

void ScriptRunner::addCommand(std::string name, std::size_t arity, Command command) {
    commands_.insert_or_assign(std::move(name), Entry{arity, std::move(command)});
}

int ScriptRunner::run(std::istream& script, std::ostream& errors) {
    int lineNumber = 0;
    for (std::string line; !stopped_ && std::getline(script, line);) {
        ++lineNumber;
        ScriptRunner::Args words = splitWords(line);
        if (words.empty()) continue;
        const std::string name = words.front();
        words.erase(words.begin());

        const auto fail = [&](const std::string& problem) {
            errors << "script line " << lineNumber << ": " << problem << "\n";
            return kBadScript;
        };
        const auto found = commands_.find(name);
        if (found == commands_.end()) return fail("unknown command '" + name + "'");
        if (words.size() != found->second.arity) {
            return fail("'" + name + "' takes " + std::to_string(found->second.arity) +
                        " argument(s), got " + std::to_string(words.size()));
        }
        if (auto problem = found->second.command(words)) return fail(*problem);
    }
    app_.quit();
    return 0;
}
