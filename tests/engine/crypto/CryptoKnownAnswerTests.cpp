/*
 * Compares Base64, PBKDF2 with HMAC-SHA1 and AES-128 in CBC mode with published test vectors, so
 * that a mistake made alike in both directions cannot hide behind a round trip. Inputs and results
 * pass through helpers that turn text or hex into bytes and bytes back into hex, which keeps
 * failures readable. Base64 additionally gets a round trip over all byte values.
 */
#include <gtest/gtest.h>
#include <string>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "support/engine/crypto/CryptoTestHelpers.h"

namespace {

using CryptoTest::Bytes;
using CryptoTest::FromHex;
using CryptoTest::ToHex;

// RFC 4648, section 10, and one text that uses the two characters beyond letters and digits.
TEST(Base64, Rfc4648VectorsEncodeAndDecodeBothWays) {
    struct Case {
        std::vector<std::uint8_t> Plain;
        std::string Encoded;
    };
    // The row fbffbf reaches the last two characters of the alphabet: its 24 bits split into
    // 111110 111111 111110 111111, that is 62, 63, 62, 63, or "+/+/". The row of four zero bytes
    // checks that zeros count as data and do not end the input.
    const Case cases[] = {
        {Bytes(""), ""},
        {Bytes("f"), "Zg=="},
        {Bytes("fo"), "Zm8="},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foob"), "Zm9vYg=="},
        {Bytes("fooba"), "Zm9vYmE="},
        {Bytes("foobar"), "Zm9vYmFy"},
        {FromHex("fbffbf"), "+/+/"},
        {FromHex("00000000"), "AAAAAA=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::Base64::Encode(c.Plain), c.Encoded) << "encoding 0x" << ToHex(c.Plain);
        const auto decoded = Engine::Base64::Decode(c.Encoded);
        // Has to be fatal, since the next line dereferences the result.
        ASSERT_TRUE(decoded.has_value()) << "\"" << c.Encoded << "\" was refused";
        EXPECT_EQ(ToHex(*decoded), ToHex(c.Plain)) << "decoding \"" << c.Encoded << "\"";
    }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) {
        // Counts down from 255, so the high values come first and the zero byte last.
        all.push_back(static_cast<std::uint8_t>(255 - i));
    }
    // Three lengths so that each of the final group's shapes ("", "=", "==") is crossed.
    for (std::size_t length : {all.size(), all.size() - 1, all.size() - 2}) {
        // 256 bytes leave one over after groups of three and end in "==", 255 divide evenly and
        // need no padding, 254 leave two over and end in "=".
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string text = Engine::Base64::Encode(bytes);
        // 256 bytes encode to 344 characters, well past the 76 at which MIME encoders break a
        // line.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "no line breaks in long output";
        const auto decoded = Engine::Base64::Decode(text);
        ASSERT_TRUE(decoded.has_value()) << "length " << length;
        EXPECT_EQ(*decoded, bytes) << "length " << length;
    }
}

// RFC 6070 (the 2^24-iteration case is left out for its run time).
TEST(Pbkdf2, Rfc6070HmacSha1Vectors) {
    struct Case {
        std::string Password;
        std::string Salt;
        int Iterations;
        std::size_t KeyLength;
        std::string Expected;
    };
    using namespace std::string_literals;
    // The 25-byte key is longer than one 20-byte SHA-1 result, so a second block must be derived
    // and cut short. The s suffix in the last row keeps the embedded NUL: the password has 9
    // bytes, where a plain literal would end after "pass".
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(Engine::Pbkdf2::HmacSha1(Bytes(c.Password), Bytes(c.Salt), c.Iterations, c.KeyLength)),
                  c.Expected)
            << "password of " << c.Password.size() << " bytes, " << c.Iterations << " iterations";
    }
}

// NIST SP 800-38A, F.2.1 (CBC-AES128.Encrypt) and F.2.2 (the same blocks decrypted).
TEST(AesCbc, NistSp800_38aCbcAes128Vector) {
    const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    // 64 bytes, exactly four blocks of 16.
    const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a"
                               "ae2d8a571e03ac9c9eb76fac45af8e51"
                               "30c81c46a35ce411e5fbc1191a0a52ef"
                               "f69f2445df4f9b17ad2b417be66c3710");
    const std::string cipher = "7649abac8119b246cee98e9b12e9197d"
                               "5086cb9b507219ee95db113a917678b2"
                               "73bed6b8e3c1743b7116e69e22229516"
                               "3ff1caa1681fac09120eca307586e1a7";

    // With PKCS#7 padding the result would be 80 bytes instead of 64.
    EXPECT_EQ(ToHex(Engine::AesCbc::Encrypt(key, iv, plain)), cipher)
        << "no padding block may be added to a whole number of blocks";
    const auto decrypted = Engine::AesCbc::Decrypt(key, iv, FromHex(cipher));
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ(ToHex(*decrypted), ToHex(plain));

    // CBC chains the blocks: the first block alone gives the first cipher block alone.
    const std::vector<std::uint8_t> firstBlock(plain.begin(), plain.begin() + 16);
    // 32 hex digits are the 16 bytes of the first block, which depends only on the key, the IV and
    // the first plain block.
    EXPECT_EQ(ToHex(Engine::AesCbc::Encrypt(key, iv, firstBlock)), cipher.substr(0, 32));
}

} // namespace
