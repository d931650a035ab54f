#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// What reading one save file gave.
enum class SaveFileStatus {
    Missing,       // there is no such file
    Empty,         // the file holds nothing but white space
    ReadFailed,    // the file exists but could not be read (set by whoever reads it)
    Undecryptable, // not Base64, not whole blocks, or not UTF-8 once decrypted: a wrong key or damage
    Unparsable,    // decrypts, but the text is not a saved game
    DecodeFailed,  // decoding failed in some other way (an exception)
    Decoded,       // a saved game
};

std::string_view ToString(SaveFileStatus status);

// One save file, decoded. Whatever went wrong, Data holds a usable record: the starting data
// (recognisable by SystemInfo.IsNew, each time with a new GUID) unless Status is Decoded.
struct DecodedSaveFile {
    SaveFileStatus Status = SaveFileStatus::Missing;
    GameInfoStateData Data;
    // What went wrong, in words, for the log and the save tool; empty when decoded.
    std::string Detail;

    // The file holds something that could not be made into a game, and is worth keeping.
    bool IsUnreadable() const {
        return Status == SaveFileStatus::Undecryptable || Status == SaveFileStatus::Unparsable;
    }
};

// The text of a save file and the record, both ways, without touching any file.
class SaveFileCodec {
public:
    SaveFileCodec() = delete;

    // Nothing for a missing file. White space around the Base64 line (a newline added by an
    // editor, say) and a leading UTF-8 byte-order mark are ignored. Never throws an exception of
    // its own: anything thrown underneath becomes DecodeFailed.
    static DecodedSaveFile Decode(std::optional<std::string_view> fileText);
    // The JSON text of the record, encrypted: one Base64 line, without a line break.
    static std::string Encode(const GameInfoStateData& data);

    // The file text without surrounding ASCII white space and byte-order mark.
    static std::string_view Trim(std::string_view fileText);
};

} // namespace Game::Core
