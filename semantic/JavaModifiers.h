// One word of modifier flags, valued as the class-file access flags.
#pragma once

#include <cstdint>

class JavaModifiers {
public:
    enum Modifier : uint32_t {
        Public = 1,
        Private = 2,
        Protected = 4,
        Static = 8,
        Final = 16,
        Synchronized = 32,
        Volatile = 64,
        Transient = 128,
        Native = 256,
        Interface = 512,
        Abstract = 1024,
    };

    constexpr JavaModifiers() = default;
    constexpr explicit JavaModifiers(uint32_t word) : word_(word) {}

    // True when the mask and the word have a bit in common.
    constexpr bool isSet(uint32_t mask) const { return (word_ & mask) != 0; }
    constexpr void add(uint32_t mask) { word_ |= mask; }
    constexpr uint32_t word() const { return word_; }

    constexpr bool operator==(const JavaModifiers&) const = default;

private:
    uint32_t word_ = 0;
};
