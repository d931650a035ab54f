/*
 * Encrypts and decrypts whole 16-byte blocks with AES-128-CBC through OpenSSL's EVP interface.
 * Encrypt and Decrypt check the sizes and then share Transform, where a flag picks the direction.
 * A wrong key or vector size throws in both, but a bad data length throws only in Encrypt; Decrypt
 * answers it with an empty optional. No state is kept between calls, since Transform makes a new
 * context for each run.
 */
#include "engine/crypto/AesCbc.h"

#include <limits>
#include <memory>
#include <openssl/evp.h>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

// Lets unique_ptr free the context on every way out of Transform, the throws included.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// EVP_CipherInit_ex takes bare pointers without lengths, so a shorter span would be read past its
// end; the sizes have to be settled before Transform runs.
void CheckKeyAndIv(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv) {
    if (key.size() != AesCbc::KeySize) {
        throw ArgumentError("AES-128 needs a key of 16 bytes.");
    }
    if (iv.size() != AesCbc::BlockSize) {
        throw ArgumentError("AES-CBC needs an initialisation vector of 16 bytes.");
    }
}

// Runs whole blocks through the cipher in one direction. The input length is already checked.
std::vector<std::uint8_t> Transform(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                    std::span<const std::uint8_t> input) {
    // EVP_CipherUpdate takes its length as an int, and this check keeps the cast below from
    // overflowing.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw ArgumentError("AES-CBC input too long.");
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw InvalidOperationError("AES-128-CBC could not be set up in libcrypto.");
    }
    // The caller owns the padding (zero bytes for the save files); OpenSSL's PKCS#7 stays off.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    // With padding off, output is exactly as long as input: 32 bytes in, 32 bytes out.
    std::vector<std::uint8_t> output(input.size());
    int written = 0;
    int finalWritten = 0;
    // The order matters: the final call writes behind the bytes counted in written, which the
    // update call must have set first. The sum then confirms that no block was held back.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1 ||
        static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten) != input.size()) {
        throw InvalidOperationError("AES-128-CBC failed in libcrypto.");
    }
    return output;
}

} // namespace

std::vector<std::uint8_t> AesCbc::Encrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                          std::span<const std::uint8_t> plain) {
    // Checked before the length of plain, so a wrong key size throws even when there is nothing to
    // encrypt.
    CheckKeyAndIv(key, iv);
    if (plain.size() % BlockSize != 0) {
        throw ArgumentError("AES-CBC without padding needs a multiple of 16 plain bytes.");
    }
    if (plain.empty()) {
        return {};
    }
    return Transform(true, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> AesCbc::Decrypt(std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> cipher) {
    CheckKeyAndIv(key, iv);
    // Cipher text of 0 or 20 bytes gives std::nullopt, while 32 bytes go on as two blocks.
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        return std::nullopt;
    }
    return Transform(false, key, iv, cipher);
}

} // namespace Engine
