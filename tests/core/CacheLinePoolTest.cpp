#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "core/CacheLinePool.h"

namespace {

// Pools of their own, untouched by the game's objects.
struct OrderPool {};
struct SizePool {};

std::vector<std::uintptr_t> addressesOf(const std::vector<void*>& objects) {
    std::vector<std::uintptr_t> addresses;
    for (void* object : objects) addresses.push_back(reinterpret_cast<std::uintptr_t>(object));
    return addresses;
}

std::vector<void*> make(std::size_t count, std::size_t size) {
    std::vector<void*> objects;
    for (std::size_t i = 0; i < count; ++i)
        objects.push_back(CacheLinePool<OrderPool>::allocate(size));
    return objects;
}

// However the earlier objects went, the next ones made one after another lie in rising order,
// one line apart wherever the free slots run on: a walk over them streams through memory.
TEST(CacheLinePoolTest, ObjectsMadeAfterOthersWentInAnyOrderLieInRisingOrder) {
    constexpr std::size_t kCount = 300;  // several blocks
    std::vector<void*> first = make(kCount, 40);
    const std::vector<std::uintptr_t> taken = addressesOf(first);
    std::shuffle(first.begin(), first.end(), std::mt19937(7));
    for (void* object : first) CacheLinePool<OrderPool>::release(object, 40);

    const std::vector<void*> second = make(kCount, 40);
    const std::vector<std::uintptr_t> again = addressesOf(second);
    EXPECT_TRUE(std::ranges::is_sorted(again));
    std::vector<std::uintptr_t> sortedFirst = taken;
    std::ranges::sort(sortedFirst);
    EXPECT_EQ(again, sortedFirst) << "the same slots, lowest first";
    std::size_t adjacent = 0;
    for (std::size_t i = 1; i < again.size(); ++i) adjacent += again[i] - again[i - 1] == 64;
    EXPECT_GE(adjacent, kCount - kCount / 64 - 1) << "apart only where a block ends";
    for (void* object : second) CacheLinePool<OrderPool>::release(object, 40);
}

// A slot freed among live ones is the next one handed out, and each object keeps whole lines
// of its own whatever its size; the largest go to the heap.
TEST(CacheLinePoolTest, AFreedSlotIsTakenFirstAndEachSizeHasLinesOfItsOwn) {
    std::vector<void*> objects;
    for (int i = 0; i < 5; ++i) objects.push_back(CacheLinePool<SizePool>::allocate(64));
    CacheLinePool<SizePool>::release(objects[2], 64);
    EXPECT_EQ(CacheLinePool<SizePool>::allocate(64), objects[2]);

    void* twoLines = CacheLinePool<SizePool>::allocate(65);
    void* alsoTwo = CacheLinePool<SizePool>::allocate(128);
    EXPECT_EQ(
        reinterpret_cast<std::uintptr_t>(alsoTwo) - reinterpret_cast<std::uintptr_t>(twoLines),
        128u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(twoLines) % 64, 0u);

    void* large = CacheLinePool<SizePool>::allocate(64 * 17);
    std::fill_n(static_cast<char*>(large), 64 * 17, 'x');  // all of it is ours
    CacheLinePool<SizePool>::release(large, 64 * 17);
    CacheLinePool<SizePool>::release(twoLines, 65);
    CacheLinePool<SizePool>::release(alsoTwo, 128);
    for (void* object : objects) CacheLinePool<SizePool>::release(object, 64);
}

}  // namespace
