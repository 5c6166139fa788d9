#pragma once

// Writes a recording as the run goes: its start at once, then each frame's input and, every
// Recording::kHashEvery frames, the state's hash, flushed with it. A file that cannot be written
// is reported once and the run goes on unrecorded.

#include <filesystem>
#include <fstream>

#include "app/Recording.h"

class Log;

class RecordingWriter {
public:
    RecordingWriter(const std::filesystem::path& file, const Recording::Start& start, Log& log);

    void writeFrame(const FrameInput& input);
    void writeHash(std::int64_t frame, std::uint64_t hash);

private:
    void check();

    std::filesystem::path file_;
    std::ofstream out_;
    Log& log_;
    bool failed_ = false;
};
