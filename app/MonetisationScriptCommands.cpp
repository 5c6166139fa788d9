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

std::string labelsOf(const Dialog& dialog) {
    std::string labels;
    for (const DialogButton& button : dialog.buttons) labels += " [" + button.label + "]";
    return labels.empty() ? " none" : labels;
}

Problem answerDialog(HeadlessDialogs& dialogs, const std::string& answer) {
    const Dialog* top = dialogs.top();
    if (!top) return "no dialog is open to answer '" + answer + "'";
    if (answer == "dismiss") {
        (void)dialogs.dismiss();
        return std::nullopt;
    }
    const std::string title = top->title;
    const std::string labels = labelsOf(*top);
    if (!dialogs.press(answer)) {
        return "dialog '" + title + "' has no button '" + answer + "'; its buttons:" + labels;
    }
    return std::nullopt;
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
        return answerDialog(app.dialogs(), args[0]);
    });
    runner.addCommand("ads", 2, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto network = parseAdNetwork(args[0]);
        if (!network)
            return "ads takes admob, plexa, facebook, adcolony or chartboost, not '" + args[0] +
                   "'";
        const auto fill = parseAdFill(args[1]);
        if (!fill) return "ads " + args[0] + " takes ready or empty, not '" + args[1] + "'";
        app.ads().setFill(*network, *fill);
        return std::nullopt;
    });
    runner.addCommand("ad-finish", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        const auto outcome = parseAdOutcome(args[0]);
        if (!outcome) return "ad-finish takes finished, skipped or failed, not '" + args[0] + "'";
        if (!app.ads().finishShownAd(*outcome)) return "ad-finish: no ad is showing";
        return std::nullopt;
    });
    runner.addCommand("network", 1, [&app](const ScriptRunner::Args& args) -> Problem {
        if (args[0] != "on" && args[0] != "off")
            return "network takes on or off, not '" + args[0] + "'";
        app.system().setNetworkReachable(args[0] == "on");
        return std::nullopt;
    });
}
