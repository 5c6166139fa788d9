/*
 * Opens and parses a JSON file. A file that cannot be opened and text that does not parse each
 * give one error line and nullopt, never an exception.
 */
#include "scenes/JsonFile.h"

#include <fstream>
#include <string>

#include "core/Log.h"

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file);
    if (!in) {
        log.error("cannot read content file " + file.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        log.error("content file " + file.string() + " is not valid JSON: " + error.what());
        return std::nullopt;
    }
}
