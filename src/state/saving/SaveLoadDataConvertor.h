#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/StartingSavedData.h"
#include "state/data/GameInfoStateData.h"

namespace Game::Core {

// The text form of the saved record: compact JSON, one object per record, the keys being the field
// names in field order, lists as arrays, no white space.
//
// Numbers: integers exactly; doubles as the shortest decimal text that reads back as the same
// double, in the engine JSON library's forms ("0.0", "100.0", "123.456", "150000000000000.0",
// "1e+15", "1.5e-05"); the float OfflineEarnings.Multiplier as the shortest text that reads back
// as the same float ("0.1", not "0.10000000149011612"). JSON has no NaN or infinity, and a file
// that cannot be read back loses the whole game, so a NaN is written as 0 and an infinity as the
// largest finite value of its sign.
//
// Reading is strict about types and lenient about shape: keys may come in any order, unknown keys
// are ignored and missing keys leave the field at zero, false, empty text or empty list (null
// counts as missing for texts, records and lists). A value of the wrong type makes the whole text
// unparsable: a string or bool where a number goes, a fraction or an out-of-range number for an
// integer field (5.0 and 1e3 are whole numbers and are taken), a number beyond the float range for
// the float field. Nothing is ever cut to fit.
class SaveLoadDataConvertor {
public:
    // Why a text gave no saved game.
    enum class Problem {
        None,
        NotJson,     // not JSON at all
        WrongShape,  // JSON, but not an object, or a value of the wrong type
        MissingPart, // a record, but without what makes it a game (see Parse)
    };
    struct Parsed {
        std::optional<GameInfoStateData> Data;
        Problem Why = Problem::None;
        // The reason in words, naming the field; empty when there is a record.
        std::string Detail;
    };

    SaveLoadDataConvertor() = delete;

    // No text, an empty text and a text that Parse refuses all give the starting data (each time
    // with a new GUID); otherwise the parsed record.
    static GameInfoStateData GetData(std::optional<std::string_view> text);
    static GameInfoStateData GetDefaultData();

    // The parsed record, or nothing when the text is not a JSON object of the record's shape (see
    // above). Lets a caller tell a damaged save from a new game.
    static std::optional<GameInfoStateData> TryParse(std::string_view text);
    // TryParse, and more: a saved game must also carry the parts a game writes every time, the
    // records SystemInfo and World, a GUID that is not empty and a save date. Without them the
    // record would be taken for some game with no identity, or for the player's game with
    // nothing in it, and a save would write that over the real one. Says why when it refuses.
    static Parsed Parse(std::string_view text);

    static std::string ToJson(const GameInfoStateData& data);
    // The same JSON, indented by two spaces a level, lists of numbers kept on one line; for people.
    static std::string ToIndentedJson(const GameInfoStateData& data);

private:
    static inline const StartingSavedData _startingSavedData{};
};

} // namespace Game::Core
