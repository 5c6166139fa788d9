// Reading the build settings: the shipped file, and bad files falling back to empty settings.

#include <gmock/gmock.h>

#include <array>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/BuildSettingsFile.h"
#include "tests/platform/TempDirectory.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const std::filesystem::path kShipped =
    std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "build_settings.json";

class BuildSettingsFileTest : public testing::Test {
protected:
    CaptureLogSink sink_;
    Log log_{sink_};
};

TEST_F(BuildSettingsFileTest, TheShippedFileNamesEverythingTheAdManagerNeeds) {
    const BuildSettings settings = loadBuildSettings(kShipped, log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    EXPECT_EQ(settings.appIdentifier, "com.example.bulletguard");
    for (const std::string* id :
         {&settings.admobInterstitalId, &settings.plexaAdId, &settings.facebookInterstitialId,
          &settings.adColonyAppId, &settings.adColonyVideoZoneId,
          &settings.adColonyRewardedZoneId}) {
        EXPECT_FALSE(id->empty());
    }
    EXPECT_NE(settings.adColonyVideoZoneId, settings.adColonyRewardedZoneId);
    EXPECT_THAT(settings.privacyLinks, SizeIs(2));
    EXPECT_THAT(settings.moreAppsLinks, SizeIs(2));
    EXPECT_EQ(settings.androidRelease, 0);
    ASSERT_THAT(settings.adsPriorities, SizeIs(3));
    EXPECT_EQ(settings.adsPriorities[0],
              (std::array<int, 3>{0, 1, 4}));  // Admob, Plexa, Chartboost
    EXPECT_FALSE(settings.amazonBuild);
    EXPECT_FALSE(settings.enableTestingMode);
    EXPECT_THAT(settings.storeDetailsPage, HasSubstr("https://example.com/"));
}

TEST_F(BuildSettingsFileTest, NamesOfAccountsAndNetworksBecomeTheirNumbers) {
    TempDirectory directory;
    std::string text = TempDirectory::read(kShipped);
    text.replace(text.find("\"Quenlor\""), 9, "\"Ostrevo\"");
    text.replace(text.find("\"Admob\""), 7, "\"AdColony\"");
    TempDirectory::write(directory.path() / "settings.json", text);
    const BuildSettings settings = loadBuildSettings(directory.path() / "settings.json", log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    EXPECT_EQ(settings.androidRelease, 2);
    EXPECT_EQ(settings.adsPriorities[0], (std::array<int, 3>{3, 1, 4}));
}

struct BadEdit {
    const char* name;
    const char* find;
    const char* replaceWith;
};

const BadEdit kBadEdits[] = {
    {"not JSON", "{", "{{"},
    {"missing key", "\"amazonBuild\"", "\"amazonBiuld\""},
    {"wrong type", "\"enableTestingMode\": false", "\"enableTestingMode\": \"no\""},
};

class BadBuildSettingsTest : public BuildSettingsFileTest,
                             public testing::WithParamInterface<BadEdit> {};

TEST_P(BadBuildSettingsTest, GiveOneErrorLineAndEmptySettings) {
    TempDirectory directory;
    std::string text = TempDirectory::read(kShipped);
    const auto at = text.find(GetParam().find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(GetParam().find).size(), GetParam().replaceWith);
    TempDirectory::write(directory.path() / "settings.json", text);

    const BuildSettings settings = loadBuildSettings(directory.path() / "settings.json", log_);
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("settings.json")));
    EXPECT_THAT(settings.appIdentifier, IsEmpty());
    EXPECT_THAT(settings.adsPriorities, IsEmpty());
    EXPECT_THAT(settings.privacyLinks, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Edits, BadBuildSettingsTest, testing::ValuesIn(kBadEdits),
                         [](const testing::TestParamInfo<BadEdit>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(BuildSettingsFileTest, AMissingFileGivesOneErrorLine) {
    const BuildSettings settings = loadBuildSettings("/nonexistent/build_settings.json", log_);
    EXPECT_THAT(sink_.errors(), SizeIs(1));
    EXPECT_THAT(settings.appIdentifier, IsEmpty());
}

}  // namespace
