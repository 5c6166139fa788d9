#pragma once

// Where an entry of a content file sits, for the one error line a bad entry gives, e.g.
//   assets/worlds.json: world 2 "Maxico", level 4: field 'guards': expected an array of ground
//   spots, found an object
// Positions count from 0, as the stored selections (SelectedWorld, SelectedLevel) do.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "core/ContentError.h"
#include "core/Log.h"

class ContentPlace {
public:
    explicit ContentPlace(const std::filesystem::path& file) : text_(file.string()) {}

    // A part of this place: ContentPlace(file).within("world 2").within("level 4").
    [[nodiscard]] ContentPlace within(std::string_view part) const;
    // The error line for `problem` here.
    [[nodiscard]] std::string line(std::string_view problem) const;

    // Runs `read`; a ContentError from it becomes this place's error line on `log`, and false.
    template <class Read>
    bool read(Log& log, Read&& read) const {
        try {
            std::forward<Read>(read)();
            return true;
        } catch (const ContentError& error) {
            log.error(line(error.what()));
            return false;
        }
    }

private:
    ContentPlace(std::string text, bool hasParts) : text_(std::move(text)), hasParts_(hasParts) {}

    std::string text_;
    bool hasParts_ = false;
};
