#pragma once

// A 64-bit FNV-1a hash, fed piece by piece: quick, and the same on every machine and build, so
// a recording's hashes can be checked anywhere. Not for security.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

class Fnv1a {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            hash_ ^= static_cast<unsigned char>(byte);
            hash_ *= kPrime;
        }
    }
    // The value's bytes as they lie in memory (floats by their bits).
    template <class Value>
    requires std::is_trivially_copyable_v<Value>
    void addValue(const Value& value) {
        char bytes[sizeof(Value)];
        std::memcpy(bytes, &value, sizeof(Value));
        add(std::string_view(bytes, sizeof(Value)));
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash_ = 0xcbf29ce484222325;
};
