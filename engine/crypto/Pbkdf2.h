#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Password-based key derivation (PBKDF2).
class Pbkdf2 {
public:
    Pbkdf2() = delete;

    // PBKDF2 with HMAC-SHA1 as the pseudo-random function. iterations and keyLength must be at
    // least 1 (ArgumentError otherwise). The password and salt are raw bytes: the caller decides
    // the text encoding.
    static std::vector<std::uint8_t> HmacSha1(std::span<const std::uint8_t> password,
                                              std::span<const std::uint8_t> salt, int iterations,
                                              std::size_t keyLength);
};

} // namespace Engine
