#include "core/Sequence.h"

#include "core/Require.h"
#include "core/SequenceScheduler.h"

void Sequence::promise_type::return_void() { scheduler->finish(*slot); }

void Sequence::promise_type::unhandled_exception() {
    failRequirement("a timed sequence threw an exception", std::source_location::current());
}
