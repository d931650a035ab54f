#include "state/saving/AesEncryption.h"

#include <array>
#include <string>
#include <vector>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"

#if !defined(GROCER_SAVE_PASSPHRASE) || !defined(GROCER_SAVE_SALT) || !defined(GROCER_SAVE_IV)
#error "The build must define GROCER_SAVE_PASSPHRASE, GROCER_SAVE_SALT and GROCER_SAVE_IV."
#endif

namespace Zelt::Saving {

namespace {

constexpr std::string_view PassPhrase = GROCER_SAVE_PASSPHRASE;
constexpr std::string_view Salt = GROCER_SAVE_SALT;
constexpr std::string_view InitVector = GROCER_SAVE_IV;

static_assert(PassPhrase.size() == 4, "GROCER_SAVE_PASSPHRASE must be 4 characters long");
static_assert(Salt.size() == 16, "GROCER_SAVE_SALT must be 16 characters long");
static_assert(InitVector.size() == Engine::AesCbc::BlockSize, "GROCER_SAVE_IV must be 16 characters long");

constexpr int KeyIterations = 1000;

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Derived on first use and kept: every file read and written uses the same key. The
// initialisation of a function-local static is thread-safe.
const std::vector<std::uint8_t>& Key() {
    static const std::vector<std::uint8_t> key =
        Engine::Pbkdf2::HmacSha1(BytesOf(PassPhrase), BytesOf(Salt), KeyIterations, Engine::AesCbc::KeySize);
    return key;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequences.
bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint8_t secondMin = 0x80;
        std::uint8_t secondMax = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                secondMin = 0xA0; // below is an overlong form
            } else if (lead == 0xED) {
                secondMax = 0x9F; // above are the UTF-16 surrogates
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                secondMin = 0x90; // below is an overlong form
            } else if (lead == 0xF4) {
                secondMax = 0x8F; // above is past U+10FFFF
            }
        } else {
            return false; // a continuation byte, an overlong lead (C0, C1) or F5..FF
        }
        if (bytes.size() - i < length || bytes[i + 1] < secondMin || bytes[i + 1] > secondMax) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

std::string AesEncryption::Encrypt(std::string_view text) { return Encrypt(BytesOf(text)); }

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t block = Engine::AesCbc::BlockSize;
    std::vector<std::uint8_t> padded(bytes.begin(), bytes.end());
    padded.resize((bytes.size() + block - 1) / block * block, 0);
    return Engine::Base64::Encode(Engine::AesCbc::Encrypt(Key(), BytesOf(InitVector), padded));
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view value) { return TryDecrypt(value).Text; }

AesEncryption::Decrypted AesEncryption::TryDecrypt(std::string_view value) {
    const std::optional<std::vector<std::uint8_t>> cipher = Engine::Base64::Decode(value);
    if (!cipher) {
        return {std::nullopt, Failure::NotBase64};
    }
    // An empty text encrypts to nothing, so nothing decrypts to the empty text.
    if (cipher->empty()) {
        return {std::string(), Failure::None};
    }
    if (cipher->size() % Engine::AesCbc::BlockSize != 0) {
        return {std::nullopt, Failure::NotWholeBlocks};
    }
    const std::optional<std::vector<std::uint8_t>> plain = Engine::AesCbc::Decrypt(Key(), BytesOf(InitVector), *cipher);
    if (!plain || !IsValidUtf8(*plain)) {
        return {std::nullopt, Failure::NotOurKey};
    }
    std::size_t end = plain->size();
    while (end > 0 && (*plain)[end - 1] == 0) {
        --end;
    }
    return {std::string(reinterpret_cast<const char*>(plain->data()), end), Failure::None};
}

} // namespace Zelt::Saving
