/*
 * Checks the text form of preferences in both directions, values first and then keys. The decimal
 * point carries the type: text with a point is read as a float and text without one as an integer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/PreferenceFormat.h"

TEST(PreferenceFormatTest, FloatsKeepTheirPointAndIntsStayInts) {
    EXPECT_EQ(formatPreference(std::int32_t{70}), "70");
    // Dropping the ".0" would make the value come back as an integer when it is read again.
    EXPECT_EQ(formatPreference(1.0f), "1.0");
    EXPECT_EQ(formatPreference(0.65f), "0.65");
    EXPECT_EQ(formatPreference(-2.5f), "-2.5");

    EXPECT_EQ(parsePreference("70"), PreferenceStore::Value(std::int32_t{70}));
    EXPECT_EQ(parsePreference("-1"), PreferenceStore::Value(std::int32_t{-1}));
    EXPECT_EQ(parsePreference("1.0"), PreferenceStore::Value(1.0f));
    EXPECT_EQ(parsePreference(".5"), PreferenceStore::Value(0.5f));
    // Among these, 99999999999 does not fit 32 bits, "1e5" and "1.0f" use notations that are not
    // accepted, and "nan." has a point but no digits.
    for (const char* bad : {"", "x", "1.2.3", "99999999999", "1e5", "1.0f", "nan."}) {
        EXPECT_FALSE(parsePreference(bad).has_value()) << bad;
    }
}

// Keys come from a file anyone can edit: a key that would read as another line or another value
// is quoted, everything else shows as it is.
TEST(PreferenceFormatTest, KeysThatCouldBeMisreadAreQuoted) {
    // The explicit length of 8 keeps the text after the embedded NUL, where a plain C string would
    // end. The empty key is quoted so that it remains visible.
    const std::pair<std::string, std::string> cases[] = {
        {"TotalCoinsEarned", "TotalCoinsEarned"},
        {"with space", "with space"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"a=b", "\"a=b\""},
        {"SelectedLevel\nTotalCoinsEarned", "\"SelectedLevel\\nTotalCoinsEarned\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {std::string("nul\0tab\t", 8), "\"nul\\x00tab\\x09\""},
        {"", "\"\""},
    };
    for (const auto& [key, shown] : cases) EXPECT_EQ(formatPreferenceKey(key), shown) << shown;
}
