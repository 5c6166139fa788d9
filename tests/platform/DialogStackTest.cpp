// Dialogs without a screen: a stack answered from the top.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/DialogStack.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogStackTest : public testing::Test {
protected:
    // A dialog whose answers are written to `heard`.
    Dialog dialog(const std::string& title, std::vector<std::string> labels,
                  bool dismissable = true) {
        // The dismiss action starts out empty and stays so unless the dialog is dismissable.
        Dialog result{title, title + " message", {}, nullptr};
        for (const std::string& label : labels) {
            // Title and label are captured by value because the button is pressed long after this
            // helper has returned and its arguments are gone.
            result.buttons.push_back(
                {label, [this, title, label] { heard.push_back(title + ": " + label); }});
        }
        if (dismissable)
            result.dismissAction = [this, title] { heard.push_back(title + ": dismissed"); };
        return result;
    }

    // Titles run from the oldest dialog to the newest, so the last one is the dialog that takes
    // the answers.
    [[nodiscard]] std::vector<std::string> titles() const {
        std::vector<std::string> result;
        for (const Dialog& open : dialogs.openDialogs()) result.push_back(open.title);
        return result;
    }

    DialogStack dialogs;
    std::vector<std::string> heard;
};

TEST_F(DialogStackTest, AnswersGoToTheMostRecentDialogOnly) {
    dialogs.show(dialog("Terms", {"Ok", "Terms and Conditions"}));
    dialogs.show(dialog("Rate Us", {"Sure", "Not interested"}));
    EXPECT_THAT(titles(), ElementsAre("Terms", "Rate Us"));

    // "Ok" does exist, but on the covered Terms dialog. The press must return false, run nothing
    // and close nothing.
    EXPECT_FALSE(dialogs.press("Ok")) << "pressed a button of a dialog that is not on top";
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(titles(), ElementsAre("Terms", "Rate Us"));

    EXPECT_TRUE(dialogs.press("Not interested"));
    // This label belongs to Terms, so it is found only because the press before it closed Rate Us.
    EXPECT_TRUE(dialogs.press("Terms and Conditions"));
    EXPECT_THAT(heard, ElementsAre("Rate Us: Not interested", "Terms: Terms and Conditions"));
    EXPECT_THAT(titles(), IsEmpty());
}

TEST_F(DialogStackTest, DismissingRunsTheDismissActionWhenThereIsOne) {
    dialogs.show(dialog("Exit Game", {"Yes", "No"}, false));
    dialogs.show(dialog("Rate Us", {"Sure"}));
    EXPECT_TRUE(dialogs.dismiss());
    // Exit Game has no dismiss action, yet dismissing it still closes it and returns true. That is
    // why only Rate Us is heard below and the next two calls, on an empty stack, return false.
    EXPECT_TRUE(dialogs.dismiss());
    EXPECT_THAT(heard, ElementsAre("Rate Us: dismissed"));
    EXPECT_FALSE(dialogs.dismiss());
    EXPECT_FALSE(dialogs.press("Yes"));
}

TEST_F(DialogStackTest, ADialogShownByAnAnswerEndsUpOnTop) {
    Dialog first = dialog("Ad not available", {});
    // The action shows a new dialog while the press is still being handled. If the stack ran the
    // action and then removed whatever was on top, it would drop Follow-up and keep the answered
    // dialog.
    first.buttons.push_back({"Ok", [this] { dialogs.show(dialog("Follow-up", {"Close"})); }});
    dialogs.show(std::move(first));
    EXPECT_TRUE(dialogs.press("Ok"));
    EXPECT_THAT(titles(), ElementsAre("Follow-up"));
}

}  // namespace
