#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One value of designers' data as files hold it: null, a bool, a number (integer or real),
// a string, an array or an object whose keys keep the order of the file. The scene and
// template readers work on these, and tests build them to set fields by name.
class DataValue {
    friend class DataValueBuilder;

public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };

    DataValue() = default;
    DataValue(std::nullptr_t) {}                                    // NOLINT: implicit, like the literal it stands for
    DataValue(bool value) : _type(Type::Bool), _bool(value) {}      // NOLINT
    DataValue(int value) : _type(Type::Integer), _integer(value) {} // NOLINT
    DataValue(std::int64_t value) : _type(Type::Integer), _integer(value) {}         // NOLINT
    DataValue(double value) : _type(Type::Real), _real(value) {}                     // NOLINT
    DataValue(const char* value) : _type(Type::String), _string(value) {}            // NOLINT
    DataValue(std::string value) : _type(Type::String), _string(std::move(value)) {} // NOLINT

    static DataValue Array(std::vector<DataValue> items = {});
    static DataValue Object();

    // Parses JSON text. Throws ArgumentError naming the line and column of a syntax error,
    // or the key given twice in one object.
    static DataValue Parse(std::string_view text);
    // Compact JSON text.
    std::string ToJson() const;

    Type GetType() const { return _type; }
    bool IsNull() const { return _type == Type::Null; }
    bool IsBool() const { return _type == Type::Bool; }
    bool IsInteger() const { return _type == Type::Integer; }
    bool IsNumber() const { return _type == Type::Integer || _type == Type::Real; }
    bool IsString() const { return _type == Type::String; }
    bool IsArray() const { return _type == Type::Array; }
    bool IsObject() const { return _type == Type::Object; }

    // The readers below expect the matching type (callers check first).
    bool AsBool() const { return _bool; }
    std::int64_t AsInteger() const { return _integer; }
    // Integers convert to double.
    double AsReal() const { return _type == Type::Integer ? static_cast<double>(_integer) : _real; }
    const std::string& AsString() const { return _string; }

    // Arrays: the items. Objects: the values, in the order of Keys().
    std::size_t Size() const { return _items.size(); }
    const DataValue& operator[](std::size_t index) const { return _items[index]; }
    const std::vector<DataValue>& Items() const { return _items; }
    const std::vector<std::string>& Keys() const { return _keys; }
    // The value under a key of an object, or nullptr.
    const DataValue* Find(std::string_view key) const;

    void Append(DataValue item) { _items.push_back(std::move(item)); }
    // Adds or replaces a key of an object.
    void Set(std::string key, DataValue value);

    bool operator==(const DataValue& other) const;

private:
    // Adds a key that is known not to be there yet.
    void AppendMember(std::string key, DataValue value);

    Type _type = Type::Null;
    bool _bool = false;
    std::int64_t _integer = 0;
    double _real = 0.0;
    std::string _string;
    std::vector<DataValue> _items;
    std::vector<std::string> _keys;
};

} // namespace Engine
