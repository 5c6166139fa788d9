// Every content loader on the same bytes: the worlds file, the reward and price tables, the build
// settings, the menu's texts and the ad sandbox. Bad content must give error lines, never a crash
// or undefined behaviour.

#include <cstddef>
#include <cstdint>

#include "core/CaptureLogSink.h"
#include "core/Log.h"
#include "fuzz/FuzzDirectory.h"
#include "platform/ads/AdSandboxConfig.h"
#include "scenes/GameContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzDirectory assets("fuzz-content");
    const std::filesystem::path& directory = assets.fresh();
    for (const char* file :
         {"worlds.json", "economy.json", "build_settings.json", "menu.json", "ads_sandbox.json"})
        assets.write(file, data, size);
    CaptureLogSink sink;
    Log log(sink);
    (void)GameContent::load(directory, log);
    (void)AdSandboxConfig::load(directory / "ads_sandbox.json", log);
    return 0;
}
