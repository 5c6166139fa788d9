// The device services: switches, and how an address is handed on.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "platform/AppSystemServices.h"
#include "platform/XdgOpener.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AppSystemServicesTest : public testing::Test {
protected:
    CaptureLogSink sink_;
    // Built from sink_, so it must stay declared after it: members are initialised in declaration
    // order.
    Log log_{sink_};
};

TEST_F(AppSystemServicesTest, HeadlessAddressesAreLoggedNotOpened) {
    // The second argument is the reachability the object starts with; Logged makes openAddress
    // write a line and launch nothing.
    AppSystemServices system("com.example.bulletguard", true, AppSystemServices::Addresses::Logged,
                             log_);
    system.openAddress("https://example.com/store/details?id=com.example.bulletguard");
    // ElementsAre fails on extra lines too, so one openAddress call must give exactly one Info
    // line with the address unaltered after the prefix.
    EXPECT_THAT(sink_.lines(),
                ElementsAre(CaptureLogSink::Line{
                    LogLevel::Info,
                    "open-address: https://example.com/store/details?id=com.example.bulletguard"}));
    EXPECT_THAT(system.openedAddresses(),
                ElementsAre("https://example.com/store/details?id=com.example.bulletguard"));
}

TEST_F(AppSystemServicesTest, SwitchesStartAsLaunchedAndChangeWhenAsked) {
    AppSystemServices system("com.example.bulletguard", false, AppSystemServices::Addresses::Logged,
                             log_);
    EXPECT_FALSE(system.networkReachable());
    system.setNetworkReachable(true);
    EXPECT_TRUE(system.networkReachable());
    system.setNetworkReachable(false);
    EXPECT_FALSE(system.networkReachable());

    EXPECT_FALSE(system.quitRequested());
    system.quit();
    EXPECT_TRUE(system.quitRequested());
    EXPECT_FALSE(system.screenKeptAwake());
    system.keepScreenAwake();
    EXPECT_TRUE(system.screenKeptAwake());

    EXPECT_EQ(system.productName(), "Bullet Guard");
    EXPECT_EQ(system.appIdentifier(), "com.example.bulletguard");
}

// The opener gets the address as one argument, never through a shell: with `touch` as the
// opener, an address full of shell syntax names exactly one file, by its whole text.
TEST_F(AppSystemServicesTest, TheDesktopOpenerPassesTheAddressLiterally) {
    TempDirectory directory;
    // The name contains no slash, so passed whole it is a single file inside the temporary
    // directory. A shell would cut it at the first & and touch "page?a=1" instead.
    const std::filesystem::path address =
        directory.path() / "page?a=1&b=2; touch injected $(id) `id` > out";
    XdgOpener opener(log_, "touch");
    const auto child = opener.open(address);
    ASSERT_TRUE(child.has_value());
    int status = 0;
    // The opener runs as a separate process. Listing the directory before it has exited could miss
    // the file, and waiting also reaps the child.
    ASSERT_EQ(waitpid(*child, &status, 0), *child);
    // WEXITSTATUS has meaning only after a normal exit, so WIFEXITED has to be tested first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<std::filesystem::path> made;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path()))
        made.push_back(entry.path());
    EXPECT_THAT(made, ElementsAre(address));
    EXPECT_THAT(sink_.errors(), IsEmpty());
}

TEST_F(AppSystemServicesTest, AnOpenerThatCannotStartIsOneErrorLine) {
    XdgOpener opener(log_, "bullet-guard-no-such-opener");
    // A program that cannot be started is reported by the call itself: no child id comes back, so
    // there is nothing to wait for. The single error line carries the address that was not opened.
    EXPECT_FALSE(opener.open("https://example.com/bulletguard").has_value());
    EXPECT_THAT(sink_.errors(), ElementsAre(HasSubstr("https://example.com/bulletguard")));
}

}  // namespace
