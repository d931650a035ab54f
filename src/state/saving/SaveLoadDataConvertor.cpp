#include "state/saving/SaveLoadDataConvertor.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "state/saving/JsonText.h"
#include "state/saving/SaveRecordFields.h"

namespace Game::Core {

namespace {

using Json = nlohmann::json;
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
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(max)) {
            throw WrongType{};
        }
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < min || value > max) {
            throw WrongType{};
        }
        return static_cast<T>(value);
    }
    if (json.is_number_float()) {
        // Whole numbers written with a fraction or an exponent (5.0, 1e3) are still whole. The
        // bounds are powers of two, so they are exact as doubles; a NaN fails every comparison.
        const double value = json.get<double>();
        if (!(value >= static_cast<double>(min) && value < -static_cast<double>(min)) ||
            std::trunc(value) != value) {
            throw WrongType{};
        }
        return static_cast<T>(value);
    }
    throw WrongType{};
}

double ReadNumber(const Json& json) {
    if (!json.is_number()) {
        throw WrongType{};
    }
    const double value = json.get<double>();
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
        const auto found = _object.find(key);
        if (found != _object.end()) {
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
        if (json.is_null()) {
            return;
        }
        if (!json.is_object()) {
            throw WrongType{};
        }
        Reader reader(json);
        Fields(record, reader);
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (json.is_null()) {
            return;
        }
        if (!json.is_array()) {
            throw WrongType{};
        }
        list.clear();
        list.reserve(json.size());
        for (const Json& element : json) {
            try {
                Read(element, list.emplace_back());
            } catch (WrongType& wrong) {
                wrong.Within("[" + std::to_string(list.size() - 1) + "]");
                throw;
            }
        }
    }

    static void Read(const Json& json, bool& value) {
        if (!json.is_boolean()) {
            throw WrongType{};
        }
        value = json.get<bool>();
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
        if (json.is_null()) {
            return;
        }
        if (!json.is_string()) {
            throw WrongType{};
        }
        value = json.get_ref<const std::string&>();
    }

private:
    const Json& _object;
};


// The first part a saved game cannot do without that the JSON lacks; nothing when all are there.
std::optional<std::string_view> MissingPart(const Json& root) {
    const auto present = [](const Json& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && !found->is_null();
    };
    if (!present(root, "SystemInfo")) {
        return "SystemInfo";
    }
    const Json& systemInfo = *root.find("SystemInfo");
    if (!present(systemInfo, "Guid") || systemInfo.find("Guid")->get_ref<const std::string&>().empty()) {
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
    if (!root.is_object()) {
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
        return {std::nullopt, Problem::MissingPart, "the record holds no whole game: " + std::string(*part) +
                                                         (*part == "SystemInfo.Guid" ? " is missing or empty"
                                                                                     : " is missing")};
    }
    return {std::move(data), Problem::None, {}};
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
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    GameInfoStateData data;
    try {
        Reader::Read(root, data);
    } catch (const WrongType&) {
        return std::nullopt;
    }
    return data;
}

SaveLoadDataConvertor::Parsed SaveLoadDataConvertor::Parse(std::string_view text) {
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_discarded()) {
        return ParseRoot(root);
    }
    // Parse again for the place of the mistake, which only the exception carries; rare.
    try {
        const Json again = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        return {std::nullopt, Problem::NotJson, "the text is not JSON (a mistake at byte " + std::to_string(error.byte) + ")"};
    } catch (const Json::exception&) {
    }
    return {std::nullopt, Problem::NotJson, "the text is not JSON"};
}

std::string SaveLoadDataConvertor::ToJson(const GameInfoStateData& data) { return Write(data, false); }

std::string SaveLoadDataConvertor::ToIndentedJson(const GameInfoStateData& data) { return Write(data, true); }

} // namespace Game::Core
