/*
 * Loads the design data from JSON files and refuses it at the first fault, with an error naming
 * the file and, where there is one, the field. Load lists the files, and ReadFile parses each one
 * and sorts its record by its Type into a Collected. FieldReader checks single fields along the
 * way. Checks across records follow once everything is read: ids, references, reachable prestige,
 * prices and pictures. Each record travels with its file name until the end, when Records strips
 * it off. The order matters, since the prestige check relies on the references having been
 * checked.
 */
#include "state/configs/DesignData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/resources/Resources.h"
#include "state/configs/DesignDataError.h"
#include "state/configs/Paths.h"

namespace Game::Core {

namespace {

using Json = nlohmann::json;

// A record together with the file it came from, so that later checks can name that file.
template <typename Config>
struct Sourced {
    Config Record;
    std::string File;
};

// The stream writes up to six significant digits without trailing zeros, so 2.5 reads as 2.5 where
// std::to_string would give 2.500000.
std::string NumberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// What a JSON value is, in the words of a message: "a text", "2.5", "an object"...
std::string Describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "the text \"" + value.get<std::string>() + "\"";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return value.dump();
    case Json::value_t::number_float:
        return NumberText(value.get<double>());
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    default:
        return "something else";
    }
}

// Reads the fields of one JSON object, each exactly once, and refuses what is missing, of the
// wrong type, or not a field of the record at all.
class FieldReader {
public:
    // The object and the file name are held by reference and must outlive the reader. The prefix
    // is the path of the object within its file, empty for the outermost one.
    FieldReader(const Json& object, const std::string& file, std::string prefix, std::string recordName)
        : _object(object), _file(file), _prefix(std::move(prefix)), _recordName(std::move(recordName)) {}

    // Reads a whole number from minimum up to INT_MAX. A number written with a fraction or an
    // exponent, such as 3.0, is a float to the parser and is refused.
    int Int(const char* field, int minimum) {
        const Json& value = Find(field);
        if (!value.is_number_integer()) {
            Fail(field, "expected a whole number, found " + Describe(value));
        }
        std::int64_t number = 0;
        if (value.is_number_unsigned()) {
            // An unsigned value can exceed what int64 holds: 18446744073709551615 would turn into
            // -1 and pass the range check below. Anything above INT_MAX therefore becomes INT_MAX
            // + 1, which still fits in 64 bits and is sure to fail that check.
            const auto unsignedNumber = value.get<std::uint64_t>();
            number = unsignedNumber > static_cast<std::uint64_t>(INT_MAX) ? std::int64_t{INT_MAX} + 1
                                                                          : static_cast<std::int64_t>(unsignedNumber);
        } else {
            number = value.get<std::int64_t>();
        }
        if (number < INT_MIN || number > INT_MAX) {
            Fail(field, "the number " + value.dump() + " does not fit in a 32-bit int");
        }
        const int result = static_cast<int>(number);
        if (result < minimum) {
            Fail(field, "must be at least " + std::to_string(minimum) + ", not " + std::to_string(result));
        }
        return result;
    }

    // Whole numbers are accepted as well, so a price may be written as 5 or 5.0.
    double Number(const char* field) {
        const Json& value = Find(field);
        if (!value.is_number()) {
            Fail(field, "expected a number, found " + Describe(value));
        }
        const double number = value.get<double>();
        if (!std::isfinite(number)) {
            Fail(field, "expected a finite number");
        }
        return number;
    }

    // A money amount: prices are never negative.
    double Price(const char* field) {
        const double price = Number(field);
        if (price < 0.0) {
            Fail(field, "a price cannot be negative, found " + NumberText(price));
        }
        return price;
    }

    std::string Text(const char* field) {
        const Json& value = Find(field);
        if (!value.is_string()) {
            Fail(field, "expected a text, found " + Describe(value));
        }
        return value.get<std::string>();
    }

