#include <gmock/gmock.h>

#include <array>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/GameContent.h"
#include "tests/platform/TempDirectory.h"

using ::testing::ElementsAre;

namespace {

const std::string kSettings = R"({
  "appIdentifier": "com.example.guard",
  "androidAdIds": {"admobInterstitalId": "a", "plexaAdId": "p", "facebookInterstitialId": "f",
                   "adColonyAppId": "c", "adColonyVideoZoneId": "cv", "adColonyRewardedZoneId": "cr"},
  "privacyLinks": ["https://example.com/p0", "https://example.com/p1"],
  "moreAppsLinks": ["https://example.com/m0"],
  "androidRelease": "ACCOUNT",
  "adsPriorities": [{"firstPriority": "Chartboost", "secondPriority": "NETWORK", "thirdPriority": "Facebook"}],
  "amazonBuild": true,
  "enableTestingMode": false,
  "storeDetailsPage": "https://example.com/store/details?",
  "socialPage": "https://example.com/social"
})";

std::string with(std::string text, const std::string& placeholder, const std::string& value) {
    return text.replace(text.find(placeholder), placeholder.size(), value);
}

}  // namespace

TEST(BuildSettingsContentTest, TheShippedSettingsFileReads) {
    CaptureLogSink sink;
    Log log(sink);
    const BuildSettings settings = GameContent::load(BULLET_GUARD_ASSETS_DIR, log).buildSettings;
    EXPECT_THAT(sink.errors(), ::testing::IsEmpty());
    EXPECT_FALSE(settings.appIdentifier.empty());
    EXPECT_FALSE(settings.adsPriorities.empty());
    EXPECT_GE(settings.privacyLinks.size(),
              static_cast<std::size_t>(settings.androidRelease == 2 ? 2 : 1));
}

TEST(BuildSettingsContentTest, NamesBecomeNumbersAndUnknownOnesAreLogged) {
    const struct {
        const char* account;
        const char* network;
        int release;
        int second;
        std::size_t errors;
    } cases[] = {
        {"Ostrevo", "AdColony", 2, 3, 0},
        {"Tavimar", "Admob", 1, 0, 0},
        {"Nobody", "Plexa", -1, 1, 1},
        {"Quenlor", "Unity", 0, -1, 1},
    };
    for (const auto& c : cases) {
        TempDirectory directory;
        TempDirectory::write(directory.path() / "build_settings.json",
                             with(with(kSettings, "ACCOUNT", c.account), "NETWORK", c.network));
        CaptureLogSink sink;
        Log log(sink);
        const BuildSettings settings = GameContent::load(directory.path(), log).buildSettings;
        // The economy and worlds files are missing from this directory: one error each.
        EXPECT_EQ(sink.errors().size(), 2 + c.errors) << c.account << " " << c.network;
        EXPECT_EQ(settings.androidRelease, c.release) << c.account;
        EXPECT_THAT(settings.adsPriorities, ElementsAre(std::array{4, c.second, 2})) << c.network;
        EXPECT_EQ(settings.adColonyRewardedZoneId, "cr");
        EXPECT_TRUE(settings.amazonBuild);
        EXPECT_EQ(settings.socialPage, "https://example.com/social");
    }
}

TEST(BuildSettingsContentTest, ADamagedFileGivesEmptySettings) {
    const std::string valid = with(with(kSettings, "ACCOUNT", "Quenlor"), "NETWORK", "Plexa");
    for (const std::string& text :
         {std::string("{ not json"), with(valid, "\"amazonBuild\": true,", "")}) {
        TempDirectory directory;
        TempDirectory::write(directory.path() / "build_settings.json", text);
        CaptureLogSink sink;
        Log log(sink);
        const BuildSettings settings = GameContent::load(directory.path(), log).buildSettings;
        EXPECT_EQ(sink.errors().size(), 3u) << text;
        EXPECT_TRUE(settings.adsPriorities.empty());
        EXPECT_TRUE(settings.appIdentifier.empty());
    }
}
