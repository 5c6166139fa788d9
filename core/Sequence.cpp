/*
 * Aborts when an exception escapes a sequence; the place reported is this handler, not the throw.
 */
#include "core/Sequence.h"

#include "core/Require.h"

void Sequence::promise_type::unhandled_exception() {
    failRequirement("a timed sequence threw an exception", std::source_location::current());
}