    // A name or a picture's name: a blank one would show nothing where the player expects something.
    std::string NonEmptyText(const char* field) {
        std::string text = Text(field);
        // True for an empty text as well as for one of blanks alone. Blanks around other
        // characters are kept in the result.
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            Fail(field, "must not be empty");
        }
        return text;
    }

    // Gives a reader for a nested object, with a path one step longer, so that its faults read
    // like "Upgradable.CoefPrice". That reader keeps its own list of read fields, so its
    // CheckNoOtherFields must be called separately; the check on the outer object does not look
    // inside.
    FieldReader Object(const char* field, const char* recordName) {
        const Json& value = Find(field);
        if (!value.is_object()) {
            Fail(field, "expected an object, found " + Describe(value));
        }
        return FieldReader(value, _file, Path(field), recordName);
    }

    // Every field of the object must have been read: a field of another record, or a misspelt
    // one, would otherwise be ignored without a word.
    void CheckNoOtherFields() const {
        for (const auto& [key, value] : _object.items()) {
            if (!_read.contains(key)) {
                Fail(key, "not a field of a " + _recordName);
            }
        }
    }

    // Never returns, which lets the callers go on after a failed check as if the value were good.
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        throw DesignDataError(_file, Path(field), message);
    }

private:
    // Returns a reference into the JSON object, and notes the field as read so that
    // CheckNoOtherFields accepts it. A field that is absent ends the load, so there are no
    // optional fields.
    const Json& Find(const char* field) {
        const auto position = _object.find(field);
        if (position == _object.end()) {
            Fail(field, "missing (a " + _recordName + " needs it)");
        }
        _read.insert(field);
        return *position;
    }

    std::string Path(const std::string& field) const { return _prefix.empty() ? field : _prefix + "." + field; }

    const Json& _object;
    const std::string& _file;
    std::string _prefix;
    std::string _recordName;
    std::set<std::string> _read;
};

// Parses a whole file. A key given twice in one object is refused: the parser would otherwise
// keep one of the two silently.
Json Parse(const std::string& text, const std::string& file) {
    struct Scope {
        std::string Path;
        std::set<std::string> Keys;
    };
    // The objects the parser is inside of, innermost last, each with its own keys. The same key in
    // two different objects is no repetition.
    std::vector<Scope> scopes;
    std::string lastKey;
    std::optional<std::string> repeated;
    // Watches the parser at work, because the finished JSON no longer shows that a key was given
    // twice.
    const Json::parser_callback_t callback = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start: {
            std::string path;
            // The outermost object has no key before it and gets an empty path. An object given
            // for the key "Upgradable" there gets the path "Upgradable", and its key "CoefPrice"
            // is then reported as "Upgradable.CoefPrice".
            if (!scopes.empty() && !lastKey.empty()) {
                path = scopes.back().Path.empty() ? lastKey : scopes.back().Path + "." + lastKey;
            }
            scopes.push_back(Scope{std::move(path), {}});
            lastKey.clear();
            break;
        }
        case Json::parse_event_t::object_end:
            if (!scopes.empty()) {
                scopes.pop_back();
            }
            break;
        case Json::parse_event_t::array_start:
            lastKey.clear();
            break;
        case Json::parse_event_t::key:
            lastKey = parsed.get<std::string>();
            // The insert fails when this object already had the key. Only the first repetition is
            // remembered, as one error is all that gets thrown.
            if (!scopes.empty() && !scopes.back().Keys.insert(lastKey).second && !repeated) {
                repeated = scopes.back().Path.empty() ? lastKey : scopes.back().Path + "." + lastKey;
            }
            break;
        default:
            break;
        }
        // True keeps the value; false would make the parser drop it from the result.
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, callback);
    } catch (const Json::out_of_range& error) {
        // A number beyond any double (1e400) is well-formed JSON that the parser cannot hold: name
        // the field it was given for, as for any other number out of its field's range.
        if (!scopes.empty() && !lastKey.empty()) {
            // The parser stops at the number, so the innermost scope and the last key still lead
            // to it.
            const std::string field = scopes.back().Path.empty() ? lastKey : scopes.back().Path + "." + lastKey;
            throw DesignDataError(file, field, "the number is too large for any field");
        }
        throw DesignDataError(file, "", std::string("a number is too large: ") + error.what());
    } catch (const Json::exception& error) {
        throw DesignDataError(file, "", std::string("not valid JSON: ") + error.what());
    }
    // Reported only after parsing has ended, so a file that is not valid JSON is refused for that
    // first.
    if (repeated) {
        throw DesignDataError(file, *repeated, "given twice");
    }
    if (!json.is_object()) {
        throw DesignDataError(file, "", "expected a JSON object, found " + Describe(json));
    }
    return json;
}

