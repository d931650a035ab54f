#include "state/saving/SaveLoadDataConvertor.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace Game::Core {

namespace {

using Json = nlohmann::json;
using Zelt::Time::Timer::Data::TimerData;

// ---- The fields of every record, in key order ------------------------------------------------
// One list per record serves both the writer and the reader, so the two cannot drift apart.

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <RecordOf<SystemInfoStateData> R, class V>
void Fields(R& r, V& v) {
    v("BundleVersionCode", r.BundleVersionCode);
    v("IsNew", r.IsNew);
    v("Guid", r.Guid);
    v("UserName", r.UserName);
    v("DateSaved", r.DateSaved);
    v("TotalPlayTime", r.TotalPlayTime);
    v("IsGameRated", r.IsGameRated);
    v("FPS", r.FPS);
    v("LastUniqueId", r.LastUniqueId);
}

template <RecordOf<SettingsBoolValueData> R, class V>
void Fields(R& r, V& v) {
    v("IsInitialized", r.IsInitialized);
    v("IsAuto", r.IsAuto);
    v("Value", r.Value);
}

template <RecordOf<GameSettingsData> R, class V>
void Fields(R& r, V& v) {
    v("IsInitialized", r.IsInitialized);
    v("FPS", r.FPS);
    v("IsMusicOn", r.IsMusicOn);
    v("IsSoundOn", r.IsSoundOn);
    v("CharacterAnimations", r.CharacterAnimations);
    v("IsAutoLanguage", r.IsAutoLanguage);
    v("Langauge", r.Langauge);
}

template <RecordOf<TutorialInfoStateData> R, class V>
void Fields(R& r, V& v) {
    v("IsTutorialCompleted", r.IsTutorialCompleted);
}

template <RecordOf<ScientificNotationData> R, class V>
void Fields(R& r, V& v) {
    v("Mantissa", r.Mantissa);
    v("Order", r.Order);
}

template <RecordOf<GameCurrencyStateData> R, class V>
void Fields(R& r, V& v) {
    v("Gems", r.Gems);
    v("Money", r.Money);
}

template <RecordOf<VisitorStateData> R, class V>
void Fields(R& r, V& v) {
    v("productIds", r.productIds);
}

template <RecordOf<VisitorsInsideStateData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<ProductStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("Level", r.Level);
}

template <RecordOf<ProductStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<ShelfStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsOpen", r.IsOpen);
    v("FillOpenPrice", r.FillOpenPrice);
    v("ProductsCount", r.ProductsCount);
}

template <RecordOf<ShelfStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("VisitorsInside", r.VisitorsInside);
    v("Content", r.Content);
}

template <RecordOf<ServicePlaceStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsOpen", r.IsOpen);
    v("FillOpenPrice", r.FillOpenPrice);
    v("VisitorsInside", r.VisitorsInside);
    v("MoneyStackValue", r.MoneyStackValue);
}

template <RecordOf<ServicePlaceStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<StockClerkStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsHire", r.IsHire);
}

template <RecordOf<StockClerkStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<CashierStateData> R, class V>
void Fields(R& r, V& v) {
    v("Id", r.Id);
    v("IsHire", r.IsHire);
}

template <RecordOf<CashierStateCollectionData> R, class V>
void Fields(R& r, V& v) {
    v("Content", r.Content);
}

template <RecordOf<BusinessStateData> R, class V>
void Fields(R& r, V& v) {
    v("Products", r.Products);
    v("Shelves", r.Shelves);
    v("ServicePlaces", r.ServicePlaces);
    v("StockClerks", r.StockClerks);
    v("Cashiers", r.Cashiers);
}

template <RecordOf<WorldStateData> R, class V>
void Fields(R& r, V& v) {
    v("Currency", r.Currency);
    v("Business", r.Business);
}

template <RecordOf<OfflineEarningsStateData> R, class V>
void Fields(R& r, V& v) {
    v("Multiplier", r.Multiplier);
    v("TimeHours", r.TimeHours);
}

template <RecordOf<DisabledAdsStateData> R, class V>
void Fields(R& r, V& v) {
    v("IsPurchased", r.IsPurchased);
    v("AdsCouponsCount", r.AdsCouponsCount);
}

template <RecordOf<TimerData> R, class V>
void Fields(R& r, V& v) {
    v("IsActive", r.IsActive);
    v("StartDate", r.StartDate);
    v("EndDate", r.EndDate);
}

template <RecordOf<TemporaryMoneyBonusStateData> R, class V>
void Fields(R& r, V& v) {
    v("TimerData", r.TimerData);
}

template <RecordOf<AdsBonusesStateData> R, class V>
void Fields(R& r, V& v) {
    v("TemporaryMoneyBonus", r.TemporaryMoneyBonus);
}

template <RecordOf<PurchasesStateData> R, class V>
void Fields(R& r, V& v) {
    v("PurchaseCounterValue", r.PurchaseCounterValue);
    v("DisabledAds", r.DisabledAds);
    v("AdsBonuses", r.AdsBonuses);
}

template <RecordOf<GameInfoStateData> R, class V>
void Fields(R& r, V& v) {
    v("IsNew", r.IsNew);
    v("SystemInfo", r.SystemInfo);
    v("Settings", r.Settings);
    v("TutorialInfo", r.TutorialInfo);
    v("World", r.World);
    v("OfflineEarnings", r.OfflineEarnings);
    v("Purchases", r.Purchases);
}

struct AnyFieldVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept Record = requires(T& record, AnyFieldVisitor& visitor) { Fields(record, visitor); };

// ---- Numbers -----------------------------------------------------------------------------------

