#pragma once

// A test that writes one file of its own, named `name`, in a fresh directory, and reads it back
// with a log whose lines it checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "tests/support/TempDirectory.h"

class ScratchFileTest : public testing::Test {
protected:
    explicit ScratchFileTest(const std::string& name) : file_(directory_.path() / name) {}

    TempDirectory directory_;
    std::filesystem::path file_;
    CaptureLogSink sink_;
    Log log_{sink_};
};