// Searching backwards from position 0 can match only at the very start, so this tests for a prefix
// without scanning the rest of the path.
bool IsUnder(const std::string& path, const char* folder) { return path.rfind(folder, 0) == 0; }

// Takes the reader by value, since it is made for this one object and is used up here, including
// the check for unknown fields.
LevelUpgradableData ReadUpgradable(FieldReader reader) {
    LevelUpgradableData data;
    data.OpenPrice = reader.Price("OpenPrice");
    data.UpgradePrice = reader.Price("UpgradePrice");
    data.CoefPrice = reader.Number("CoefPrice");
    // A factor of exactly 1 is refused too, as the price would then stay the same at every level.
    if (!(data.CoefPrice > 1.0)) {
        reader.Fail("CoefPrice", "the upgrade price must grow with the level: the factor must be above 1, not " +
                                     NumberText(data.CoefPrice));
    }
    data.StartLevel = reader.Int("StartLevel", 0);
    data.MaximumLevel = reader.Int("MaximumLevel", 1);
    // Equal levels are allowed: such a product starts at its maximum.
    if (data.MaximumLevel < data.StartLevel) {
        reader.Fail("MaximumLevel", "below StartLevel (" + std::to_string(data.MaximumLevel) + " < " +
                                        std::to_string(data.StartLevel) + ")");
    }
    reader.CheckNoOtherFields();
    return data;
}

// Like the other record readers, this checks each field by itself. Whether ids are unique and
// point at something is checked in Load, and unknown fields in ReadFile once the record is read.
ProductConfig ReadProduct(FieldReader& reader) {
    ProductConfig config;
    config.Id = reader.Int("Id", 1);
    config.Name = reader.NonEmptyText("Name");
    config.Icon = reader.NonEmptyText("Icon");
    config.SellPrice = reader.Price("SellPrice");
    config.IncreaseSellPrice = reader.Price("IncreaseSellPrice");
    config.Prestige = reader.Int("Prestige", 0);
    config.IncreasePrestige = reader.Int("IncreasePrestige", 0);
    config.Upgradable = ReadUpgradable(reader.Object("Upgradable", "LevelUpgradableData"));
    return config;
}

ShelfConfig ReadShelf(FieldReader& reader) {
    ShelfConfig config;
    config.Id = reader.Int("Id", 1);
    config.ProductId = reader.Int("ProductId", 1);
    config.OpenPrice = reader.Price("OpenPrice");
    config.RequiredPrestige = reader.Int("RequiredPrestige", 0);
    return config;
}

ServicePlaceConfig ReadServicePlace(FieldReader& reader) {
    ServicePlaceConfig config;
    config.Id = reader.Int("Id", 1);
    config.OpenPrice = reader.Price("OpenPrice");
    config.TargetShelfId = reader.Int("TargetShelfId", 1);
    return config;
}

CashierConfig ReadCashier(FieldReader& reader) {
    CashierConfig config;
    config.Id = reader.Int("Id", 1);
    config.Name = reader.NonEmptyText("Name");
    config.Icon = reader.NonEmptyText("Icon");
    config.TargetServicePlaceId = reader.Int("TargetServicePlaceId", 1);
    config.HirePrice = reader.Price("HirePrice");
    return config;
}

StockClerkConfig ReadStockClerk(FieldReader& reader) {
    StockClerkConfig config;
    config.Id = reader.Int("Id", 1);
    config.Name = reader.NonEmptyText("Name");
    config.Icon = reader.NonEmptyText("Icon");
    config.TargetProductId = reader.Int("TargetProductId", 1);
    config.HirePrice = reader.Price("HirePrice");
    config.Capacity = reader.Int("Capacity", 1);
    return config;
}

// Everything read so far, each record with its file.
struct Collected {
    std::vector<Sourced<ProductConfig>> Products;
    std::vector<Sourced<ShelfConfig>> Shelves;
    std::vector<Sourced<ServicePlaceConfig>> ServicePlaces;
    std::vector<Sourced<CashierConfig>> Cashiers;
    std::vector<Sourced<StockClerkConfig>> StockClerks;
};

// Compares the resource path with the folder the type belongs in. The fault is put on Type, since
// either the type or the place of the file may be the mistake.
void CheckFolder(const std::string& path, const std::string& file, const std::string& type, const char* folder) {
    if (!IsUnder(path, folder)) {
        throw DesignDataError(file, "Type", "a " + type + " belongs in the folder " + folder);
    }
}

