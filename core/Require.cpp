/*
 * Ends the process after printing the failed requirement and its place.
 */
#include "core/Require.h"

#include <cstdio>
#include <cstdlib>

void failRequirement(std::string_view message, std::source_location where) {
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "fatal: %.*s (%s:%u)\n", static_cast<int>(message.size()), message.data(),
                 where.file_name(), static_cast<unsigned>(where.line()));
    std::abort();
}
