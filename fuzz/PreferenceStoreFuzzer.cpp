// The preference store's open path on any bytes in place of the saves: a damaged file is moved
// aside, a readable one opened, mistyped rows dropped; then the game reads, writes and lists.

#include <cstddef>
#include <cstdint>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "fuzz/FuzzDirectory.h"
#include "platform/PreferenceStoreOpener.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzDirectory saves("fuzz-preference-store");
    const std::filesystem::path& directory = saves.fresh();
    saves.write("prefs.sqlite3", data, size);
    CaptureLogSink sink;
    Log log(sink);
    const auto store = openPreferenceStore(directory, log);
    (void)store->getInt("TotalCoinsEarned");
    (void)store->getFloat("Vol", 1.0f);
    store->setInt("SelectedLevel", 3);
    (void)store->entries();
    store->deleteKey("SelectedLevel");
    store->flush();
    return 0;
}
