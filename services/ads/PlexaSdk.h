#pragma once

// The Plexa ads network as the game uses it: initialise with a game id, ask whether a placement
// is ready, fetch a placement's content and show it. A shown ad reports how it ended through the
// finish callback, on the main loop.

#include <functional>
#include <memory>
#include <string>

enum class PlexaShowResult { Failed = 0, Skipped = 1, Finished = 2 };

enum class PlexaContentKind { ShowAd, Other };

class PlexaPlacementContent {
public:
    using FinishCallback = std::function<void(PlexaShowResult)>;

    virtual ~PlexaPlacementContent() = default;
    [[nodiscard]] virtual PlexaContentKind kind() const = 0;
    // Shows the ad; `finished` (may be empty) hears how it ended.
    virtual void show(FinishCallback finished) = 0;
};

class PlexaSdk {
public:
    virtual ~PlexaSdk() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    [[nodiscard]] virtual bool isReady(const std::string& placement) const = 0;
    // nullptr when the placement has no content.
    [[nodiscard]] virtual std::shared_ptr<PlexaPlacementContent> placementContent(
        const std::string& placement) = 0;
};
