/*
 * Joins nested places into error lines.
 */
#include "core/ContentPlace.h"

ContentPlace ContentPlace::within(std::string_view part) const {
    // Colon before the first part, then commas.
    return {text_ + (hasParts_ ? ", " : ": ") + std::string(part), true};
}

std::string ContentPlace::line(std::string_view problem) const {
    return text_ + ": " + std::string(problem);
}
