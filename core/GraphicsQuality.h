#pragma once

// The graphics quality level the game runs at: an index into kQualityLevels. The engine keeps it
// across scene loads until it is set again; the window reads it every frame and applies what
// changed, all at once.

#include <cstddef>

#include "core/QualityLevel.h"
#include "core/Require.h"

class GraphicsQuality {
public:
    static constexpr int kDefaultLevel = 4;

    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] const QualityLevel& settings() const {
        return kQualityLevels[static_cast<std::size_t>(level_)];
    }
    void setLevel(int level) {
        require(level >= 0 && level < static_cast<int>(kQualityLevels.size()),
                "no such graphics quality level");
        level_ = level;
    }

private:
    int level_ = kDefaultLevel;
};
