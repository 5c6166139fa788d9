/*
 * Registers script commands for dialogs, ads and the network. Printing reads the open dialogs
 * directly, while the others wrap their arguments in a FrameAction, hand it to app.act and return
 * its answer as the command's own. The handlers hold references, so app and out must outlive the
 * commands.
 */
#include "app/MonetisationScriptCommands.h"

#include <ostream>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"

namespace {

using Problem = std::optional<std::string>;

// dialog: <title> | <message> | [Ok] [Terms and Conditions]
void printDialog(std::ostream& out, const Dialog& dialog) {
    out << "dialog: " << dialog.title << " | " << dialog.message << " |";
    for (const DialogButton& button : dialog.buttons) out << " [" << button.label << "]";
    out << "\n";
}

}  // namespace

void addMonetisationScriptCommands(ScriptRunner& runner, GameApp& app, std::ostream& out) {
    runner.addCommand("print-dialog", 0, [&app, &out](const ScriptRunner::Args&) -> Problem {
        const auto& open = app.dialogs().openDialogs();
        if (open.empty()) out << "dialogs: none\n";
        for (const Dialog& dialog : open) printDialog(out, dialog);
        return std::nullopt;
    });
    runner.addCommand("dialog", ScriptRunner::kRestOfLine, [&app](const ScriptRunner::Args& args) {
        using Kind = FrameAction::Kind;
        // The dismissal needs an open dialog and then wins over a button with the same label. With
        // none open, the word goes on to act as an ordinary answer.
        if (args[0] == "dismiss" && app.dialogs().top())
            return app.act({Kind::DismissDialog, "", ""});
        return app.act({Kind::AnswerDialog, args[0], ""});
    });
    runner.addCommand("ads", 2, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::SetAdFill, args[0], args[1]});
    });
    runner.addCommand("ad-finish", 1, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::FinishAd, args[0], ""});
    });
    runner.addCommand("network", 1, [&app](const ScriptRunner::Args& args) {
        return app.act({FrameAction::Kind::SetNetwork, args[0], ""});
    });
}
