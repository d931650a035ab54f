/*
 * Turns the text of one save file into a game record and back, and puts every failure into a
 * status with a reason in words. Decoding runs in a fixed order: trim, decrypt, parse, then, in
 * the overload that takes the device's time, a check of the save date. The first step that fails
 * ends the run, and its result carries the starting data in place of a record. No state is kept
 * between calls.
 */
#include "state/saving/SaveFileCodec.h"

#include <exception>

#include "engine/core/DateTime.h"
#include "state/saving/AesEncryption.h"
#include "state/saving/SaveLoadDataConvertor.h"

namespace Game::Core {

namespace {

using Zelt::Saving::AesEncryption;

// Spelled out instead of calling std::isspace, which depends on the locale and is undefined for
// negative char values, such as bytes above 0x7F where char is signed.
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

DecodedSaveFile Failed(SaveFileStatus status, std::string detail) {
    return {status, SaveLoadDataConvertor::GetDefaultData(), std::move(detail)};
}

std::string WhyUndecryptable(AesEncryption::Failure why) {
    switch (why) {
    case AesEncryption::Failure::NotBase64:
        return "it is not a save file: the text is not one line of Base64";
    case AesEncryption::Failure::NotWholeBlocks:
        return "it is not a whole save file: the data is not a whole number of 16-byte blocks (cut short?)";
    case AesEncryption::Failure::NotOurKey:
    case AesEncryption::Failure::None:
        break;
    }
    return "it does not decrypt with this build's key (written by a build with another key, or damaged)";
}

} // namespace

std::string_view ToString(SaveFileStatus status) {
    switch (status) {
    case SaveFileStatus::Missing:
        return "Missing";
    case SaveFileStatus::Empty:
        return "Empty";
    case SaveFileStatus::ReadFailed:
        return "ReadFailed";
    case SaveFileStatus::Undecryptable:
        return "Undecryptable";
    case SaveFileStatus::Unparsable:
        return "Unparsable";
    case SaveFileStatus::Incomplete:
        return "Incomplete";
    case SaveFileStatus::DatedAhead:
        return "DatedAhead";
    case SaveFileStatus::DecodeFailed:
        return "DecodeFailed";
    case SaveFileStatus::Decoded:
        return "Decoded";
    }
    return "Unknown";
}

// The result is a view into the caller's text, so that text must outlive it. The mark is looked
// for once, before the white space: a mark, a space, "QUJD" and "\r\n" give "QUJD", but a mark
// that follows a space stays in.
std::string_view SaveFileCodec::Trim(std::string_view fileText) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (fileText.starts_with(byteOrderMark)) {
        fileText.remove_prefix(byteOrderMark.size());
    }
    while (!fileText.empty() && IsAsciiSpace(fileText.front())) {
        fileText.remove_prefix(1);
    }
    while (!fileText.empty() && IsAsciiSpace(fileText.back())) {
        fileText.remove_suffix(1);
    }
    return fileText;
}

std::string SaveFileCodec::DateText(std::int64_t fileTime) {
    // The offset is taken from the maximum rather than added to fileTime, so the test itself
    // cannot overflow for a huge value from a damaged file.
    if (fileTime < 0 || fileTime > Engine::DateTime::MaxTicks - Engine::DateTime::FileTimeOffset) {
        return "out of range (file time " + std::to_string(fileTime) + ")";
    }
    return Engine::DateTime::FromFileTimeUtc(fileTime).ToString() + " UTC";
}

DecodedSaveFile SaveFileCodec::Decode(std::optional<std::string_view> fileText) {
    try {
        if (!fileText) {
            return Failed(SaveFileStatus::Missing, "there is no such file");
        }
        // The view points into fileText, and nothing here keeps it after the decryption.
        const std::string_view line = Trim(*fileText);
        if (line.empty()) {
            return Failed(SaveFileStatus::Empty, "the file is empty");
        }
        const AesEncryption::Decrypted plain = AesEncryption::TryDecrypt(line);
        if (!plain.Text) {
            return Failed(SaveFileStatus::Undecryptable, WhyUndecryptable(plain.Why));
        }
        if (plain.Text->empty()) {
            return Failed(SaveFileStatus::Unparsable, "it decrypts to an empty text");
        }
        SaveLoadDataConvertor::Parsed parsed = SaveLoadDataConvertor::Parse(*plain.Text);
        if (!parsed.Data) {
            // Only a missing part counts as Incomplete; text that is not JSON and values of the
            // wrong type both end as Unparsable.
            return Failed(parsed.Why == SaveLoadDataConvertor::Problem::MissingPart ? SaveFileStatus::Incomplete
                                                                                    : SaveFileStatus::Unparsable,
                          "it decrypts, but " + parsed.Detail);
        }
        return {SaveFileStatus::Decoded, std::move(*parsed.Data), {}};
    } catch (const std::exception& error) {
        return DecodeFailed(error.what());
    }
}

DecodedSaveFile SaveFileCodec::Decode(std::optional<std::string_view> fileText, std::int64_t deviceNow) {
    DecodedSaveFile decoded = Decode(fileText);
    // Only a decoded game is dated, so an earlier failure keeps its own status and reason. The
    // limit itself still passes: with deviceNow at 1,000, a DateSaved of 864,000,001,000 is
    // accepted and 864,000,001,001 is refused.
    if (decoded.Status == SaveFileStatus::Decoded &&
        decoded.Data.SystemInfo.DateSaved > deviceNow + MostAheadOfTheClock) {
        // The inner Decode has already returned, so its handler does not cover an exception thrown
        // while this message is built.
        try {
            return Failed(SaveFileStatus::DatedAhead, "it was saved on " + DateText(decoded.Data.SystemInfo.DateSaved) +
                                                          ", more than a day after this device's clock (" +
                                                          DateText(deviceNow) + ")");
        } catch (const std::exception& error) {
            return DecodeFailed(error.what());
        }
    }
    return decoded;
}

DecodedSaveFile SaveFileCodec::ReadFailed(std::string_view reason) {
    return Failed(SaveFileStatus::ReadFailed, "it cannot be read: " + std::string(reason));
}

DecodedSaveFile SaveFileCodec::DecodeFailed(std::string_view what) {
    return Failed(SaveFileStatus::DecodeFailed, "decoding it failed: " + std::string(what));
}

std::string SaveFileCodec::Encode(const GameInfoStateData& data) {
    return Zelt::Saving::AesEncryption::Encrypt(SaveLoadDataConvertor::ToJson(data));
}

} // namespace Game::Core
