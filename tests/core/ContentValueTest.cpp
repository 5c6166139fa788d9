// The field readers content files share: what each kind accepts, and the paths errors name.

#include <gmock/gmock.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "core/ContentValue.h"

namespace {

using Value = ContentValue<nlohmann::json>;

// The error `read` throws on `text`, or "" when it reads.
std::string errorOf(const char* text, const std::function<void(const Value&)>& read) {
    // Parsed outside the try: text that is not JSON throws the library's own exception and fails
    // the test, instead of passing for a field error.
    const nlohmann::json json = nlohmann::json::parse(text);
    try {
        read(Value(json));
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

TEST(ContentValueTest, EachKindAcceptsOnlyItsOwnValues) {
    // A whole number must fit 32 signed bits: -2147483648 reads and 2147483648 does not. 2.0 is
    // refused too, because it is written as a decimal.
    const auto whole = [](const Value& v) { (void)v.field("n").wholeNumber(); };
    // Whole numbers are welcome here, but the value must fit a float, whose largest is about
    // 3.4e38; so 1e300 and -3.5e38 are refused.
    const auto number = [](const Value& v) { (void)v.field("n").number<float>(); };
    const auto flag = [](const Value& v) { (void)v.field("n").flag(); };
    // The bounds are exact, with no tolerance: even -1e-9 falls below 0. The last argument only
    // words the error.
    const auto ranged = [](const Value& v) {
        (void)v.field("n").numberFrom(0.0f, 10.0f, "seconds");
    };
    // The upper bound is included: 6 reads, 7 does not.
    const auto wholeRanged = [](const Value& v) { (void)v.field("n").wholeNumberFrom(1, 6); };
    const struct {
        const char* text;
        std::function<void(const Value&)> read;
        const char* error;
    } cases[] = {
        {R"({"n": -2147483648})", whole, ""},
        {R"({"n": 2147483648})", whole, "field 'n': expected a whole number, found 2147483648"},
        {R"({"n": 18446744073709551615})", whole,
         "field 'n': expected a whole number, found 18446744073709551615"},
        {R"({"n": 2.0})", whole, "field 'n': expected a whole number, found 2.0"},
        {R"({"n": 3})", number, ""},
        {R"({"n": true})", number, "field 'n': expected a number, found true"},
        {R"({"n": 1e300})", number, "field 'n': expected a number, found 1e+300"},
        {R"({"n": -3.5e38})", number, "field 'n': expected a number, found -3.5e+38"},
        {R"({"n": 0.5})", ranged, ""},
        {R"({"n": 12})", ranged, "field 'n': expected a number of seconds from 0 to 10, found 12"},
        {R"({"n": -1e-9})", ranged,
         "field 'n': expected a number of seconds from 0 to 10, found -1e-09"},
        {R"({"n": 7})", wholeRanged, "field 'n': expected a whole number from 1 to 6, found 7"},
        {R"({"n": 6})", wholeRanged, ""},
        {R"({"n": 1})", flag, "field 'n': expected true or false, found 1"},
        {R"({"m": 1})", flag, "field 'n': expected true or false, found nothing"},
        {R"([1])", flag, "expected an object, found an array"},
        {R"({"n": "a very long text that goes on and on and on"})", number,
         "field 'n': expected a number, found \"a very long text that goes on and on an..."},
    };
    // The text is printed on failure to tell which row broke.
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.text, c.read), c.error) << c.text;
}

TEST(ContentValueTest, ErrorsNameThePathFromTheEntry) {
    const char* text = R"({"gun": {"spots": [{"x": 1}, {"x": "far"}]}})";
    // list() adds the index to the path while it runs the reader on each element, so the second
    // spot's error names the whole way down, 'gun.spots[1].x'.
    const auto spots = [](const Value& v) {
        (void)v.field("gun").field("spots").list(
            "spots", [](const Value& spot) { return spot.field("x").number<float>(); });
    };
    EXPECT_EQ(errorOf(text, spots), "field 'gun.spots[1].x': expected a number, found \"far\"");
    // entries() hands out values whose paths start afresh, so the same bad spot is reported as
    // plain 'x'. Code that loops this way has to say itself which entry it was reading.
    const auto entries = [](const Value& v) {
        for (const Value& spot : v.field("gun").field("spots").entries("spots"))
            (void)spot.field("x").number<float>();
    };
    EXPECT_EQ(errorOf(text, entries), "field 'x': expected a number, found \"far\"");
}

}  // namespace