void ReadFile(const std::string& path, Collected& collected) {
    const std::string file = Engine::Resources::FileName(path);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) {
        throw DesignDataError(file, "", "cannot be read");
    }
    const Json json = Parse(*text, file);
    // Looked up by hand, because the reader below needs the type as the record name in its
    // messages.
    const auto typeField = json.find("Type");
    if (typeField == json.end()) {
        throw DesignDataError(file, "Type", "missing (every design data file says what it is)");
    }
    if (!typeField->is_string()) {
        throw DesignDataError(file, "Type", "expected a text, found " + Describe(*typeField));
    }
    const std::string type = typeField->get<std::string>();
    FieldReader reader(json, file, "", type);
    // Marks Type as read; without this CheckNoOtherFields would refuse it as a field that does not
    // belong.
    reader.Text("Type");
    if (type == "ProductConfig") {
        CheckFolder(path, file, type, Paths::Products);
        collected.Products.push_back({ReadProduct(reader), file});
    } else if (type == "ShelfConfig") {
        CheckFolder(path, file, type, Paths::Shelves);
        collected.Shelves.push_back({ReadShelf(reader), file});
    } else if (type == "ServicePlaceConfig") {
        CheckFolder(path, file, type, Paths::ServicePlaces);
        collected.ServicePlaces.push_back({ReadServicePlace(reader), file});
    } else if (type == "CashierConfig") {
        // Cashiers are held to the whole design folder rather than to one of their own.
        CheckFolder(path, file, type, Paths::Game);
        collected.Cashiers.push_back({ReadCashier(reader), file});
    } else if (type == "StockClerkConfig") {
        CheckFolder(path, file, type, Paths::StockClerks);
        collected.StockClerks.push_back({ReadStockClerk(reader), file});
    } else {
        throw DesignDataError(file, "Type",
                              "unknown type \"" + type +
                                  "\" (expected ProductConfig, ShelfConfig, ServicePlaceConfig, CashierConfig or "
                                  "StockClerkConfig)");
    }
    // Must come after the record is read, since any field not yet read counts as unknown.
    reader.CheckNoOtherFields();
}

// Ids of one kind of record, with the file that holds each. A repeated id names both files.
template <typename Config>
std::map<int, std::string> IndexById(const std::vector<Sourced<Config>>& records, const char* kind) {
    std::map<int, std::string> files;
    for (const Sourced<Config>& record : records) {
        // When the id is taken, emplace changes nothing and returns the entry already there, which
        // gives the message the other file's name.
        const auto [position, added] = files.emplace(record.Record.Id, record.File);
        if (!added) {
            throw DesignDataError(record.File, "Id",
                                  "the id " + std::to_string(record.Record.Id) + " is already taken by the " + kind +
                                      " in " + position->second);
        }
    }
    return files;
}

void CheckReference(const std::map<int, std::string>& targets, int id, const std::string& file, const char* field,
                    const char* kind) {
    if (!targets.contains(id)) {
        throw DesignDataError(file, field, std::string("no ") + kind + " with id " + std::to_string(id));
    }
}

// Moves the records out and drops their file names. The list it is given is spent afterwards, so
// checks and sorting must come first.
template <typename Config>
std::vector<Config> Records(std::vector<Sourced<Config>>& records) {
    std::vector<Config> result;
    result.reserve(records.size());
    for (Sourced<Config>& record : records) {
        result.push_back(std::move(record.Record));
    }
    return result;
}

template <typename Config>
void SortById(std::vector<Sourced<Config>>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Sourced<Config>& a, const Sourced<Config>& b) { return a.Record.Id < b.Record.Id; });
}

std::string ResourcesFolder() { return Engine::Resources::Root() + "/Resources/"; }

