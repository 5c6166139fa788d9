#pragma once

// Where the objects of one kind live (sequence frames, components): blocks cut into
// cache-line-sized slots, one size class per number of lines, reused through free lists. Objects
// made one after another sit one after another, each small one in a line of its own, instead of
// lying scattered among the rest of the heap, so a frame's walk over them streams through memory.
// Each kind (the Tag) has its own blocks: one kind's slots never sit between another's. Objects
// are made and freed on the game's one thread.
//
// Under AddressSanitizer every byte not handed out is poisoned, so an object used after its end is
// caught as with the heap.

#include <array>
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

template <class Tag>
class CacheLinePool {
public:
    [[nodiscard]] static void* allocate(std::size_t size) {
        const std::size_t lines = linesFor(size);
        if (lines > kClasses) return ::operator new(size);
        SizeClass& sizeClass = classes_[lines - 1];
        const std::size_t slotBytes = lines * kLine;
        if (FreeSlot* slot = sizeClass.free) {
            unpoison(slot, size);
            sizeClass.free = slot->next;
            return slot;
        }
        if (sizeClass.uncut == sizeClass.blockEnd) {
            const std::size_t blockBytes = slotBytes * kSlotsPerBlock;
            sizeClass.uncut =
                static_cast<std::byte*>(::operator new (blockBytes, std::align_val_t{kLine}));
            sizeClass.blockEnd = sizeClass.uncut + blockBytes;
            poison(sizeClass.uncut, blockBytes);
        }
        std::byte* slot = sizeClass.uncut;
        sizeClass.uncut += slotBytes;
        unpoison(slot, size);
        return slot;
    }

    // `size` is what allocate was given.
    static void release(void* object, std::size_t size) noexcept {
        const std::size_t lines = linesFor(size);
        if (lines > kClasses) {
            ::operator delete(object, size);
            return;
        }
        SizeClass& sizeClass = classes_[lines - 1];
        sizeClass.free = ::new (object) FreeSlot{sizeClass.free};
        poison(object, lines * kLine);
    }

private:
    static constexpr std::size_t kLine = 64;
    // Larger objects come from the heap.
    static constexpr std::size_t kClasses = 16;
    static constexpr std::size_t kSlotsPerBlock = 64;

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        // What is left of the block being cut up.
        std::byte* uncut = nullptr;
        std::byte* blockEnd = nullptr;
    };

    static std::size_t linesFor(std::size_t size) { return (size + kLine - 1) / kLine; }
    static void poison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(address, size);
#endif
    }
    static void unpoison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(address, size);
#endif
    }

    // Never destroyed: blocks outlive every object, whatever order statics go in.
    static constinit inline std::array<SizeClass, kClasses> classes_{};
};
