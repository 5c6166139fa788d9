/*
 * Checks the limits of a fill image and the order in which a button runs its bound operations, on
 * components added to engine objects.
 */
#include <gmock/gmock.h>

#include "core/ui/Button.h"
#include "core/ui/FillImage.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;

class UiTest : public DoublesEngineFixture {};

TEST_F(UiTest, FillAmountStaysWithinZeroAndOne) {
    auto& fill = object().add<FillImage>();
    // Values outside the range are clamped, not refused: -0.5 is kept as 0 and 1.5 as 1.
    for (const auto& [asked, kept] :
         {std::pair{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {1.0f, 1.0f}}) {
        fill.setFillAmount(asked);
        EXPECT_EQ(fill.fillAmount(), kept) << "asked " << asked;
    }
}

TEST_F(UiTest, ButtonCallsItsOperationsInOrder) {
    std::vector<int> calls;
    auto& button = object().add<Button>();
    button.bind([&] { calls.push_back(1); });
    button.bind([&] {
        calls.push_back(2);
        // Binding during a press takes effect from the next press on.
        button.bind([&] { calls.push_back(3); });
    });
    // The second operation adds a third while the press is still running, so 3 must not appear
    // yet.
    button.press();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}