// The resource paths of the design data files under "Game/", in path order. Only .json files are
// design data: notes, pictures and the like beside them are left alone. Something named .json
// that is no file (a folder) is a fault: a record the designer meant to be there would be
// missing, and the fault would surface far from its cause.
std::vector<std::string> ListDesignFiles() {
    namespace fs = std::filesystem;
    const fs::path resources = ResourcesFolder();
    const fs::path start = resources / Paths::Game;
    std::error_code error;
    // A missing folder gives an empty list rather than an error here; Load then fails because
    // there are no products.
    if (!fs::is_directory(start, error)) {
        return {};
    }
    std::vector<std::string> files;
    std::vector<std::string> notFiles;
    fs::recursive_directory_iterator walker(start, error);
    // The error is tested before the walker is used. A failed step ends the loop and is reported
    // after it, so a folder read only in part is never taken for the whole.
    for (; !error && walker != fs::recursive_directory_iterator(); walker.increment(error)) {
        const fs::directory_entry& entry = *walker;
        if (entry.path().extension() != ".json") {
            continue;
        }
        const fs::path relative = entry.path().lexically_relative(resources);
        std::error_code statusError;
        if (entry.is_regular_file(statusError)) {
            fs::path path = relative;
            // Resource paths carry no extension and start below the resources folder: the file
            // Game/A.json is listed as Game/A.
            files.push_back(path.replace_extension().generic_string());
        } else {
            notFiles.push_back(relative.generic_string());
        }
    }
    if (error) {
        throw DesignDataError(start.generic_string(), "", "the folder cannot be read: " + error.message());
    }
    if (!notFiles.empty()) {
        // The walk has no fixed order, so sorting makes the same entry be reported on every run.
        std::sort(notFiles.begin(), notFiles.end());
        throw DesignDataError(ResourcesFolder() + notFiles.front(), "",
                              "a folder or other non-file named like a design data file");
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A store needs checkouts and someone to serve at them to earn anything; products and shelves to
// have something to sell.
template <typename Config>
void CheckSome(const std::vector<Sourced<Config>>& records, const char* folder, const char* what) {
    if (records.empty()) {
        throw DesignDataError(ResourcesFolder() + folder, "",
                              std::string("no ") + what + ": a store without them can never earn");
    }
}

// The prestige of a product at its maximum level.
std::int64_t MostPrestige(const ProductConfig& product) {
    // Level 1 gives the base prestige and each further level adds the increase: 5 with an increase
    // of 2 and a maximum level of 10 gives 5 + 2 * 9 = 23. The sum is done in 64 bits, where even
    // the largest int values fit.
    return std::int64_t{product.Prestige} +
           std::int64_t{product.IncreasePrestige} * (std::int64_t{product.Upgradable.MaximumLevel} - 1);
}

// The store's prestige is the sum of its open products' prestige, held in an int; and a product
// opens only with its first open shelf. So a shelf is reachable when the products of the shelves
// reachable without it, each at its maximum level, give the prestige it asks for. Anything else
// is a shelf no player can ever open.
void CheckPrestige(const std::vector<Sourced<ProductConfig>>& products,
                   const std::vector<Sourced<ShelfConfig>>& shelves) {
    std::map<int, std::int64_t> most;
    std::int64_t total = 0;
    for (const auto& product : products) {
        const std::int64_t prestige = MostPrestige(product.Record);
        total += prestige;
        // Checked after each product, so the 64-bit total stops growing as soon as it leaves the
        // int range. It also means that reachable below stays within an int.
        if (prestige > INT_MAX || total > INT_MAX) {
            throw DesignDataError(product.File, "IncreasePrestige",
                                  "at the maximum level the store's prestige would pass the largest int (" +
                                      std::to_string(total) + ")");
        }
        most[product.Record.Id] = prestige;
    }
    std::vector<bool> opened(shelves.size(), false);
    std::set<int> countedProducts;
    std::int64_t reachable = 0;
    // Goes over the shelves until a pass opens none, since a shelf may depend on one later in the
    // list. Say two shelves need 0 and 10 and their products give 10 and 5. Both open and
    // reachable becomes 15. A third shelf needing 20 stays shut and is reported with 15 as the
    // most there is. Each further pass needs a newly opened shelf, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < shelves.size(); ++i) {
            if (opened[i] || shelves[i].Record.RequiredPrestige > reachable) {
                continue;
            }
            opened[i] = true;
            changed = true;
            // Several shelves may hold the same product, whose prestige counts once.
            if (countedProducts.insert(shelves[i].Record.ProductId).second) {
                // The product is sure to be in the map, because Load has checked the shelves'
                // references before.
                reachable += most.at(shelves[i].Record.ProductId);
            }
        }
    }
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        if (!opened[i]) {
            throw DesignDataError(shelves[i].File, "RequiredPrestige",
                                  std::to_string(shelves[i].Record.RequiredPrestige) +
                                      " can never be reached: the shelves open before it give at most " +
                                      std::to_string(reachable));
        }
    }
}

