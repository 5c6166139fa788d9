/*
 * Turns the app's screenshot result into a success flag: no request counts as success, and a
 * failure prints the path and the reason.
 */
#include "app/RequestedScreenshot.h"

#include <optional>
#include <ostream>
#include <string>

#include "app/GameApp.h"
#include "app/Options.h"

bool writeRequestedScreenshot(GameApp& app, const Options& options, std::ostream& errors) {
    if (!options.screenshot) return true;
    const std::optional<std::string> failed = app.screenshot(*options.screenshot);
    if (!failed) return true;
    errors << "bullet-guard: cannot write the screenshot " << *options.screenshot << ": " << *failed
           << "\n";
    return false;
}
