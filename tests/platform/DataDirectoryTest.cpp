/*
 * Feeds resolveDataDirectory a table of override, XDG and home values and compares each answer
 * with the expected path, or with nullopt where no directory can be chosen.
 */
#include <gtest/gtest.h>

#include "platform/DataDirectory.h"

namespace {

using std::nullopt;

TEST(DataDirectoryTest, ResolvesFromOverrideThenXdgThenHome) {
    const struct {
        const char* name;
        // Unset and empty differ here: nullopt lets the search go on to XDG, while an empty
        // override ends it with no directory. An empty XDG value, by contrast, falls through to
        // home.
        std::optional<std::string> overrideDirectory;
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"override wins", "/games/custom", "/xdg", "/home/p", "/games/custom"},
        {"relative override kept as given", "saves", "/xdg", "/home/p", "saves"},
        {"empty override resolves to nothing", "", "/xdg", "/home/p", nullopt},
        {"xdg data home", nullopt, "/xdg", "/home/p", "/xdg/bullet-guard"},
        {"xdg with trailing slash", nullopt, "/xdg/", "/home/p", "/xdg/bullet-guard"},
        {"empty xdg falls back to home", nullopt, "", "/home/p",
         "/home/p/.local/share/bullet-guard"},
        {"unset xdg falls back to home", nullopt, nullopt, "/home/p",
         "/home/p/.local/share/bullet-guard"},
        {"relative xdg is ignored", nullopt, "xdg", "/home/p", "/home/p/.local/share/bullet-guard"},
        {"no home at all", nullopt, nullopt, nullopt, nullopt},
        {"empty home", nullopt, "", "", nullopt},
    };
    // The loop uses EXPECT, so a failing row prints its name and the remaining rows still run.
    for (const auto& row : cases) {
        EXPECT_EQ(resolveDataDirectory(row.overrideDirectory, row.xdgDataHome, row.home),
                  row.expected)
            << row.name;
    }
}

}  // namespace
