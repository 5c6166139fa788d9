#pragma once

// Reads a whole content file: a JSON object. A file that cannot be read, is not JSON or holds
// something else gives one error line naming it, and nothing. `Json` is the JSON library's value
// type (see ContentValue).

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/ContentPlace.h"
#include "core/ContentValue.h"
#include "core/Log.h"

template <class Json>
[[nodiscard]] std::optional<Json> readContentFile(const std::filesystem::path& file, Log& log) {
    const ContentPlace place(file);
    std::ifstream in(file);
    if (!in) {
        log.error(place.line("cannot be read"));
        return std::nullopt;
    }
    std::optional<Json> root;
    try {
        root = Json::parse(in);
    } catch (const typename Json::exception& error) {
        log.error(place.line(std::string("not valid JSON (") + error.what() + ")"));
        return std::nullopt;
    }
    if (!place.read(log, [&] { ContentValue<Json>(*root).expectObject(); })) return std::nullopt;
    return root;
}
