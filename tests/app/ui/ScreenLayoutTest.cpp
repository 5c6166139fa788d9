// Every screen a player meets, laid out in a desktop window, a phone's shape and an old
// monitor's: no two controls a press can reach overlap, the stick and the Roll button included,
// and the store's character stands clear of the store's words and arrows.

#include <algorithm>
#include <string>
#include <vector>

#include "combat/Shooting.h"
#include "core/ui/Button.h"
#include "core/ui/ButtonImage.h"
#include "platform/render/SceneView.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/TouchControls.h"
#include "tests/shipped/MenuFixture.h"

namespace {

constexpr glm::vec2 kWindows[] = {{1280.0f, 720.0f}, {1280.0f, 590.0f}, {1024.0f, 768.0f}};

struct Control {
    std::string name;
    PixelBox box;
};

bool overlap(const PixelBox& a, const PixelBox& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.min + a.size, b.min + b.size);
    return high.x > low.x && high.y > low.y;
}

// Whether a panel drawn after item `i` covers its middle: what lies under a dialog is out of sight.
bool underAPanel(const std::vector<UiItem>& items, std::size_t i) {
    const glm::vec2 middle = items[i].box.centre();
    for (std::size_t j = i + 1; j < items.size(); ++j) {
        if (dynamic_cast<const ButtonImage*>(items[j].widget) && items[j].box.contains(middle) &&
            !items[j].widget->gameObject().get<Button>())
            return true;
    }
    return false;
}

// The drawn buttons in sight, and the touch controls when they show.
std::vector<Control> pressable(const Engine& engine, glm::vec2 window) {
    std::vector<UiItem> items = layOutCanvases(engine, window);
    TouchControls touch;
    touch.layOut(items, window);
    std::erase_if(items, [&touch](const UiItem& item) { return touch.replaces(item); });
    std::vector<Control> controls;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* button = dynamic_cast<const Button*>(items[i].widget);
        if (button && button->drawn && !underAPanel(items, i))
            controls.push_back({button->gameObject().path(), items[i].box});
    }
    if (touch.shown()) {
        controls.push_back({"stick", touch.stickBox()});
        controls.push_back({"Roll", touch.rollBox()});
    }
    return controls;
}

}  // namespace

class ScreenLayoutTest : public MenuFixture {
protected:
    // Checks the screen as it stands now, at every window shape.
    void check(const std::string& screen) {
        for (const glm::vec2 window : kWindows) {
            const std::vector<Control> controls = pressable(*engine, window);
            EXPECT_FALSE(controls.empty()) << screen << " has nothing to press";
            for (std::size_t i = 0; i < controls.size(); ++i) {
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(overlap(controls[i].box, controls[j].box))
                        << screen << " at " << window.x << "x" << window.y << ": "
                        << controls[i].name << " overlaps " << controls[j].name;
                }
            }
        }
    }
    // A press, and the frame that shows what it opened.
    void tap(const std::string& name) {
        press(name);
        frames(1);
    }
};

TEST_F(ScreenLayoutTest, NoTwoControlsOverlapOnAnyMenuScreen) {
    launch();
    check("main menu");
    tap("settingButton");
    check("settings");
    tap("settingBack");
    tap("showSelectionScene");
    check("character store");
    tap("leftRightState(true)");
    tap("leftRightState(true)");
    tap("buyProduct");
    check("not enough coins");
    tap("notEnoughCoins/showSelectionScene");
    tap("leftRightState(false)");
    tap("leftRightState(false)");
    tap("selectedPlayer");
    check("world selection");
    tap("OkButton");
    check("level list");
}

TEST_F(ScreenLayoutTest, NoTwoControlsOverlapOnAnyLevelScreen) {
    // The cut-scene level: the briefing types under the cut scene, Skip comes halfway.
    enterLevel(0, 1);
    runSeconds(kLoading + 0.05);
    check("cut scene with the briefing");
    runSeconds(2.0);
    ASSERT_TRUE(shown("skipCutScene"));
    check("cut scene with its skip");
    press("skipCutScene");
    ASSERT_TRUE(shown("objDialoug"));
    check("objective over the briefing");

    Shooting::sh(*engine)->delaytime = 1e6f;
    timer().time = 1.0f;
    press("displayTimerScript");
    check("play");
    press("pauseGameDialoug");
    check("pause");
    press("resumeGameplay");
    for (int i = 0; i < 200 && !shown("rewardedAd"); ++i) frames(1);
    ASSERT_TRUE(shown("rewardedAd"));
    check("extra-time offer");
    controller().levelFail_CompleteStatusEvent(false);
    runSeconds(2.05);
    check("failed");

    press("failedScreen/restartGame");
    frames(3);
    untilObjective();
    press("displayTimerScript");
    controller().levelFail_CompleteStatusEvent(true);
    runSeconds(2.05);
    ASSERT_TRUE(shown("completeScreen"));
    check("complete");
}

namespace {

// Above the tallest store character's hat; and the near edge of its stand, below its feet.
constexpr glm::vec3 kHatTop{0.0f, 1.97f, 0.0f};
constexpr glm::vec3 kStandFront{0.0f, -0.07f, 0.45f};
// A hand held out to the side at chest height, turned towards the window's edge.
constexpr glm::vec3 kReach{0.45f, 1.3f, 0.0f};

PixelBox boxOf(const std::vector<UiItem>& items, const GameObject& object) {
    const auto item = std::ranges::find_if(
        items, [&object](const UiItem& it) { return &it.widget->gameObject() == &object; });
    EXPECT_NE(item, items.end()) << object.path() << " is not laid out";
    return item == items.end() ? PixelBox{} : item->box;
}

// The band of a label's box its letters cover: about the middle half of it.
float lettersTop(const PixelBox& box) { return box.centre().y - box.size.y * 0.25f; }
float lettersBottom(const PixelBox& box) { return box.centre().y + box.size.y * 0.25f; }

}  // namespace

TEST_F(ScreenLayoutTest, TheStoresCharacterStandsClearOfItsTitleNameAndArrows) {
    launch();
    tap("showSelectionScene");
    const std::size_t count = store().objectSelected.size();
    for (std::size_t i = 0; i < count; ++i) {
        const GameObject& figure = *store().objectSelected[i].get();
        ASSERT_TRUE(figure.activeInHierarchy());
        for (const glm::vec2 window : kWindows) {
            SCOPED_TRACE(figure.name() + " at " + std::to_string(int(window.x)) + "x" +
                         std::to_string(int(window.y)));
            const std::vector<UiItem> items = layOutCanvases(*engine, window);
            const SceneView view = SceneView::of(*engine, window.x / window.y);
            const glm::vec3 feet = figure.transform().position();
            const auto at = [&](glm::vec3 offset) { return view.toPixel(feet + offset, window); };
            EXPECT_GT(at(kHatTop).y, lettersBottom(boxOf(items, *find("selectionScene/title"))));
            const auto name = std::ranges::find(figure.children(), "name", &GameObject::name);
            ASSERT_NE(name, figure.children().end());
            EXPECT_LT(at(kStandFront).y, lettersTop(boxOf(items, **name)));
            for (const char* arrow : {"leftRightState(false)", "leftRightState(true)"}) {
                if (!shown(arrow)) continue;
                const PixelBox box = boxOf(items, *find(arrow));
                EXPECT_FALSE(box.contains(at(kReach)) ||
                             box.contains(at(kReach * glm::vec3(-1.0f, 1.0f, 1.0f))))
                    << arrow;
            }
        }
        if (i + 1 < count) tap("leftRightState(true)");
    }
}
