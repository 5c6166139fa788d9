#pragma once

// A value of a content file that is not what the game expects, as one phrase:
// "field 'gun.min': expected a number, found "fast"". The field readers (ContentValue) throw it;
// where an entry of the file is read (ContentPlace) it becomes an error line naming the file and
// the entry.

#include <stdexcept>
#include <string>
#include <string_view>

class ContentError : public std::runtime_error {
public:
    // `field` is the path from the entry to the value ("guards[1].z"), empty for the entry itself.
    ContentError(std::string_view field, std::string_view expected, std::string_view found)
        : std::runtime_error(describe(field, expected, found)) {}

private:
    static std::string describe(std::string_view field, std::string_view expected,
                                std::string_view found) {
        std::string text = field.empty() ? "" : "field '" + std::string(field) + "': ";
        return text + "expected " + std::string(expected) + ", found " + std::string(found);
    }
};
