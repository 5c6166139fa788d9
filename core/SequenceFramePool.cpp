/*
 * Serves a frame from its size class: first the slot freed last, then the next uncut piece of the
 * current block, then a new block. The free-list link lives inside the freed slot itself. Blocks
 * never go back to the heap, and release finds the class again from the size alone.
 */
#include "core/SequenceFramePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr std::size_t kLine = 64;
// Larger frames (a sequence with big locals) come from the heap.
constexpr std::size_t kLargestSlot = 16 * kLine;
constexpr std::size_t kSlotsPerBlock = 64;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    // What is left of the block being cut up.
    std::byte* uncut = nullptr;
    std::byte* blockEnd = nullptr;
};

// Never destroyed: blocks outlive every frame, whatever order statics go in.
constinit std::array<SizeClass, kLargestSlot / kLine> classes{};

std::size_t linesFor(std::size_t size) { return (size + kLine - 1) / kLine; }

void poison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(address, size);
#endif
}

void unpoison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(address, size);
#endif
}

}  // namespace

void* SequenceFramePool::allocate(std::size_t size) {
    // 100 bytes take 2 lines: classes[1], 128-byte slots, 8192-byte blocks. Above 1024 bytes the
    // heap serves.
    const std::size_t lines = linesFor(size);
    if (lines > classes.size()) return ::operator new(size);
    SizeClass& sizeClass = classes[lines - 1];
    const std::size_t slotBytes = lines * kLine;
    if (FreeSlot* slot = sizeClass.free) {
        // Must come before the link is read, since release poisoned the whole slot.
        unpoison(slot, size);
        sizeClass.free = slot->next;
        return slot;
    }
    // Also true on first use, when both pointers are null.
    if (sizeClass.uncut == sizeClass.blockEnd) {
        const std::size_t blockBytes = slotBytes * kSlotsPerBlock;
        sizeClass.uncut =
            static_cast<std::byte*>(::operator new (blockBytes, std::align_val_t{kLine}));
        sizeClass.blockEnd = sizeClass.uncut + blockBytes;
        poison(sizeClass.uncut, blockBytes);
    }
    std::byte* slot = sizeClass.uncut;
    sizeClass.uncut += slotBytes;
    // Opens only the bytes asked for, so the slot's tail stays poisoned.
    unpoison(slot, size);
    return slot;
}

void SequenceFramePool::release(void* frame, std::size_t size) noexcept {
    const std::size_t lines = linesFor(size);
    if (lines > classes.size()) {
        ::operator delete(frame, size);
        return;
    }
    SizeClass& sizeClass = classes[lines - 1];
    sizeClass.free = ::new (frame) FreeSlot{sizeClass.free};
    // Comes last, because the link is written into the slot just before.
    poison(frame, lines * kLine);
}
