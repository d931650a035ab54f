#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// What reading one save file gave.
enum class SaveFileStatus {
    Missing,       // there is no such file
    Empty,         // the file holds nothing but white space
    ReadFailed,    // the file exists but could not be read (see SaveFileCodec::ReadFailed)
    Undecryptable, // not Base64, not whole blocks, or not UTF-8 once decrypted: a wrong key or damage
    Unparsable,    // decrypts, but the text is not a record of the saved shape
    Incomplete,    // a record, but without the parts every saved game has (its GUID, its world, ...)
    DatedAhead,    // a saved game dated more than a day after the device's clock
    DecodeFailed,  // decoding failed in some other way (an exception)
    Decoded,       // a saved game
};

std::string_view ToString(SaveFileStatus status);

// One save file, decoded. Whatever went wrong, Data holds a usable record: the starting data
// (recognisable by SystemInfo.IsNew, each time with a new GUID) unless Status is Decoded.
struct DecodedSaveFile {
    SaveFileStatus Status = SaveFileStatus::Missing;
    GameInfoStateData Data;
    // What went wrong, in words, for the log and the save tool; empty when decoded. The game and
    // the tool print this text as it is, so both give one reason for one file.
    std::string Detail;

    // The file holds something that could not be made into a game, and is worth keeping.
    bool IsUnreadable() const {
        return Status == SaveFileStatus::Undecryptable || Status == SaveFileStatus::Unparsable ||
               Status == SaveFileStatus::Incomplete || Status == SaveFileStatus::DatedAhead ||
               Status == SaveFileStatus::DecodeFailed;
    }
};

// The text of a save file and the record, both ways, without touching any file.
class SaveFileCodec {
public:
    SaveFileCodec() = delete;

    // How far a save may lie ahead of the device's clock and still count: clocks of two devices
    // differ, and a player may have set theirs back a little. A date further ahead is a damaged
    // or forged file; taking it at its word would refuse every save of the live game until then.
    static constexpr std::int64_t MostAheadOfTheClock = 864'000'000'000; // a day, in file time

    // Nothing for a missing file. White space around the Base64 line (a newline added by an
    // editor, say) and a leading UTF-8 byte-order mark are ignored. Never throws an exception of
    // its own: anything thrown underneath becomes DecodeFailed.
    static DecodedSaveFile Decode(std::optional<std::string_view> fileText);
    // The same, and a game saved more than MostAheadOfTheClock after `deviceNow` (a file time)
    // is DatedAhead.
    static DecodedSaveFile Decode(std::optional<std::string_view> fileText, std::int64_t deviceNow);
    // A file that exists but could not be read, for the reason given (an error's message).
    static DecodedSaveFile ReadFailed(std::string_view reason);
    // A file whose decoding threw, with the exception's message.
    static DecodedSaveFile DecodeFailed(std::string_view what);
    // The JSON text of the record, encrypted: one Base64 line, without a line break.
    static std::string Encode(const GameInfoStateData& data);

    // The file text without surrounding ASCII white space and byte-order mark.
    static std::string_view Trim(std::string_view fileText);
    // A file time as "yyyy-MM-dd HH:mm:ss UTC", or what is wrong with it.
    static std::string DateText(std::int64_t fileTime);
};

} // namespace Game::Core
