#include "engine/crypto/Pbkdf2.h"

#include <limits>
#include <openssl/evp.h>

#include "engine/core/Errors.h"

namespace Engine {

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                           int iterations, std::size_t keyLength) {
    if (iterations < 1) {
        throw ArgumentError("PBKDF2 needs at least one iteration.");
    }
    if (keyLength < 1 || keyLength > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentError("PBKDF2 key length out of range.");
    }
    if (password.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        salt.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentError("PBKDF2 password or salt too long.");
    }

    // OpenSSL reads no byte through a null pointer when the length is zero, but an empty span may
    // hold one; a static byte keeps the call well defined either way.
    static const unsigned char empty = 0;
    const char* passwordData =
        password.empty() ? reinterpret_cast<const char*>(&empty) : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltData = salt.empty() ? &empty : salt.data();

    std::vector<std::uint8_t> key(keyLength);
    if (PKCS5_PBKDF2_HMAC(passwordData, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), static_cast<int>(keyLength), key.data()) != 1) {
        throw InvalidOperationError("PBKDF2-HMAC-SHA1 failed in libcrypto.");
    }
    return key;
}

} // namespace Engine
