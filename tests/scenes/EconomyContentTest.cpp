// The reward and price tables: a coin amount out of its range costs its table, with a line naming
// it, and never reaches a balance.

#include <gmock/gmock.h>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/GameContent.h"
#include "tests/platform/TempDirectory.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(EconomyContentTest, CoinAmountsOutOfRangeCostTheirTable) {
    TempDirectory assets;
    TempDirectory::write(assets.path() / "economy.json",
                         R"({"rewardPerLevels": [25, -5], "costOfProduct": [0, 500]})");
    CaptureLogSink sink;
    Log log(sink);
    GameContent content = GameContent::load(assets.path(), log);
    EXPECT_THAT(content.economy.rewardPerLevels, IsEmpty());
    EXPECT_THAT(content.economy.costOfProduct, ElementsAre(0, 500));
    EXPECT_THAT(sink.errors(), Contains(HasSubstr("economy.json: field 'rewardPerLevels[1]': "
                                                  "expected a whole number of coins from 0 to "
                                                  "1000000, found -5")));

    sink.clear();
    TempDirectory::write(assets.path() / "economy.json",
                         R"({"rewardPerLevels": [25], "costOfProduct": [0, 2147483647]})");
    content = GameContent::load(assets.path(), log);
    EXPECT_THAT(content.economy.rewardPerLevels, ElementsAre(25));
    EXPECT_THAT(content.economy.costOfProduct, IsEmpty());
    EXPECT_THAT(sink.errors(), Contains(HasSubstr("field 'costOfProduct[1]': expected a whole "
                                                  "number of coins from 0 to 1000000")));
}
