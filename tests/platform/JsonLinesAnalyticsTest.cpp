// Usage events as JSON lines appended to a file.

#include <gmock/gmock.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/JsonLinesAnalytics.h"
#include "tests/platform/FixedNow.h"
#include "tests/support/ScratchFileTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and adds no empty entry after the final one, so "a\nb\n" gives two
    // lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class JsonLinesAnalyticsTest : public ScratchFileTest {
protected:
    JsonLinesAnalyticsTest() : ScratchFileTest("analytics.jsonl") {}

    JsonLinesAnalytics analyticsAt(const std::filesystem::path& file) {
        // The clock is passed in as a function, so each event is stamped with the same known
        // moment and the time can be compared as text.
        return JsonLinesAnalytics(file, log_,
                                  [] { return std::chrono::system_clock::time_point(kNow); });
    }
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneJsonLineAppendedToWhatIsThere) {
    TempDirectory::write(file_, "{\"event\":\"from an earlier run\"}\n");
    JsonLinesAnalytics analytics = analyticsAt(file_);
    analytics.customEvent("Level Status", "User Completed Level No.: ", 3);
    // Written through at once, not when the analytics object goes away.
    EXPECT_THAT(linesOf(TempDirectory::read(file_)), SizeIs(2));
    analytics.customEvent("User ", "Level Paused: ", 12);

    // Read again because the second event was written after the previous read.
    const std::vector<std::string> lines = linesOf(TempDirectory::read(file_));
    ASSERT_THAT(lines, SizeIs(3));
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("event"), "from an earlier run");
    const nlohmann::json completed = nlohmann::json::parse(lines[1]);
    // Comparing whole objects makes an extra or missing field fail, while field order does not
    // matter. The value must be a JSON number, and the parameter keeps its trailing space.
    EXPECT_EQ(completed, nlohmann::json({{"time", "2026-12-22T23:45:01Z"},
                                         {"event", "Level Status"},
                                         {"parameter", "User Completed Level No.: "},
                                         {"value", 3}}));
    EXPECT_EQ(nlohmann::json::parse(lines[2]).at("value"), 12);
    EXPECT_THAT(sink_.errors(), IsEmpty());
}

TEST_F(JsonLinesAnalyticsTest, NamesThatNeedEscapingStayOneValidLine) {
    JsonLinesAnalytics analytics = analyticsAt(file_);
    // A newline written raw would split this event in two. One line that parses back to the same
    // name shows it was escaped.
    analytics.customEvent("quote \" and\nnewline", "back\\slash", -1);
    const std::vector<std::string> lines = linesOf(TempDirectory::read(file_));
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("event"), "quote \" and\nnewline");
}

// An unwritable directory: one line for all the events it loses, and one when it works again.
TEST_F(JsonLinesAnalyticsTest, AnUnwritableFileIsOneErrorLineAndTheGameGoesOn) {
    const std::filesystem::path missing = directory_.path() / "missing";
    // The parent directory does not exist yet and is not created by the analytics object, so its
    // writes fail until the test makes it.
    JsonLinesAnalytics analytics = analyticsAt(missing / "analytics.jsonl");
    analytics.customEvent("Level Status", "User Failed Level No.: ", 1);
    analytics.customEvent("Level Status", "User Failed Level No.: ", 2);
    analytics.customEvent("User ", "Level Paused: ", 2);
    // Three events are lost, but only the first produces a line. It names 'Level Status', the
    // event that met the failure, and the later ones stay silent.
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("first lost: 'Level Status'")));

    std::filesystem::create_directory(missing);
    // The same object tries the file again after earlier failures, so play need not restart for
    // events to be recorded.
    analytics.customEvent("User ", "Level Paused: ", 3);
    analytics.customEvent("User ", "Level Paused: ", 4);
    EXPECT_TRUE(
        sink_.contains("usage events reach " + (missing / "analytics.jsonl").string() + " again"));
    // Still the one line from before: the recovery message is not logged as an error, and the
    // second successful event adds none.
    EXPECT_THAT(sink_.errors(), testing::SizeIs(1));
}

}  // namespace
