/*
 * Turns JSON text into DataValue trees and back, and searches, edits and compares them. Parse
 * feeds the library's events to a builder whose stack holds the arrays and objects still open; a
 * finished value goes into the one on top, and the outermost value becomes the result. An object
 * keeps its keys and values in two parallel vectors, so a change to one must be matched at the
 * same index in the other.
 */
#include "engine/serialization/DataValue.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Errors.h"

namespace Engine {

// Builds DataValues straight from the parser's events: no intermediate document, and a key
// given twice in one object is an error instead of a silent overwrite.
class DataValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(DataValue()); }
    bool boolean(bool value) override { return Add(DataValue(value)); }
    bool number_integer(number_integer_t value) override { return Add(DataValue(static_cast<std::int64_t>(value))); }
    // The parser reports integers without a minus sign here. Up to 9223372036854775807 they stay
    // integers; from 9223372036854775808 on they become reals, which may lose low digits.
    bool number_unsigned(number_unsigned_t value) override {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Add(DataValue(static_cast<std::int64_t>(value)));
        }
        return Add(DataValue(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(DataValue(value)); }
    bool string(string_t& value) override { return Add(DataValue(std::move(value))); }
    // JSON text has no binary values; the base class requires the override.
    bool binary(binary_t&) override { return Add(DataValue()); }

    bool start_object(std::size_t) override {
        _stack.push_back(Frame{DataValue::Object(), {}});
        return true;
    }
    bool key(string_t& key) override {
        Frame& frame = _stack.back();
        // Only the innermost open object is searched: {"a":1,"a":2} fails at the second key, while
        // {"a":{"a":1}} is fine. Returning false stops the parser, and Parse then throws with this
        // message.
        if (frame.Value.Find(key) != nullptr) {
            _error = "the key \"" + key + "\" is given twice in one object";
            return false;
        }
        // Waits in the frame until its value is complete. Each open object has its own, so nested
        // objects do not overwrite it.
        frame.PendingKey = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        _stack.push_back(Frame{DataValue::Array(), {}});
        return true;
    }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        _error = e.what();
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." reads better
        // without the library's tag.
        if (const std::size_t tag = _error.find("] ");
            _error.starts_with("[json.exception") && tag != std::string::npos) {
            _error.erase(0, tag + 2);
        }
        return false;
    }

    const std::string& Error() const { return _error; }

    // Moves the result out, so it is good for one call after a successful parse.
    DataValue Take() { return std::move(_result); }

private:
    struct Frame {
        DataValue Value;
        std::string PendingKey;
    };

    bool Add(DataValue value) {
        // Nothing is open, so this is the outermost value: a lone scalar or the last container
        // closed.
        if (_stack.empty()) {
            _result = std::move(value);
            return true;
        }
        Frame& frame = _stack.back();
        if (frame.Value.IsObject()) {
            // The key was checked to be new in key().
            frame.Value.AppendMember(std::move(frame.PendingKey), std::move(value));
        } else {
            frame.Value.Append(std::move(value));
        }
        return true;
    }

    bool Close() {
        DataValue done = std::move(_stack.back().Value);
        // Popped before Add, which then sees the parent on top. For [[1]], closing the inner array
        // appends it to the outer one; closing the outer finds the stack empty and sets the
        // result.
        _stack.pop_back();
        return Add(std::move(done));
    }

    std::vector<Frame> _stack;
    DataValue _result;
    std::string _error;
};

namespace {

// Uses ordered_json because the library's plain json type sorts object keys, which would lose the
// file's order. Recurses once per level of nesting.
nlohmann::ordered_json ToJsonValue(const DataValue& value) {
    switch (value.GetType()) {
    case DataValue::Type::Null:
        return nullptr;
    case DataValue::Type::Bool:
        return value.AsBool();
    case DataValue::Type::Integer:
        return value.AsInteger();
    case DataValue::Type::Real:
        return value.AsReal();
    case DataValue::Type::String:
        return value.AsString();
    case DataValue::Type::Array: {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const DataValue& item : value.Items()) {
            array.push_back(ToJsonValue(item));
        }
        return array;
    }
    case DataValue::Type::Object: {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < value.Size(); ++i) {
            object[value.Keys()[i]] = ToJsonValue(value[i]);
        }
        return object;
    }
    }
    return nullptr;
}

} // namespace

DataValue DataValue::Array(std::vector<DataValue> items) {
    DataValue value;
    value._type = Type::Array;
    value._items = std::move(items);
    return value;
}

DataValue DataValue::Object() {
    DataValue value;
    value._type = Type::Object;
    return value;
}

DataValue DataValue::Parse(std::string_view text) {
    DataValueBuilder builder;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // Passed as a range because a string_view need not end in a zero. The parser also expects the
    // text to end after one value, so "1 2" is an error.
    const bool ok = nlohmann::json::sax_parse(begin, end, &builder);
    if (!ok) {
        throw ArgumentError(builder.Error());
    }
    return builder.Take();
}

// NaN and infinities are written as null, as JSON has no form for them. A string that is not valid
// UTF-8 makes dump throw the library's own exception, not ArgumentError.
std::string DataValue::ToJson() const { return ToJsonValue(*this).dump(); }

const DataValue* DataValue::Find(std::string_view key) const {
    if (_type != Type::Object) {
        return nullptr;
    }
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) {
            // Points into the object's storage, so adding a member may invalidate it.
            return &_items[i];
        }
    }
    return nullptr;
}

// Does not look for the key: a repeated one would be stored twice, and Find would return only the
// first.
void DataValue::AppendMember(std::string key, DataValue value) {
    _keys.push_back(std::move(key));
    _items.push_back(std::move(value));
}

void DataValue::Set(std::string key, DataValue value) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i] == key) {
            // A replaced value keeps its key's position; a new key goes last.
            _items[i] = std::move(value);
            return;
        }
    }
    _keys.push_back(std::move(key));
    _items.push_back(std::move(value));
}

bool DataValue::operator==(const DataValue& other) const {
    if (IsNumber() && other.IsNumber()) {
        // Two integers are compared exactly, since as doubles 9007199254740993 and
        // 9007199254740992 would be equal. Mixed kinds compare as reals, so 1 equals 1.0.
        if (IsInteger() && other.IsInteger()) {
            return _integer == other._integer;
        }
        return AsReal() == other.AsReal();
    }
    if (_type != other._type) {
        return false;
    }
    switch (_type) {
    case Type::Null:
        return true;
    case Type::Bool:
        return _bool == other._bool;
    case Type::String:
        return _string == other._string;
    case Type::Array:
        return _items == other._items;
    case Type::Object:
        // Key order counts: {"a":1,"b":2} does not equal {"b":2,"a":1}.
        return _keys == other._keys && _items == other._items;
    default:
        return false;
    }
}

} // namespace Engine
