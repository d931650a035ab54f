/*
 * Runs save records through Encode and Decode and checks the status, data and detail text that
 * come back. Good text must return an equal record; damaged text must return the starting data
 * with a reason. Some damaged inputs are cut or split from a good encoding, while others encrypt
 * chosen JSON so that decryption works and a later stage fails. The table-driven tests put the
 * case name in each failure message.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "state/saving/AesEncryption.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/saving/SaveTestSupport.h"

namespace {

using namespace Game::Core;
using Zelt::Saving::AesEncryption;

TEST(SaveFileCodec, DecodesWhatItEncodesAndToleratesWhiteSpaceAroundTheLine) {
    const GameInfoStateData record = SaveTest::FullRecord();
    const std::string line = SaveFileCodec::Encode(record);
    // Checked on its own because Decode accepts line breaks at the ends, so a trailing one added
    // by Encode would still pass the cases below.
    ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a save file is one line without a break";
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case cases[] = {
        {"as written", line},
        {"with a trailing newline", line + "\n"},
        {"with a trailing CRLF", line + "\r\n"},
        {"with spaces and tabs around", " \t" + line + " \t\n\n"},
        {"with a byte-order mark", "\xEF\xBB\xBF" + line + "\n"},
    };
    for (const Case& c : cases) {
        const DecodedSaveFile decoded = SaveFileCodec::Decode(c.Text);
        EXPECT_EQ(decoded.Status, SaveFileStatus::Decoded) << c.Name << ": " << decoded.Detail;
        EXPECT_EQ(decoded.Data, record) << c.Name;
    }
}

// A round trip can't notice a change made to Encode and Decode alike, such as a renamed key. Text
// held on disk can, since it stays the same when the code changes.
TEST(SaveFileCodec, ReadsTheFixtureMadeOutsideTheGame) {
    const std::string text = SaveTest::ReadRaw(GROCER_TEST_DATA_DIR "/saves/fixture.zelt");
    ASSERT_FALSE(text.empty()) << "the fixture is missing";
    const DecodedSaveFile decoded = SaveFileCodec::Decode(text);
    ASSERT_EQ(decoded.Status, SaveFileStatus::Decoded) << decoded.Detail;
    EXPECT_EQ(decoded.Data.SystemInfo.Guid, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    EXPECT_EQ(decoded.Data.SystemInfo.DateSaved, 639012345678901234);
    EXPECT_FALSE(decoded.Data.SystemInfo.IsNew);
    EXPECT_EQ(decoded.Data.World.Currency.Gems, 7);
}

TEST(SaveFileCodec, EveryDamagedFileGivesTheStartingDataAndSaysWhy) {
    // The cut cases subtract 24 from an unsigned size, so this encoding has to be longer than
    // that; with a shorter one the count would wrap and leave the text uncut.
    const std::string good = SaveFileCodec::Encode(SaveTest::FullRecord());
    struct Case {
        const char* Name;
        std::optional<std::string> Text;
        SaveFileStatus Status;
    };
    // The status of a cut text depends on where the cut falls. Sixty-four Base64 characters hold
    // 48 bytes, three whole 16-byte AES blocks, so these decrypt and the failure shows only in the
    // JSON: Unparsable. Dropping one character breaks the groups of four, which gives
    // Undecryptable. Incomplete needs JSON that parses but lacks a required part, as {} does.
    const Case cases[] = {
        {"a missing file", std::nullopt, SaveFileStatus::Missing},
        {"an empty file", "", SaveFileStatus::Empty},
        {"a file of white space", " \r\n", SaveFileStatus::Empty},
        {"Base64 cut by one character", good.substr(0, good.size() - 1), SaveFileStatus::Undecryptable},
        {"Base64 cut by a block's worth", good.substr(0, good.size() - 24), SaveFileStatus::Undecryptable},
        {"Base64 cut mid-way, at a whole block", good.substr(0, 64), SaveFileStatus::Unparsable},
        {"another key", SaveTest::EncryptWithAnotherKey(SaveLoadDataConvertor::ToJson(SaveTest::FullRecord())),
         SaveFileStatus::Undecryptable},
        {"not Base64", "this is not a save file", SaveFileStatus::Undecryptable},
        {"a line break inside", good.substr(0, 40) + "\n" + good.substr(40), SaveFileStatus::Undecryptable},
        {"ciphertext over bad JSON", AesEncryption::Encrypt("{\"IsNew\":false,"), SaveFileStatus::Unparsable},
        {"ciphertext over a value of the wrong type", AesEncryption::Encrypt(R"({"SystemInfo":{"IsNew":"no"}})"),
         SaveFileStatus::Unparsable},
        {"ciphertext over nothing but NULs", AesEncryption::Encrypt(std::string(16, '\0')), SaveFileStatus::Unparsable},
        {"ciphertext over plain text", AesEncryption::Encrypt("hello"), SaveFileStatus::Unparsable},
        {"ciphertext over an empty record", AesEncryption::Encrypt("{}"), SaveFileStatus::Incomplete},
        {"ciphertext over a game without its world",
         AesEncryption::Encrypt(R"({"SystemInfo":{"Guid":"g","DateSaved":5}})"), SaveFileStatus::Incomplete},
    };
    for (const Case& c : cases) {
        const DecodedSaveFile decoded = SaveFileCodec::Decode(c.Text);
        EXPECT_EQ(decoded.Status, c.Status) << c.Name << " gave " << ToString(decoded.Status);
        EXPECT_TRUE(decoded.Data.IsNew && decoded.Data.SystemInfo.IsNew) << c.Name << " did not give the starting data";
        EXPECT_EQ(decoded.Data.SystemInfo.BundleVersionCode, 1) << c.Name;
        EXPECT_FALSE(decoded.Detail.empty()) << c.Name << " must say what went wrong";
        // Missing and Empty also give the starting data, yet they don't count as unreadable: there
        // was no content to read.
        EXPECT_EQ(decoded.IsUnreadable(), c.Status == SaveFileStatus::Undecryptable ||
                                              c.Status == SaveFileStatus::Unparsable ||
                                              c.Status == SaveFileStatus::Incomplete)
            << c.Name;
    }
}

TEST(SaveFileCodec, EachKindOfDamageHasItsOwnReason) {
    const std::string good = SaveFileCodec::Encode(SaveTest::FullRecord());
    struct Case {
        const char* Name;
        std::string Text;
        // A fragment looked for anywhere in Detail, so the wording around it may change.
        const char* Says;
    };
    // The first three kinds of damage share the status Undecryptable, so only the detail tells
    // them apart. In the last case DateSaved and World are present, which leaves the GUID as the
    // one part to report.
    const Case cases[] = {
        {"not Base64", "%%% not a save %%%", "not one line of Base64"},
        {"cut short", good.substr(0, good.size() - 24), "cut short?"},
        {"another key", SaveTest::EncryptWithAnotherKey(SaveLoadDataConvertor::ToJson(SaveTest::FullRecord())),
         "this build's key"},
        {"bad JSON", AesEncryption::Encrypt("{\"IsNew\":"), "not JSON"},
        {"a value of the wrong type", AesEncryption::Encrypt(R"({"World":{"Currency":{"Gems":"many"}}})"),
         "World.Currency.Gems"},
        {"no GUID", AesEncryption::Encrypt(R"({"SystemInfo":{"DateSaved":5},"World":{}})"), "SystemInfo.Guid"},
    };
    for (const Case& c : cases) {
        const DecodedSaveFile decoded = SaveFileCodec::Decode(c.Text);
        EXPECT_NE(decoded.Detail.find(c.Says), std::string::npos) << c.Name << ": " << decoded.Detail;
    }
}

} // namespace
