// Reading the build settings: the shipped file, a bad setting costing only itself, and files
// that cannot be read falling back to empty settings.

#include <gmock/gmock.h>

#include <functional>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "scenes/BuildSettingsFile.h"
#include "tests/support/ByName.h"
#include "tests/support/ScratchFileTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using AdPriority = AdsHandler_Complete_Fail::AdPriority;

// Tests only read this file; edited versions go to the fixture's scratch file, so the assets stay
// unchanged.
const std::filesystem::path kShipped =
    std::filesystem::path(BULLET_GUARD_ASSETS_DIR) / "build_settings.json";

// Gives each test a scratch file with its own log and sink, and a way to load the shipped settings
// with one piece of text changed. Starting from the shipped file means an edit can be compared
// against a complete, valid set of settings.
class BuildSettingsFileTest : public ScratchFileTest {
protected:
    BuildSettingsFileTest() : ScratchFileTest("settings.json") {}

    // The shipped file with `find` replaced by `replaceWith`, read back.
    BuildSettings loadEdited(const std::string& find, const std::string& replaceWith) {
        std::string text = TempDirectory::read(kShipped);
        const auto at = text.find(find);
        // EXPECT is used because GoogleTest's ASSERT macros work only in functions returning void.
        // The check on the next line then keeps npos away from replace(), which would throw; the
        // unedited file is loaded and the test has already failed.
        EXPECT_NE(at, std::string::npos) << find;
        if (at != std::string::npos) text.replace(at, find.size(), replaceWith);
        TempDirectory::write(file_, text);
        return loadBuildSettings(file_, log_);
    }
};