// Writes a number given as shortest round-trip digits in scientific form ("1.5e+14", "-1e-05",
// "0e+00") the way the engine's JSON library writes doubles: plain decimals while the decimal
// point falls within 15 places of the digits' start, with ".0" on whole numbers; an exponent of
// at least two digits beyond that.
void AppendDecimalForm(std::string& out, std::string_view scientific) {
    std::size_t i = 0;
    if (scientific[i] == '-') {
        out.push_back('-');
        ++i;
    }
    char digits[32];
    int count = 0;
    for (; i < scientific.size() && scientific[i] != 'e'; ++i) {
        if (scientific[i] != '.') {
            digits[count++] = scientific[i];
        }
    }
    int exponent = 0;
    std::from_chars(scientific.data() + i + 1 + (scientific[i + 1] == '+' ? 1 : 0),
                    scientific.data() + scientific.size(), exponent);
    constexpr int minExponent = -4;
    constexpr int maxExponent = std::numeric_limits<double>::digits10;
    const int point = exponent + 1; // the decimal point's place, counted from the first digit
    const std::string_view all(digits, static_cast<std::size_t>(count));
    if (count <= point && point <= maxExponent) {
        out.append(all).append(static_cast<std::size_t>(point - count), '0').append(".0");
    } else if (0 < point && point <= maxExponent) {
        out.append(all.substr(0, static_cast<std::size_t>(point)))
            .append(".")
            .append(all.substr(static_cast<std::size_t>(point)));
    } else if (minExponent < point && point <= 0) {
        out.append("0.").append(static_cast<std::size_t>(-point), '0').append(all);
    } else {
        out.push_back(all[0]);
        if (count > 1) {
            out.append(".").append(all.substr(1));
        }
        const int shown = point - 1;
        out.push_back('e');
        out.push_back(shown < 0 ? '-' : '+');
        const int magnitude = shown < 0 ? -shown : shown;
        if (magnitude < 10) {
            out.push_back('0');
        }
        out.append(std::to_string(magnitude));
    }
}

template <std::floating_point T>
T Finite(T value) {
    if (std::isnan(value)) {
        return T(0);
    }
    if (std::isinf(value)) {
        return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
    return value;
}

void AppendDouble(std::string& out, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, Finite(value), std::chars_format::scientific);
    AppendDecimalForm(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The float a double rounds to, or nothing when it would be infinite. Up to halfway between the
// largest float and 2^128 a number still rounds to the largest float (its shortest text,
// 3.4028235e+38, lies a little above it); the halfway point is exact as a double. Converting a
// double beyond the float range is undefined, hence the explicit ends.
std::optional<float> ToFloat(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double halfway = largest + 0x1p103;
    if (!(number > -halfway && number < halfway)) {
        return std::nullopt;
    }
    if (number > largest) {
        return std::numeric_limits<float>::max();
    }
    if (number < -largest) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(number);
}

void AppendFloat(std::string& out, float value) {
    value = Finite(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::size_t start = out.size();
    AppendDecimalForm(out, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
    // Readers take the text as a double and round that to a float. For the shortest float text
    // that gives the float back, but the rounding happens twice, so check and fall back to the
    // double's own digits (exact, since every float is a double) should it ever not.
    double readBack = 0.0;
    std::from_chars(out.data() + start, out.data() + out.size(), readBack);
    if (ToFloat(readBack) != value) {
        out.resize(start);
        AppendDouble(out, static_cast<double>(value));
    }
}

template <std::integral T>
void AppendInteger(std::string& out, T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// ---- Writing -----------------------------------------------------------------------------------

// JSON text of a string: quotes, backslashes and control characters escaped, everything else as
// UTF-8. Bytes that are not UTF-8 become U+FFFD: the file's reader refuses a save that is not
// UTF-8, and losing a name is better than losing the game.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (c < 0x20) {
                    out.append("\\u00").push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0x0F]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char secondMin = 0x80;
        unsigned char secondMax = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            secondMin = c == 0xE0 ? 0xA0 : 0x80; // overlong forms
            secondMax = c == 0xED ? 0x9F : 0xBF; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            secondMin = c == 0xF0 ? 0x90 : 0x80; // overlong forms
            secondMax = c == 0xF4 ? 0x8F : 0xBF; // past U+10FFFF
        }
        bool valid = length != 0 && text.size() - i >= length;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = k == 1 ? (next >= secondMin && next <= secondMax) : (next & 0xC0) == 0x80;
        }
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append("\xEF\xBF\xBD");
            ++i;
        }
    }
    out.push_back('"');
}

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
        AppendString(_out, key);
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
    void Value(int value) { AppendInteger(_out, value); }
    void Value(std::int64_t value) { AppendInteger(_out, value); }
    void Value(float value) { AppendFloat(_out, value); }
    void Value(double value) { AppendDouble(_out, value); }
    void Value(const std::string& value) { AppendString(_out, value); }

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

// Thrown when a value has the wrong type; turns the whole text unparsable.
struct WrongType {};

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
            Read(*found, field);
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
            Read(element, list.emplace_back());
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
        const std::optional<float> narrowed = ToFloat(ReadNumber(json));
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

} // namespace

GameInfoStateData SaveLoadDataConvertor::GetData(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return GetDefaultData();
    }
    std::optional<GameInfoStateData> data = TryParse(*text);
    return data ? std::move(*data) : GetDefaultData();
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

std::string SaveLoadDataConvertor::ToJson(const GameInfoStateData& data) { return Write(data, false); }

std::string SaveLoadDataConvertor::ToIndentedJson(const GameInfoStateData& data) { return Write(data, true); }

} // namespace Game::Core
