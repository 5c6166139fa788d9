// Cost of one preference write and one read, on the SQLite file and in memory. File writes are
// synced to disk, so they show what a settings change costs the frame it happens in; a write to a
// store another process holds shows what a frame pays while saves are not reaching the disk.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "core/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

// A fresh file store in its own temp directory, removed afterwards.
class FileStore {
public:
    FileStore() {
        std::random_device random;
        do {
            directory_ = std::filesystem::temp_directory_path() /
                         ("bullet-guard-bench-" + std::to_string(::getpid()) + "-" +
                          std::to_string(random()));
        } while (!std::filesystem::create_directory(directory_));
        store_ = SqlitePreferenceStore::open(directory_ / "prefs.sqlite3", log_).store;
    }
    ~FileStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    [[nodiscard]] PreferenceStore* get() const { return store_.get(); }
    [[nodiscard]] std::filesystem::path file() const { return directory_ / "prefs.sqlite3"; }

private:
    std::filesystem::path directory_;
    CaptureLogSink sink_;
    Log log_{sink_};
    std::unique_ptr<PreferenceStore> store_;
};

void writeInts(benchmark::State& state, PreferenceStore& store) {
    std::int32_t value = 0;
    for (auto _ : state) store.setInt("audio.volume", ++value);
}

void readInts(benchmark::State& state, PreferenceStore& store) {
    store.setInt("audio.volume", 80);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("audio.volume"));
}

void BM_PrefsWriteInt(benchmark::State& state) {
    const FileStore file;
    if (file.get() == nullptr) return state.SkipWithError("cannot open a store in temp");
    writeInts(state, *file.get());
}

void BM_PrefsReadInt(benchmark::State& state) {
    const FileStore file;
    if (file.get() == nullptr) return state.SkipWithError("cannot open a store in temp");
    readInts(state, *file.get());
}

void BM_PrefsWriteIntMemory(benchmark::State& state) {
    MemoryPreferenceStore store;
    writeInts(state, store);
}

void BM_PrefsReadIntMemory(benchmark::State& state) {
    MemoryPreferenceStore store;
    readInts(state, store);
}

// The busy wait, then the change kept for the next write.
void BM_PrefsWriteIntWhileLocked(benchmark::State& state) {
    const FileStore file;
    if (file.get() == nullptr) return state.SkipWithError("cannot open a store in temp");
    sqlite3* other = nullptr;
    sqlite3_open(file.file().c_str(), &other);
    if (sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(other);
        return state.SkipWithError("cannot lock the store");
    }
    writeInts(state, *file.get());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

}  // namespace

BENCHMARK(BM_PrefsWriteInt);
BENCHMARK(BM_PrefsWriteIntWhileLocked)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefsReadInt);
BENCHMARK(BM_PrefsWriteIntMemory);
BENCHMARK(BM_PrefsReadIntMemory);
