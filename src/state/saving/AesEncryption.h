#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Zelt::Saving {

// The envelope of the save files: AES-128-CBC over the zero-padded bytes, written as one line of
// Base64. The key comes from PBKDF2-HMAC-SHA1 (1000 iterations) over the build's pass phrase and
// salt; the initialisation vector is the build's too (GROCER_SAVE_PASSPHRASE, GROCER_SAVE_SALT,
// GROCER_SAVE_IV). A fixed vector makes the output depend on the plain text alone, which keeps
// saves comparable byte for byte. Safe to call from any thread.
class AesEncryption {
public:
    AesEncryption() = delete;

    // The UTF-8 bytes of the text (the caller passes UTF-8), padded with zero bytes up to the next
    // multiple of 16 (nothing is added when the length already is one), encrypted, in Base64.
    // An empty text gives an empty Base64 text.
    static std::string Encrypt(std::string_view text);
    static std::string Encrypt(std::span<const std::uint8_t> bytes);

    // The plain text with every trailing NUL removed (the zero padding cannot be told apart from
    // NULs at the end of the text itself). Nothing when the value is not strict Base64, is not a
    // whole number of blocks, or decrypts to bytes that are not UTF-8, which is what a wrong key
    // or a damaged file gives almost always. An empty value gives an empty text.
    static std::optional<std::string> Decrypt(std::string_view value);

    // Why a value did not decrypt.
    enum class Failure {
        None,
        NotBase64,      // not strict Base64 on one line
        NotWholeBlocks, // Base64, but not a whole number of 16-byte blocks: cut short, most likely
        NotOurKey,      // whole blocks that do not decrypt to UTF-8: another key, or damage
    };
    struct Decrypted {
        std::optional<std::string> Text;
        Failure Why = Failure::None;
    };
    // Decrypt, telling why there is no text.
    static Decrypted TryDecrypt(std::string_view value);
};

} // namespace Zelt::Saving
