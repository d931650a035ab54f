/*
 * Exercises the save text envelope in both directions: Encrypt pads the text with zero bytes to
 * whole AES blocks and gives Base64, and Decrypt undoes this, drops the NULs at the end and gives
 * nothing when a step fails or the result is not UTF-8. Round trips cover the lengths around a
 * block, and wrong inputs cover each way to be refused. The last test compares with a file made by
 * other tools, since a round trip alone would not notice an error that both directions share.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <span>
#include <string>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "state/saving/AesEncryption.h"
#include "support/engine/crypto/CryptoTestHelpers.h"

namespace {

using CryptoTest::Bytes;
using CryptoTest::ToHex;
using Zelt::Saving::AesEncryption;
using namespace std::string_literals;

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Text that is not Base64 gives the largest size_t, which matches no expected length, so the
// comparison fails without reading an empty optional.
std::size_t CipherLength(const std::string& base64) {
    const auto bytes = Engine::Base64::Decode(base64);
    return bytes ? bytes->size() : static_cast<std::size_t>(-1);
}

TEST(AesEncryption, RoundTripsTextsAroundTheBlockSize) {
    struct Case {
        std::string Plain;
        std::size_t CipherBytes; // zero padding up to whole blocks, nothing added to whole blocks
    };
    // Lengths count bytes, not letters: the JSON line has 42 characters but 60 bytes, so it fills
    // 64 bytes of cipher text and not 48.
    const Case cases[] = {
        {"", 0},
        {"x", 16},
        {std::string(15, 'a'), 16},
        {std::string(16, 'b'), 16},
        {std::string(17, 'c'), 32},
        {"{\"Name\":\"Продуктовый магазин\",\"Money\":1.5}", 64}, // Cyrillic: 2 bytes a letter
        {"a\0b"s, 16},                                            // an inner NUL is text
    };
    for (const Case& c : cases) {
        const std::string encrypted = AesEncryption::Encrypt(c.Plain);
        EXPECT_EQ(CipherLength(encrypted), c.CipherBytes) << "plain text of " << c.Plain.size() << " bytes";
        const auto decrypted = AesEncryption::Decrypt(encrypted);
        ASSERT_TRUE(decrypted.has_value()) << "plain text of " << c.Plain.size() << " bytes did not decrypt";
        EXPECT_EQ(*decrypted, c.Plain);
        // Comparing two encryptions works because the same text must give the same result each
        // time, which the fixture test at the end relies on too.
        EXPECT_EQ(AesEncryption::Encrypt(std::span<const std::uint8_t>(Bytes(c.Plain))), encrypted)
            << "the text and the bytes forms must agree";
    }
}

TEST(AesEncryption, TrailingNulsAreIndistinguishableFromPaddingAndAllGo) {
    // The padding stores no length. These 5 bytes get 11 more NULs to fill the block, and Decrypt
    // drops all 13 at the end.
    EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt("abc\0\0"s)), "abc");
    EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(std::string(16, '\0'))), "")
        << "a block of NULs is an empty text";
}

TEST(AesEncryption, DecryptGivesNothingForWhatNoSaveLooksLike) {
    const std::string valid = AesEncryption::Encrypt("{\"Money\":10}");
    // A text encrypted with another key, as a save from a build with another pass phrase would be.
    const auto otherKey = Engine::Pbkdf2::HmacSha1(Bytes("Oops"), Bytes(GROCER_SAVE_SALT), 1000, 16);
    // AesCbc is called directly here, so the padding is written out: 21 bytes of JSON and 11 NULs
    // make two blocks. Base64 and length are both valid, so only the decrypted bytes can give the
    // wrong key away.
    const std::string otherKeyText = Engine::Base64::Encode(Engine::AesCbc::Encrypt(
        otherKey, Bytes(GROCER_SAVE_IV), Bytes("{\"Money\":10,\"Gems\":5}\0\0\0\0\0\0\0\0\0\0\0"s)));
    ASSERT_EQ(CipherLength(otherKeyText), 32u);

    struct Case {
        std::string Value;
        const char* Why;
    };
    // The truncated text is still valid Base64: the 12 bytes of JSON become 16 of cipher text and
    // 24 characters, and the 20 that remain decode to 15 bytes, which is no whole block.
    const Case cases[] = {
        {"this is not Base64!", "not Base64"},
        {valid + "\n", "a trailing line break"},
        {valid.substr(0, valid.size() - 4), "a truncated text"},
        {Engine::Base64::Encode(Bytes("fifteen bytes!!")), "15 bytes, not a whole block"},
        {Engine::Base64::Encode(Bytes(std::string(17, 'q'))), "17 bytes, not a whole number of blocks"},
        {otherKeyText, "a text encrypted with another key"},
    };
    for (const Case& c : cases) {
        const auto decrypted = AesEncryption::Decrypt(c.Value);
        EXPECT_FALSE(decrypted.has_value()) << c.Why << " decrypted to \"" << decrypted.value_or("") << "\"";
    }
}

TEST(AesEncryption, DecryptedBytesMustBeStrictUtf8) {
    struct Case {
        std::string Bytes;
        bool Valid;
        const char* What;
    };
    // The last text is split into two literals because a hex escape takes as many hex digits as
    // follow, so "abc" directly after \xE2 would become part of the escape.
    const Case cases[] = {
        {"\xD0\x9F\xD1\x80\xD0\xB8", true, "Cyrillic (2 bytes)"},
        {"\xE2\x84\x96", true, "numero sign (3 bytes)"},
        {"\xF0\x9F\x9B\x92", true, "shopping trolley (4 bytes)"},
        {"\xF4\x8F\xBF\xBF", true, "U+10FFFF, the last code point"},
        {"\xFF\xFE", false, "bytes that never occur in UTF-8"},
        {"\x80", false, "a lone continuation byte"},
        {"\xC0\xAF", false, "an overlong '/'"},
        {"\xE0\x80\xAF", false, "an overlong 3-byte '/'"},
        {"\xED\xA0\x80", false, "a UTF-16 surrogate"},
        {"\xF4\x90\x80\x80", false, "past U+10FFFF"},
        {"ok\xE2\x84", false, "a cut-off sequence"},
        {"\xE2\x84\x96\xE2"
         "abc",
         false, "a sequence broken by ASCII"},
    };
    for (const Case& c : cases) {
        const auto bytes = Bytes(c.Bytes);
        // The bytes form of Encrypt takes the malformed sequences as they are, so that Decrypt is
        // the one to judge them.
        const auto decrypted = AesEncryption::Decrypt(AesEncryption::Encrypt(std::span<const std::uint8_t>(bytes)));
        EXPECT_EQ(decrypted.has_value(), c.Valid) << c.What << " (0x" << ToHex(bytes) << ")";
        if (c.Valid && decrypted) {
            EXPECT_EQ(*decrypted, c.Bytes) << c.What;
        }
    }
}

// tests/data/saves/fixture.zelt was made by tools/make-save-fixture.sh with python3's hashlib and
// the openssl command, not with our code. These are the envelope values that script uses.
constexpr std::string_view FixturePassPhrase = "Zelt";
constexpr std::string_view FixtureSalt = "GrocerSaltValue1";
constexpr std::string_view FixtureIv = "GrocerInitVector";

TEST(AesEncryption, MatchesTheIndependentlyMadeFixtureByteForByte) {
    // The views compare the characters, where comparing the macros directly would compare
    // addresses.
    if (std::string_view(GROCER_SAVE_PASSPHRASE) != FixturePassPhrase ||
        std::string_view(GROCER_SAVE_SALT) != FixtureSalt || std::string_view(GROCER_SAVE_IV) != FixtureIv) {
        GTEST_SKIP() << "this build does not use the default save envelope the fixture was made with";
    }
    const std::string encrypted = ReadWholeFile(GROCER_TEST_DATA_DIR "/saves/fixture.zelt");
    const std::string json = ReadWholeFile(GROCER_TEST_DATA_DIR "/saves/fixture.json");
    ASSERT_FALSE(encrypted.empty()) << "tests/data/saves/fixture.zelt is missing or empty";
    ASSERT_FALSE(json.empty()) << "tests/data/saves/fixture.json is missing or empty";
    ASSERT_NE(json.size() % 16, 0u) << "the fixture should exercise the zero padding";

    const auto decrypted = AesEncryption::Decrypt(encrypted);
    ASSERT_TRUE(decrypted.has_value()) << "the fixture made by openssl did not decrypt";
    EXPECT_EQ(*decrypted, json);
    // This also means that the fixture file may not end with a line break, which Decrypt refuses.
    EXPECT_EQ(AesEncryption::Encrypt(json), encrypted) << "our encryption differs from openssl's";
}

} // namespace
