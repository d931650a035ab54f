/*
 * Checks what the crypto functions do with input they must not accept. Two kinds of refusal are
 * kept apart: malformed data, such as bad Base64 text or a cipher of the wrong length, gives an
 * empty optional, while wrong arguments from the caller, such as a short key, throw ArgumentError.
 * Empty inputs that are allowed are checked beside the refusals.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Errors.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "support/engine/crypto/CryptoTestHelpers.h"

namespace {

using CryptoTest::Bytes;

TEST(Base64, RefusesEveryTextThatEncodeCannotProduce) {
    using namespace std::string_literals;
    struct Case {
        std::string Text;
        const char* Why;
    };
    // Spare bits are those of the last character that belong to no byte. In "Zh==" the h is 33,
    // binary 100001, and its low four bits are spare but not zero; the proper form is "Zg==", with
    // g as 100000. Accepting both would give one byte two spellings.
    const Case cases[] = {
        {"Zg", "missing padding"},
        {"Zg=", "truncated padding"},
        {"Zm9vY", "truncated group"},
        {"Z===", "three padding characters"},
        {"====", "padding only"},
        {"Zg==Zg==", "padding inside the text"},
        {"Zm=v", "padding before a data character"},
        {"Zg=a", "data character after padding"},
        {"Zm9v====", "a whole group of padding"},
        {"Zh==", "non-zero spare bits before \"==\""},
        {"Zm9=", "non-zero spare bits before \"=\""},
        {"Zm9v!A==", "character outside the alphabet"},
        {"Zm9v-_==", "URL-safe alphabet"},
        {"Zm 9v", "a space"},
        {"Zm9v\n", "a trailing line break"},
        {"Zm9v\r\nYmFy", "a line break between groups"},
        {"Zm9v\0\0\0\0"s, "NUL characters"},
        {"Zm9v\xC3\xA9==", "a non-ASCII character"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Engine::Base64::Decode(c.Text).has_value()) << c.Why << " was accepted";
    }
}

TEST(AesCbc, DecryptRefusesLengthsThatAreNotWholeBlocks) {
    const auto key = Bytes("0123456789abcdef");
    const auto iv = Bytes("fedcba9876543210");
    // Zero is refused as well, although Encrypt turns empty input into empty output, so an empty
    // result cannot be passed back to Decrypt.
    for (std::size_t length : {0u, 1u, 15u, 17u, 31u}) {
        const std::vector<std::uint8_t> cipher(length, 0x42);
        EXPECT_FALSE(Engine::AesCbc::Decrypt(key, iv, cipher).has_value()) << length << " bytes were decrypted";
    }
}

TEST(AesCbc, MisuseThrowsArgumentError) {
    const auto key = Bytes("0123456789abcdef");
    const auto iv = Bytes("fedcba9876543210");
    // A valid block, so that in the key and IV checks below only the argument under test is wrong.
    const auto block = Bytes("exactly16bytes!!");
    // This text has 17 bytes, one more than a block.
    EXPECT_THROW(Engine::AesCbc::Encrypt(key, iv, Bytes("not a whole block")), Engine::ArgumentError);
    EXPECT_THROW(Engine::AesCbc::Encrypt(Bytes("short key"), iv, block), Engine::ArgumentError);
    // 24 bytes is a key length AES itself defines, but only 16 are accepted here.
    EXPECT_THROW(Engine::AesCbc::Encrypt(Bytes("a key of 24 bytes long!!"), iv, block), Engine::ArgumentError);
    EXPECT_THROW(Engine::AesCbc::Encrypt(key, Bytes("short iv"), block), Engine::ArgumentError);
    EXPECT_THROW((void)Engine::AesCbc::Decrypt(Bytes("short key"), iv, block), Engine::ArgumentError);
    EXPECT_THROW((void)Engine::AesCbc::Decrypt(key, Bytes("short iv"), block), Engine::ArgumentError);
    EXPECT_TRUE(Engine::AesCbc::Encrypt(key, iv, {}).empty()) << "no plain bytes give no cipher bytes";
}

TEST(Pbkdf2, MisuseThrowsArgumentError) {
    // Zero iterations and a zero key length are tested one at a time, each with the other value
    // valid.
    EXPECT_THROW(Engine::Pbkdf2::HmacSha1(Bytes("p"), Bytes("s"), 0, 16), Engine::ArgumentError);
    EXPECT_THROW(Engine::Pbkdf2::HmacSha1(Bytes("p"), Bytes("s"), 1, 0), Engine::ArgumentError);
    EXPECT_EQ(Engine::Pbkdf2::HmacSha1({}, {}, 1, 16).size(), 16u) << "an empty password and salt are allowed";
}

} // namespace