TEST_F(BuildSettingsFileTest, TheShippedFileNamesEverythingTheAdManagerNeeds) {
    const BuildSettings settings = loadBuildSettings(kShipped, log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    EXPECT_EQ(settings.appIdentifier, "com.example.bulletguard");
    const AdIds& ids = settings.androidAdIds;
    for (const std::string* id :
         {&ids.admobInterstitalId, &ids.plexaAdId, &ids.facebookInterstitialId, &ids.adColonyAppId,
          &ids.adColonyVideoZoneId, &ids.adColonyRewardedZoneId}) {
        EXPECT_FALSE(id->empty());
    }
    // The two zones must differ, since a copy-and-paste slip between them would still pass the
    // check for empty ids above.
    EXPECT_NE(ids.adColonyVideoZoneId, ids.adColonyRewardedZoneId);
    EXPECT_THAT(settings.privacyLinks, SizeIs(2));
    EXPECT_THAT(settings.moreAppsLinks, SizeIs(2));
    EXPECT_EQ(settings.androidRelease, GameLaunchAccount::Quenlor);
    // Stops the test on a wrong size, because the next check indexes the first slot.
    ASSERT_THAT(settings.adsPriorities, SizeIs(3));
    EXPECT_EQ(
        settings.adsPriorities[0],
        (AdsHandler_Complete_Fail{AdPriority::Admob, AdPriority::Plexa, AdPriority::Chartboost}));
    EXPECT_FALSE(settings.amazonBuild);
    EXPECT_FALSE(settings.enableTestingMode);
    EXPECT_THAT(settings.storeDetailsPage, HasSubstr("https://example.com/"));
}

TEST_F(BuildSettingsFileTest, NamesOfAccountsAndNetworksBecomeTheirValues) {
    std::string text = TempDirectory::read(kShipped);
    // The lengths count the quotes: 7 + 2 = 9 here and 5 + 2 = 7 for Admob below. Only the first
    // match changes, which for Admob is the first priority of slot 0, as the expectation at the
    // end shows.
    text.replace(text.find("\"Quenlor\""), 9, "\"Ostrevo\"");
    text.replace(text.find("\"Admob\""), 7, "\"AdColony\"");
    TempDirectory::write(file_, text);
    const BuildSettings settings = loadBuildSettings(file_, log_);
    EXPECT_THAT(sink_.errors(), IsEmpty());
    EXPECT_EQ(settings.androidRelease, GameLaunchAccount::Ostrevo);
    EXPECT_EQ(settings.adsPriorities[0],
              (AdsHandler_Complete_Fail{AdPriority::AdColony, AdPriority::Plexa,
                                        AdPriority::Chartboost}));
}

// One edit to the shipped file, the error line it must cause and the settings that must remain.
// The find text has to match the shipped file exactly, so changing that file can mean changing
// these rows.
struct BadSetting {
    const char* name;
    const char* find;
    const char* replaceWith;
    // What the error line says after the file's name.
    const char* line;
    // The shipped settings as this edit leaves them: the bad setting at its fallback.
    std::function<void(BuildSettings&)> fallBack;
};

// How much one bad value costs depends on where it sits. A bad ad id empties the whole
// androidAdIds group, a bad link empties its list, and an unknown network drops its slot, while a
// plain field just takes its default. The last row inserts an extra 7 before slot 1, so skipping
// it leaves the shipped slots as they were.
const BadSetting kBadSettings[] = {
    {"missing", "\"storeDetailsPage\"", "\"storeDetailPage\"",
     ": field 'storeDetailsPage': expected a string, found nothing",
     [](BuildSettings& s) { s.storeDetailsPage.clear(); }},
    {"wrong type", "\"enableTestingMode\": false", "\"enableTestingMode\": \"no\"",
     ": field 'enableTestingMode': expected true or false, found \"no\"",
     [](BuildSettings& s) { s.enableTestingMode = false; }},
    {"ad id of the wrong type", "\"4000001\"", "4000001",
     ": field 'androidAdIds.plexaAdId': expected a string, found 4000001",
     [](BuildSettings& s) { s.androidAdIds = {}; }},
    {"link not a string", "\"moreAppsLinks\": [", "\"moreAppsLinks\": [3, ",
     ": field 'moreAppsLinks[0]': expected a string, found 3",
     [](BuildSettings& s) { s.moreAppsLinks.clear(); }},
    {"unknown account", "\"Quenlor\"", "\"Nobody\"",
     ": field 'androidRelease': expected one of Quenlor, Tavimar, Ostrevo, found \"Nobody\"",
     [](BuildSettings& s) { s.androidRelease = GameLaunchAccount::Quenlor; }},
    {"unknown network", "\"secondPriority\": \"AdColony\"", "\"secondPriority\": \"Unity\"",
     ": priority slot 1: field 'secondPriority': expected one of Admob, Plexa, Facebook, "
     "AdColony, Chartboost, found \"Unity\"",
     [](BuildSettings& s) { s.adsPriorities.erase(s.adsPriorities.begin() + 1); }},
    {"slot not an object", "{\"firstPriority\": \"Facebook\"",
     "7, {\"firstPriority\": \"Facebook\"", ": priority slot 1: expected an object, found 7",
     [](BuildSettings&) {}},
};

class BadSettingTest : public BuildSettingsFileTest,
                       public testing::WithParamInterface<BadSetting> {};

TEST_P(BadSettingTest, GivesOneLineNamingItAndCostsOnlyItself) {
    // The unedited file is read through a separate sink, so that sink_ holds only what the edited
    // load reports.
    CaptureLogSink shippedSink;
    Log shippedLog(shippedSink);
    BuildSettings expected = loadBuildSettings(kShipped, shippedLog);
    // Turns the shipped settings into the expected ones by applying the row's fallback, so each
    // row states only the difference.
    GetParam().fallBack(expected);

    const BuildSettings settings = loadEdited(GetParam().find, GetParam().replaceWith);
    // ElementsAre with one matcher also fixes the count: a second error line caused by the same
    // edit would fail the test.
    EXPECT_THAT(sink_.errors(),
                ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr(GetParam().line))));
    // Compares the whole structure, which is what shows that the settings beside the bad one were
    // kept.
    EXPECT_EQ(settings, expected);
}

// Each row runs as its own test with a new fixture, so a row added to the table needs no other
// code.
INSTANTIATE_TEST_SUITE_P(Edits, BadSettingTest, testing::ValuesIn(kBadSettings), byName);

TEST_F(BuildSettingsFileTest, AFileThatIsNotSettingsGivesOneErrorLineAndEmptySettings) {
    // The first text does not parse; the second is valid JSON but an array where an object is
    // needed. Both must end the same way.
    for (const char* text : {"{{", "[1, 2]"}) {
        // The sink is shared by all the loads in this test, so it is emptied before each one to
        // keep the count at one line.
        sink_.clear();
        TempDirectory::write(file_, text);
        const BuildSettings settings = loadBuildSettings(file_, log_);
        EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr(file_.string()))) << text;
        EXPECT_EQ(settings, BuildSettings{}) << text;
    }
    sink_.clear();
    // No test step writes this name, so the load meets a file that does not exist.
    EXPECT_EQ(loadBuildSettings(directory_.path() / "absent.json", log_), BuildSettings{});
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("absent.json")));
}

}  // namespace
