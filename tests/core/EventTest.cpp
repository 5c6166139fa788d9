/*
 * Checks that a subscription tied to a game object ends once that object is destroyed, while one
 * under a plain pointer lasts until it is unsubscribed.
 */
#include <gmock/gmock.h>

#include "core/Event.h"
#include "tests/doubles/DoublesEngineFixture.h"

using ::testing::ElementsAre;

class EventTest : public DoublesEngineFixture {};

TEST_F(EventTest, AnObjectsSubscriptionEndsWithTheObject) {
    Event<int> event;
    std::vector<int> heard;
    GameObject& listener = object("listener");
    event.subscribe(listener, [&heard](int value) { heard.push_back(value); });
    // Negated so the log tells the two listeners apart.
    event.subscribe(this, [&heard](int value) { heard.push_back(-value); });
    event.raise(1);
    engine->destroy(listener);
    frames(1);
    event.raise(2);
    EXPECT_THAT(heard, ElementsAre(1, -1, -2));
    EXPECT_EQ(event.subscriptionCount(), 1u);
    event.unsubscribe(this);
    EXPECT_EQ(event.subscriptionCount(), 0u);
}
