#include "state/saving/SaveLoadDataConvertor.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/serialization/DataValue.h"
#include "state/saving/JsonText.h"
#include "state/saving/SaveRecordFields.h"

namespace Game::Core {

namespace {

using Json = Engine::DataValue;
using RecordFields::Fields;
using RecordFields::Record;

// ---- Writing -----------------------------------------------------------------------------------

// Visits a record's fields and writes them: compact, or indented by two spaces a level with lists
// of numbers kept on one line.
class Writer {
public:
    explicit Writer(bool indented) : _indented(indented) { _out.reserve(4096); }

    std::string Take() { return std::move(_out); }

    template <class T>
    void operator()(const char* key, const T& value) {
        if (!_first) {
            _out.push_back(',');
        }
        _first = false;
        NewLine();
        JsonText::AppendString(_out, key);
        _out.append(_indented ? ": " : ":");
        Value(value);
    }

    template <Record R>
    void Value(const R& record) {
        _out.push_back('{');
        ++_depth;
        _first = true;
        Fields(record, *this);
        --_depth;
        NewLine();
        _out.push_back('}');
        _first = false;
    }

    template <class T>
    void Value(const std::vector<T>& list) {
        _out.push_back('[');
        ++_depth;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                _out.push_back(',');
            }
            if constexpr (Record<T>) {
                NewLine();
            } else if (_indented && i > 0) {
                _out.push_back(' ');
            }
            Value(list[i]);
        }
        --_depth;
        if constexpr (Record<T>) {
            if (!list.empty()) {
                NewLine();
            }
        }
        _out.push_back(']');
    }

    void Value(bool value) { _out.append(value ? "true" : "false"); }
    void Value(int value) { JsonText::AppendInteger(_out, value); }
    void Value(std::int64_t value) { JsonText::AppendInteger(_out, value); }
    void Value(float value) { JsonText::AppendFloat(_out, value); }
    void Value(double value) { JsonText::AppendDouble(_out, value); }
    void Value(const std::string& value) { JsonText::AppendString(_out, value); }

private:
    void NewLine() {
        if (_indented) {
            _out.push_back('\n');
            _out.append(static_cast<std::size_t>(2 * _depth), ' ');
        }
    }

    std::string _out;
    bool _indented;
    bool _first = true;
    int _depth = 0;
};

std::string Write(const GameInfoStateData& data, bool indented) {
    Writer writer(indented);
    writer.Value(data);
    return writer.Take();
}

// ---- Reading -----------------------------------------------------------------------------------

// Thrown when a value has the wrong type; turns the whole text unparsable. Carries the path of
// the value ("World.Currency.Gems", "Content[2].Id"), built on the way out.
struct WrongType {
    std::string Path;

    void Within(std::string_view outer) {
        if (!Path.empty() && Path.front() != '[') {
            Path.insert(Path.begin(), '.');
        }
        Path.insert(0, outer);
    }
};

template <std::integral T>
T ReadInteger(const Json& json) {
    constexpr auto min = std::numeric_limits<T>::min();
    constexpr auto max = std::numeric_limits<T>::max();
    // Whole numbers beyond the 64-bit range come as reals, and fail the bounds below.
    if (json.IsInteger()) {
        const std::int64_t value = json.AsInteger();
        if (value < min || value > max) {
            throw WrongType{};
        }
        return static_cast<T>(value);
    }
    if (json.GetType() == Json::Type::Real) {
        // Whole numbers written with a fraction or an exponent (5.0, 1e3) are still whole. The
        // bounds are powers of two, so they are exact as doubles; a NaN fails every comparison.
        const double value = json.AsReal();
        if (!(value >= static_cast<double>(min) && value < -static_cast<double>(min)) || std::trunc(value) != value) {
            throw WrongType{};
        }
        return static_cast<T>(value);
    }
    throw WrongType{};
}

double ReadNumber(const Json& json) {
    if (!json.IsNumber()) {
        throw WrongType{};
    }
    const double value = json.AsReal();
    if (!std::isfinite(value)) {
        throw WrongType{};
    }
    return value;
}

class Reader {
public:
    explicit Reader(const Json& object) : _object(object) {}

    template <class T>
    void operator()(const char* key, T& field) const {
        if (const Json* found = _object.Find(key)) {
            try {
                Read(*found, field);
            } catch (WrongType& wrong) {
                wrong.Within(key);
                throw;
            }
        }
    }

    template <Record R>
    static void Read(const Json& json, R& record) {
        if (json.IsNull()) {
            return;
        }
        if (!json.IsObject()) {
            throw WrongType{};
        }
        Reader reader(json);
        Fields(record, reader);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (json.IsNull()) {
            return;
        }
        if (!json.IsArray()) {
            throw WrongType{};
        }
        list.clear();
        list.reserve(json.Size());
        for (const Json& element : json.Items()) {
            try {
                Read(element, list.emplace_back());
            } catch (WrongType& wrong) {
                wrong.Within("[" + std::to_string(list.size() - 1) + "]");
                throw;
            }
        }
    }

