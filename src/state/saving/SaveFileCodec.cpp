#include "state/saving/SaveFileCodec.h"

#include <exception>

#include "state/saving/AesEncryption.h"
#include "state/saving/SaveLoadDataConvertor.h"

namespace Game::Core {

namespace {

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

DecodedSaveFile Failed(SaveFileStatus status, std::string detail) {
    return {status, SaveLoadDataConvertor::GetDefaultData(), std::move(detail)};
}

} // namespace

std::string_view ToString(SaveFileStatus status) {
    switch (status) {
    case SaveFileStatus::Missing: return "Missing";
    case SaveFileStatus::Empty: return "Empty";
    case SaveFileStatus::ReadFailed: return "ReadFailed";
    case SaveFileStatus::Undecryptable: return "Undecryptable";
    case SaveFileStatus::Unparsable: return "Unparsable";
    case SaveFileStatus::DecodeFailed: return "DecodeFailed";
    case SaveFileStatus::Decoded: return "Decoded";
    }
    return "Unknown";
}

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

DecodedSaveFile SaveFileCodec::Decode(std::optional<std::string_view> fileText) {
    try {
        if (!fileText) {
            return Failed(SaveFileStatus::Missing, "there is no such file");
        }
        const std::string_view line = Trim(*fileText);
        if (line.empty()) {
            return Failed(SaveFileStatus::Empty, "the file is empty");
        }
        const std::optional<std::string> plain = Zelt::Saving::AesEncryption::Decrypt(line);
        if (!plain) {
            return Failed(SaveFileStatus::Undecryptable,
                          "it is not a save of this build: it does not decrypt with the build's key");
        }
        if (plain->empty()) {
            return Failed(SaveFileStatus::Unparsable, "it decrypts to an empty text");
        }
        std::optional<GameInfoStateData> data = SaveLoadDataConvertor::TryParse(*plain);
        if (!data) {
            return Failed(SaveFileStatus::Unparsable, "it decrypts, but the text is not a saved game");
        }
        return {SaveFileStatus::Decoded, std::move(*data), {}};
    } catch (const std::exception& error) {
        return Failed(SaveFileStatus::DecodeFailed, error.what());
    }
}

std::string SaveFileCodec::Encode(const GameInfoStateData& data) {
    return Zelt::Saving::AesEncryption::Encrypt(SaveLoadDataConvertor::ToJson(data));
}

} // namespace Game::Core
