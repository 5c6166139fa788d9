#pragma once

// Reads a whole content file: a JSON object. A file that is missing, not a plain file (a
// directory, a FIFO that would wait for a writer), cannot be read, is not JSON or holds something
// else gives one error line naming it, and nothing; never an exception. `Json` is the JSON
// library's value type (see ContentValue).

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "core/Log.h"

template <class Json>
[[nodiscard]] std::optional<Json> readContentFile(const std::filesystem::path& file, Log& log) {
    const ContentPlace place(file);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error) {
        log.error(place.line("cannot be read (" + error.message() + ")"));
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        log.error(place.line("cannot be read (not a plain file)"));
        return std::nullopt;
    }
    std::string text;
    std::ifstream in(file, std::ios::binary);
    // A failing read sets badbit rather than throwing.
    for (char chunk[4096]; in.read(chunk, sizeof chunk) || in.gcount() > 0;)
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (!in.is_open() || in.bad()) {
        log.error(place.line("cannot be read"));
        return std::nullopt;
    }
    std::optional<Json> root;
    try {
        root = Json::parse(text);
    } catch (const typename Json::exception& parseError) {
        log.error(place.line(std::string("not valid JSON (") + parseError.what() + ")"));
        return std::nullopt;
    }
    if (!place.read(log, [&] { ContentValue<Json>(*root).expectObject(); })) return std::nullopt;
    return root;
}
