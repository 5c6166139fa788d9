#pragma once

// Where the objects of one kind live (sequence frames, components): blocks cut into
// cache-line-sized slots, one size class per number of lines. Objects made one after another sit
// one after another, each small one in a line of its own, instead of lying scattered among the
// rest of the heap, so a frame's walk over them streams through memory. A new object always takes
// the free slot lowest in memory: how earlier objects came and went (another scene, another
// engine) never leaves the next ones in a shuffled order. Each kind (the Tag) has its own blocks:
// one kind's slots never sit between another's. Objects are made and freed on the game's one
// thread.
//
// Under AddressSanitizer every byte not handed out is poisoned, so an object used after its end is
// caught as with the heap.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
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
        std::byte* slot = classes_[lines - 1].take(lines * kLine);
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
        poison(object, lines * kLine);
        classes_[lines - 1].give(static_cast<std::byte*>(object), lines * kLine);
    }

private:
    static constexpr std::size_t kLine = 64;
    // Larger objects come from the heap.
    static constexpr std::size_t kClasses = 16;
    // One bit of a block's mask per slot.
    static constexpr std::size_t kSlotsPerBlock = 64;

    struct Block {
        std::byte* start;
        // A set bit: that slot is free.
        std::uint64_t free;
    };

    // The blocks of one slot size, in address order. Plain storage, trivially destroyed, so the
    // pool needs no guard for its first use nor anything done at exit. Out of line, so that code
    // freeing an object (a sequence's frame at its end) stays small.
    class SizeClass {
    public:
        [[gnu::noinline]] std::byte* take(std::size_t slotBytes) {
            while (firstFree_ < count_ && blocks_[firstFree_].free == 0) ++firstFree_;
            if (firstFree_ == count_) addBlock(slotBytes);
            Block& block = blocks_[firstFree_];
            const int slot = std::countr_zero(block.free);
            block.free &= block.free - 1;
            return block.start + static_cast<std::size_t>(slot) * slotBytes;
        }

        [[gnu::noinline]] void give(std::byte* slot, std::size_t slotBytes) noexcept {
            // The last block starting at or below the slot holds it.
            const std::size_t at = placeFor(slot) - 1;
            blocks_[at].free |= std::uint64_t{1} << ((slot - blocks_[at].start) / slotBytes);
            firstFree_ = std::min(firstFree_, at);
        }

    private:
        // How many blocks start at or below `address`.
        [[nodiscard]] std::size_t placeFor(const std::byte* address) const {
            const Block* after = std::upper_bound(
                blocks_, blocks_ + count_, address,
                [](const std::byte* a, const Block& block) { return a < block.start; });
            return static_cast<std::size_t>(after - blocks_);
        }

        void addBlock(std::size_t slotBytes) {
            if (count_ == capacity_) {
                const std::size_t capacity = std::max<std::size_t>(16, capacity_ * 2);
                auto* grown = static_cast<Block*>(::operator new(capacity * sizeof(Block)));
                std::copy(blocks_, blocks_ + count_, grown);
                ::operator delete(blocks_);
                blocks_ = grown;
                capacity_ = capacity;
            }
            const std::size_t blockBytes = slotBytes * kSlotsPerBlock;
            auto* start =
                static_cast<std::byte*>(::operator new (blockBytes, std::align_val_t{kLine}));
            poison(start, blockBytes);
            const std::size_t place = placeFor(start);
            std::copy_backward(blocks_ + place, blocks_ + count_, blocks_ + count_ + 1);
            blocks_[place] = Block{start, ~std::uint64_t{0}};
            ++count_;
            firstFree_ = place;
        }

        Block* blocks_ = nullptr;
        std::size_t count_ = 0;
        std::size_t capacity_ = 0;
        // No block before this one has a free slot.
        std::size_t firstFree_ = 0;
    };

    static std::size_t linesFor(std::size_t size) {
        return std::max<std::size_t>(1, (size + kLine - 1) / kLine);
    }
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

    // Blocks outlive every object, whatever order statics go in: nothing frees them.
    static constinit inline std::array<SizeClass, kClasses> classes_{};
};
