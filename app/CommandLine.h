/*
 * Turns the program's arguments into either a filled Options or one error message, and supplies
 * the help text.
 */
#pragma once

#include <string>
#include <variant>

#include "app/Options.h"

struct CommandLineError {
    std::string message;
};

// Parses the arguments after the program name.
[[nodiscard]] std::variant<Options, CommandLineError> parseCommandLine(int argc,
                                                                       const char* const* argv);

[[nodiscard]] std::string usageText();