// The price of the last upgrade must still be a number.
void CheckPriceCurve(const Sourced<ProductConfig>& product) {
    const LevelUpgradableData& upgradable = product.Record.Upgradable;
    // A price of 100 with a factor of 1.5 and a maximum level of 3 gives 100 * 1.5 * 1.5 = 225.
    // The price grows with the level, so if this last one is finite, the earlier ones are too. A
    // price of 0 times an infinite power is not a number and is refused as well.
    const double last = upgradable.UpgradePrice * std::pow(upgradable.CoefPrice, upgradable.MaximumLevel - 1);
    if (!std::isfinite(last)) {
        throw DesignDataError(product.File, "Upgradable.MaximumLevel",
                              "the upgrade price passes any number before level " +
                                  std::to_string(upgradable.MaximumLevel));
    }
}

void CheckIcon(const std::string& icon, const std::string& file) {
    // Loads the picture rather than just looking for its file, so one that cannot be loaded is
    // refused here too.
    if (!Engine::Bitmap::LoadPicture(icon)) {
        throw DesignDataError(file, "Icon",
                              "no picture " + icon + " (" + Engine::Resources::PictureFileName(icon) + ")");
    }
}

} // namespace

DesignData DesignData::Load() {
    Collected collected;
    // One walk over the whole folder in path order: cashiers may lie anywhere in it, and every
    // file in it must say what it is.
    for (const std::string& path : ListDesignFiles()) {
        ReadFile(path, collected);
    }

    // These three maps serve the reference checks below. Cashiers and stock clerks are indexed
    // only to refuse repeated ids, as no record refers to them.
    const auto products = IndexById(collected.Products, "product");
    const auto shelves = IndexById(collected.Shelves, "shelf");
    const auto servicePlaces = IndexById(collected.ServicePlaces, "service place");
    IndexById(collected.Cashiers, "cashier");
    IndexById(collected.StockClerks, "stock clerk");

    for (const auto& shelf : collected.Shelves) {
        CheckReference(products, shelf.Record.ProductId, shelf.File, "ProductId", "product");
    }
    for (const auto& place : collected.ServicePlaces) {
        CheckReference(shelves, place.Record.TargetShelfId, place.File, "TargetShelfId", "shelf");
    }
    for (const auto& cashier : collected.Cashiers) {
        CheckReference(servicePlaces, cashier.Record.TargetServicePlaceId, cashier.File, "TargetServicePlaceId",
                       "service place");
    }
    for (const auto& clerk : collected.StockClerks) {
        CheckReference(products, clerk.Record.TargetProductId, clerk.File, "TargetProductId", "product");
    }

    CheckSome(collected.Products, Paths::Products, "products");
    CheckSome(collected.Shelves, Paths::Shelves, "shelves");
    CheckSome(collected.ServicePlaces, Paths::ServicePlaces, "service places");
    CheckSome(collected.Cashiers, Paths::Cashiers, "cashiers");
    // Needs the reference checks above, as it looks up the product of every shelf it opens.
    CheckPrestige(collected.Products, collected.Shelves);
    for (const auto& product : collected.Products) {
        CheckPriceCurve(product);
    }
    // Pictures last: reading them is the slowest check, and the others name plainer faults.
    for (const auto& product : collected.Products) {
        CheckIcon(product.Record.Icon, product.File);
    }
    for (const auto& cashier : collected.Cashiers) {
        CheckIcon(cashier.Record.Icon, cashier.File);
    }
    for (const auto& clerk : collected.StockClerks) {
        CheckIcon(clerk.Record.Icon, clerk.File);
    }

    // Ids are unique by now, so the order is fully settled. Shelves, service places and cashiers
    // are not sorted and stay in the path order of their files.
    SortById(collected.Products);
    SortById(collected.StockClerks);

    DesignData data;
    data.Products = Records(collected.Products);
    data.Shelves = Records(collected.Shelves);
    data.ServicePlaces = Records(collected.ServicePlaces);
    data.Cashiers = Records(collected.Cashiers);
    data.StockClerks = Records(collected.StockClerks);
    return data;
}

} // namespace Game::Core
