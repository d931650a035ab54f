/*
 * Clamps saved numbers and words the warnings for every repair. The range checks compare the clean
 * value with the saved one and report through Changed only when they differ. Replaced and the two
 * Dropped methods only log: the replacing is left to the caller and the skipping to FirstOfEachId.
 * All messages end in Warn, and Item and Field build the paths they name.
 */
#include "core/SavedValueRepair.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace Game::Core {

namespace {

template <typename Number>
std::string Text(Number value) {
    std::ostringstream text;
    // Seventeen significant digits tell any two doubles apart, so a value just outside its range
    // does not print as the limit itself. Integers ignore the precision.
    text.precision(17);
    text << value;
    return text.str();
}

void Warn(std::string_view field, const std::string& message) {
    Engine::Log::Warning("[GameInfo] The saved " + std::string(field) + " " + message);
}

template <typename Number>
void Changed(std::string_view field, Number saved, Number now) {
    Warn(field, "was " + Text(saved) + ", out of its range; it is now " + Text(now));
}

} // namespace

std::string SavedValueRepair::Item(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::string SavedValueRepair::Field(std::string_view record, std::string_view field) {
    return std::string(record) + "." + std::string(field);
}

int SavedValueRepair::Within(int value, int minimum, int maximum, std::string_view field) {
    const int clean = value < minimum ? minimum : (value > maximum ? maximum : value);
    if (clean != value) {
        Changed(field, value, clean);
    }
    return clean;
}

std::int64_t SavedValueRepair::AtLeast(std::int64_t value, std::int64_t minimum, std::string_view field) {
    if (value >= minimum) {
        return value;
    }
    Changed(field, value, minimum);
    return minimum;
}

double SavedValueRepair::Within(double value, double minimum, double maximum, std::string_view field) {
    double clean = value;
    // Infinity must be caught here, before the upper check: with a range of 0 to 100, 150 gives
    // 100 but infinity gives 0.
    if (!std::isfinite(value) || value < minimum) {
        clean = minimum;
    } else if (value > maximum) {
        clean = maximum;
    }
    // NaN never equals itself, so it always counts as changed.
    if (!(clean == value)) {
        Changed(field, value, clean);
    }
    return clean;
}

// HUGE_VAL is infinity, so there is no upper limit in effect: -5 becomes 0, while 1e300 stays as
// it is.
double SavedValueRepair::Amount(double value, std::string_view field) { return Within(value, 0.0, HUGE_VAL, field); }

void SavedValueRepair::Replaced(std::string_view field, std::string_view saved, std::string_view replacement) {
    Warn(field, "was " + std::string(saved) + ", which the game does not have; it is now " + std::string(replacement));
}

void SavedValueRepair::DroppedUnknown(std::string_view list, std::size_t index, int id) {
    Warn(Field(Item(list, index), "Id"), "is " + std::to_string(id) + ", which names nothing; the record is dropped");
}

void SavedValueRepair::DroppedRepeated(std::string_view list, std::size_t index, int id, std::size_t firstIndex) {
    // If record 4 of "Shelves" repeats the id of record 1, the warning names "Shelves[4].Id" and
    // "Shelves[1]".
    Warn(Field(Item(list, index), "Id"),
         "is " + std::to_string(id) + ", already taken by " + Item(list, firstIndex) + "; the later record is dropped");
}

} // namespace Game::Core
