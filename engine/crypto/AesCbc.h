#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// AES-128 in CBC mode without padding: the caller pads the plain bytes to whole 16-byte blocks
// itself, and decryption hands back every block, padding included.
class AesCbc {
public:
    AesCbc() = delete;

    static constexpr std::size_t BlockSize = 16;
    static constexpr std::size_t KeySize = 16;

    // key and iv must be 16 bytes and plain a multiple of 16 bytes long (ArgumentError otherwise).
    // No plain bytes give no cipher bytes.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> plain);

    // key and iv must be 16 bytes (ArgumentError otherwise). Nothing when cipher is not a
    // non-zero multiple of 16 bytes long. A wrong key is not detected here: it gives other bytes
    // of the same length, and only the caller can tell that they make no sense.
    static std::optional<std::vector<std::uint8_t>>
    Decrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, std::span<const std::uint8_t> cipher);
};

} // namespace Engine
