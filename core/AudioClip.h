#pragma once

// A reference to a sound the platform knows by name (its clip library is set up by the app).
// An empty name refers to no clip: playing it does nothing.

#include <string>

struct AudioClip {
    std::string name;

    [[nodiscard]] bool empty() const { return name.empty(); }
    bool operator==(const AudioClip&) const = default;
};
