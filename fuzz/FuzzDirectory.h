#pragma once

// A scratch directory for one fuzzing process, emptied before each input so that every input
// starts from the same files and a crash repeats from the input alone.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class FuzzDirectory {
public:
    explicit FuzzDirectory(std::string_view name)
        : path_(std::filesystem::temp_directory_path() /
                ("bullet-guard-" + std::string(name) + "-" + std::to_string(::getpid()))) {}
    ~FuzzDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzDirectory(const FuzzDirectory&) = delete;
    FuzzDirectory& operator=(const FuzzDirectory&) = delete;

    // Empty again, and there.
    const std::filesystem::path& fresh() {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        return path_;
    }

    void write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::ofstream(path_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path path_;
};