    static void Read(const Json& json, bool& value) {
        if (!json.IsBool()) {
            throw WrongType{};
        }
        value = json.AsBool();
    }
    static void Read(const Json& json, int& value) { value = ReadInteger<int>(json); }
    static void Read(const Json& json, std::int64_t& value) { value = ReadInteger<std::int64_t>(json); }
    static void Read(const Json& json, double& value) { value = ReadNumber(json); }
    static void Read(const Json& json, float& value) {
        const std::optional<float> narrowed = JsonText::ToFloat(ReadNumber(json));
        if (!narrowed) {
            throw WrongType{};
        }
        value = *narrowed;
    }
    static void Read(const Json& json, std::string& value) {
        if (json.IsNull()) {
            return;
        }
        if (!json.IsString()) {
            throw WrongType{};
        }
        value = json.AsString();
    }

private:
    const Json& _object;
};

// The first part a saved game cannot do without that the JSON lacks; nothing when all are there.
std::optional<std::string_view> MissingPart(const Json& root) {
    const auto present = [](const Json& object, const char* key) {
        const Json* found = object.Find(key);
        return found != nullptr && !found->IsNull();
    };
    if (!present(root, "SystemInfo")) {
        return "SystemInfo";
    }
    const Json& systemInfo = *root.Find("SystemInfo");
    if (!present(systemInfo, "Guid") || systemInfo.Find("Guid")->AsString().empty()) {
        return "SystemInfo.Guid";
    }
    if (!present(systemInfo, "DateSaved")) {
        return "SystemInfo.DateSaved";
    }
    if (!present(root, "World")) {
        return "World";
    }
    return std::nullopt;
}

SaveLoadDataConvertor::Parsed ParseRoot(const Json& root) {
    using Problem = SaveLoadDataConvertor::Problem;
    if (!root.IsObject()) {
        return {std::nullopt, Problem::WrongShape, "the text is JSON, but not an object"};
    }
    GameInfoStateData data;
    try {
        Reader::Read(root, data);
    } catch (const WrongType& wrong) {
        return {std::nullopt, Problem::WrongShape, "the value of " + wrong.Path + " has the wrong type"};
    }
    // The reading above checked the types, so what is there is an object, a string or a number.
    if (const std::optional<std::string_view> part = MissingPart(root)) {
        return {std::nullopt, Problem::MissingPart,
                "the record holds no whole game: " + std::string(*part) +
                    (*part == "SystemInfo.Guid" ? " is missing or empty" : " is missing")};
    }
    return {std::move(data), Problem::None, {}};
}

// " (a mistake at byte N)" for a parser message that names "line L, column C" of the text, the
// byte counted from 1 as the parser counts columns; nothing for a message without a place.
std::string MistakePlace(std::string_view text, std::string_view message) {
    unsigned long line = 0;
    unsigned long column = 0;
    const std::size_t at = message.find("line ");
    if (at == std::string_view::npos ||
        std::sscanf(std::string(message.substr(at)).c_str(), "line %lu, column %lu", &line, &column) != 2 ||
        line == 0) {
        return {};
    }
    std::size_t lineStart = 0;
    for (unsigned long l = 1; l < line; ++l) {
        const std::size_t newline = text.find('\n', lineStart);
        if (newline == std::string_view::npos) {
            return {};
        }
        lineStart = newline + 1;
    }
    return " (a mistake at byte " + std::to_string(lineStart + column) + ")";
}

// The JSON value of a text, or nothing when it is not JSON (a key given twice in one object
// included). `mistake`, when given, receives " (a mistake at byte N)" where the parser names
// the place, else nothing.
std::optional<Json> ParseJson(std::string_view text, std::string* mistake) {
    try {
        return Json::Parse(text);
    } catch (const Engine::ArgumentError& error) {
        if (mistake != nullptr) {
            *mistake = MistakePlace(text, error.what());
        }
        return std::nullopt;
    }
}

} // namespace

GameInfoStateData SaveLoadDataConvertor::GetData(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return GetDefaultData();
    }
    Parsed parsed = Parse(*text);
    return parsed.Data ? std::move(*parsed.Data) : GetDefaultData();
}

GameInfoStateData SaveLoadDataConvertor::GetDefaultData() { return _startingSavedData.GetData(); }

std::optional<GameInfoStateData> SaveLoadDataConvertor::TryParse(std::string_view text) {
    std::optional<Json> root = ParseJson(text, nullptr);
    if (!root || !root->IsObject()) {
        return std::nullopt;
    }
    GameInfoStateData data;
    try {
        Reader::Read(*root, data);
    } catch (const WrongType&) {
        return std::nullopt;
    }
    return data;
}

SaveLoadDataConvertor::Parsed SaveLoadDataConvertor::Parse(std::string_view text) {
    std::string mistake;
    if (std::optional<Json> root = ParseJson(text, &mistake)) {
        return ParseRoot(*root);
    }
    return {std::nullopt, Problem::NotJson, "the text is not JSON" + mistake};
}

std::string SaveLoadDataConvertor::ToJson(const GameInfoStateData& data) { return Write(data, false); }

std::string SaveLoadDataConvertor::ToIndentedJson(const GameInfoStateData& data) { return Write(data, true); }

} // namespace Game::Core
