/*
 * Builds a screen for trying out the ad manager by hand. The DemoScript is created first, then
 * given the two labels, and a table of its member functions is turned into buttons, so another
 * operation needs just one more row in that table.
 */
#include "scenes/AdsTestScene.h"

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/ui/Canvas.h"
#include "core/ui/TextLabel.h"
#include "core/ui/UiBuilder.h"
#include "monetisation/DemoScript.h"
#include "scenes/AdsManagerObject.h"

namespace {

constexpr glm::vec2 kButtonSize{360.0f, 70.0f};
constexpr glm::vec2 kLabelSize{640.0f, 60.0f};

UiRect labelAt(float y) { return {{0.5f, 1.0f}, {0.0f, y}, kLabelSize}; }

// Buttons in two columns under the labels, filled row by row.
UiRect buttonAt(int slot) {
    // Even slots go left, odd ones right, and the integer division gives the row: slot 5 is in row
    // 2, at x = 200 and y = 60 - 190 = -130.
    const float x = slot % 2 == 0 ? -200.0f : 200.0f;
    const float y = 60.0f - 95.0f * static_cast<float>(slot / 2);
    return {{0.5f, 0.5f}, {x, y}, kButtonSize};
}

}  // namespace

void buildAdsTestScene(Engine& engine, const GameContent& content) {
    createAdsManager(engine, content.buildSettings);

    GameObject& canvas = engine.createObject("canvas");
    canvas.add<Canvas>();
    auto& screen = engine.createObject("demoScript").add<DemoScript>();
    screen.demoReward = addLabel(engine, canvas, "demoReward", labelAt(-60.0f), "Rewarded = 0");
    screen.text = addLabel(engine, canvas, "text", labelAt(-130.0f), "Recorded Logs: 0");

    const struct {
        const char* name;
        const char* caption;
        void (DemoScript::*operation)();
    } buttons[] = {
        {"recordLogs", "Record Logs", &DemoScript::recordLogs},
        {"showAd", "Interstitial", &DemoScript::showAd},
        {"showBannerAd", "Privacy Policy", &DemoScript::showBannerAd},
        {"crosspromotionButton", "Cross Promotion", &DemoScript::crosspromotionButton},
        {"showRewardedVideoAd", "Rewarded Video", &DemoScript::showRewardedVideoAd},
        {"rateUs", "Rate Us", &DemoScript::rateUs},
        {"moreApps", "More Apps", &DemoScript::moreApps},
    };
    int slot = 0;
    for (const auto& [name, caption, operation] : buttons) {
        // The operation is captured by value because the table ends with this function. The script
        // is captured by reference, so it must exist for as long as its buttons can be pressed.
        addButton(engine, canvas, name, buttonAt(slot++), caption,
                  [&screen, operation] { (screen.*operation)(); });
    }
}
