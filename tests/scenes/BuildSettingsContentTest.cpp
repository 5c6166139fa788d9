/*
 * Checks how the build settings come out when they are loaded as part of the whole game content. A
 * JSON text with two placeholders is filled in for each case, written to a fresh temporary
 * directory and loaded through GameContent::load, while a capturing sink collects the error lines.
 * That directory holds only build_settings.json, so the other content files add a fixed three
 * errors, and a case is judged by what it adds to them. The shipped assets directory is loaded too
 * and must give no errors.
 */
#include <gmock/gmock.h>

#include <vector>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/GameContent.h"
#include "tests/support/TempDirectory.h"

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

// Replaces the first occurrence only, in a copy, so the caller's string stays as it was. The
// placeholder has to be present: find() would otherwise return npos and replace() would throw
// std::out_of_range.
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
    // An Ostrevo release must ship with a second privacy link; for the other accounts one is
    // enough.
    EXPECT_GE(settings.privacyLinks.size(),
              settings.androidRelease == GameLaunchAccount::Ostrevo ? 2u : 1u);
}

TEST(BuildSettingsContentTest, NamesBecomeTheirValuesAndUnknownOnesAreLogged) {
    using AdPriority = AdsHandler_Complete_Fail::AdPriority;
    const AdsHandler_Complete_Fail viaColony{AdPriority::Chartboost, AdPriority::AdColony,
                                             AdPriority::Facebook};
    const AdsHandler_Complete_Fail viaAdmob{AdPriority::Chartboost, AdPriority::Admob,
                                            AdPriority::Facebook};
    const AdsHandler_Complete_Fail viaPlexa{AdPriority::Chartboost, AdPriority::Plexa,
                                            AdPriority::Facebook};
    const struct {
        const char* account;
        const char* network;
        GameLaunchAccount release;
        std::vector<AdsHandler_Complete_Fail> slots;
        // Counted on top of the three missing files, so the Nobody row expects 3 + 1 = 4 lines in
        // all.
        std::size_t errors;
    } cases[] = {
        {"Ostrevo", "AdColony", GameLaunchAccount::Ostrevo, {viaColony}, 0},
        {"Tavimar", "Admob", GameLaunchAccount::Tavimar, {viaAdmob}, 0},
        // An unknown account falls back to the first; a slot naming an unknown network is left
        // out.
        {"Nobody", "Plexa", GameLaunchAccount::Quenlor, {viaPlexa}, 1},
        {"Quenlor", "Unity", GameLaunchAccount::Quenlor, {}, 1},
    };
    for (const auto& c : cases) {
        TempDirectory directory;
        TempDirectory::write(directory.path() / "build_settings.json",
                             with(with(kSettings, "ACCOUNT", c.account), "NETWORK", c.network));
        CaptureLogSink sink;
        Log log(sink);
        const BuildSettings settings = GameContent::load(directory.path(), log).buildSettings;
        // The economy, worlds and menu files are missing from this directory: one error each.
        EXPECT_EQ(sink.errors().size(), 3 + c.errors) << c.account << " " << c.network;
        EXPECT_EQ(settings.androidRelease, c.release) << c.account;
        // The Unity row expects an empty list because its only slot is dropped whole, valid first
        // and third priorities included.
        EXPECT_EQ(settings.adsPriorities, c.slots) << c.network;
        EXPECT_EQ(settings.androidAdIds.adColonyRewardedZoneId, "cr");
        EXPECT_TRUE(settings.amazonBuild);
        EXPECT_EQ(settings.socialPage, "https://example.com/social");
    }
}

TEST(BuildSettingsContentTest, ADamagedFileGivesEmptySettingsAndAMissingSettingItsDefault) {
    const std::string valid = with(with(kSettings, "ACCOUNT", "Quenlor"), "NETWORK", "Plexa");
    const struct {
        std::string text;
        // False where the text does not parse at all, so that even the identifier and the
        // priorities come back empty.
        bool restKept;
    } cases[] = {
        {"{ not json", false},
        {with(valid, "\"amazonBuild\": true,", ""), true},
    };
    for (const auto& c : cases) {
        TempDirectory directory;
        TempDirectory::write(directory.path() / "build_settings.json", c.text);
        CaptureLogSink sink;
        Log log(sink);
        const BuildSettings settings = GameContent::load(directory.path(), log).buildSettings;
        // Three missing files plus one more line: the parse failure in the first case, the absent
        // amazonBuild in the second.
        EXPECT_EQ(sink.errors().size(), 4u) << c.text;
        // False is the default, so it is expected both for the unparsable text and for the one
        // with the setting cut out.
        EXPECT_FALSE(settings.amazonBuild) << c.text;
        EXPECT_EQ(settings.adsPriorities.empty(), !c.restKept) << c.text;
        EXPECT_EQ(settings.appIdentifier.empty(), !c.restKept) << c.text;
    }
}
