#include "core/ui/Button.h"

void Button::press() const {
    // Copy first: an operation may rebind this button or load a scene that destroys it.
    const std::vector<Operation> operations = operations_;
    for (const Operation& operation : operations) operation();
}
