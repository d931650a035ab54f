/*
 * Looks enumerators up by text through Enums::GetType and compares the results with tables of
 * expected values. A text must equal a declared name exactly; other text gives the zero value, and
 * a null pointer throws. ExpectLookups runs the tables, so one test can cover several enumerations
 * with the same loop. The last test brings its own enumeration and names table, showing that the
 * lookup needs nothing else from a type.
 */
#include <gtest/gtest.h>
#include <string>

#include "common/DeviceType.h"
#include "common/DirectionType.h"
#include "common/Enums.h"
#include "common/GenderType.h"
#include "common/RarityType.h"

namespace {

using Zelt::Common::DeviceType;
using Zelt::Common::DirectionType;
using Zelt::Common::Enums;
using Zelt::Common::GenderType;
using Zelt::Common::RarityType;

template <typename T>
struct NameCase {
    const char* Text;
    T Expected;
};

// Taking the array by reference lets the compiler deduce N, so a table can grow without a separate
// length. EXPECT_EQ carries on after a mismatch, and the streamed text tells which row failed.
template <typename T, std::size_t N>
void ExpectLookups(const NameCase<T> (&cases)[N]) {
    for (const NameCase<T>& c : cases) {
        EXPECT_EQ(Enums::GetType<T>(c.Text), c.Expected) << "text \"" << c.Text << "\"";
    }
}

TEST(Enums, FindsEveryDeclaredNameExactly) {
    const NameCase<GenderType> genders[] = {
        {"Null", GenderType::Null}, {"Male", GenderType::Male}, {"Female", GenderType::Female}};
    const NameCase<DeviceType> devices[] = {
        {"Null", DeviceType::Null}, {"PC", DeviceType::PC}, {"Android", DeviceType::Android}, {"IOS", DeviceType::IOS}};
    const NameCase<RarityType> rarities[] = {{"Null", RarityType::Null},         {"Common", RarityType::Common},
                                             {"Uncommon", RarityType::Uncommon}, {"Rare", RarityType::Rare},
                                             {"Epic", RarityType::Epic},         {"Legendary", RarityType::Legendary},
                                             {"Mythical", RarityType::Mythical}};
    // The zero name is spelled "NULL" here, while the other three enumerations spell it "Null".
    const NameCase<DirectionType> directions[] = {{"NULL", DirectionType::Null},
                                                  {"Up", DirectionType::Up},
                                                  {"Right", DirectionType::Right},
                                                  {"Down", DirectionType::Down},
                                                  {"Left", DirectionType::Left}};
    ExpectLookups(genders);
    ExpectLookups(devices);
    ExpectLookups(rarities);
    ExpectLookups(directions);
}

TEST(Enums, DeclarationOrderGivesTheValues) {
    // Checking the last enumerator covers the ones before it as long as none has an explicit
    // value: Null is 0, Common 1, and so on up to Mythical at 6. Inserting or removing a name
    // shifts this number.
    EXPECT_EQ(static_cast<int>(RarityType::Mythical), 6);
    EXPECT_EQ(static_cast<int>(DirectionType::Left), 4);
    EXPECT_EQ(static_cast<int>(DeviceType::IOS), 3);
    EXPECT_EQ(static_cast<int>(GenderType::Female), 2);
}

TEST(Enums, UnknownOrDifferentlyCasedTextGivesTheZeroValue) {
    // The row with a leading space shows that text is not trimmed before it is compared.
    const NameCase<GenderType> genders[] = {
        {"male", GenderType::Null}, {"MALE", GenderType::Null}, {" Male", GenderType::Null}, {"", GenderType::Null}};
    const NameCase<DirectionType> directions[] = {{"Null", DirectionType::Null}, {"up", DirectionType::Null}};
    ExpectLookups(genders);
    ExpectLookups(directions);
    EXPECT_EQ(Enums::GetType<RarityType>(std::string("Epic")), RarityType::Epic) << "std::string texts must work too";
}

TEST(Enums, NullTextIsRefused) {
    const char* missing = nullptr;
    try {
        // A try block is used instead of EXPECT_THROW because the message is checked as well. FAIL
        // is reached only if the call returns.
        Enums::GetType<GenderType>(missing);
        FAIL() << "a null text must throw";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "The value can not is null");
    }
}

} // namespace

// Any enumeration with a names table takes part, also one whose values do not start at 0.
namespace Sample {

// Neither value is 0, so a failed lookup cannot be mistaken for a match.
enum class Sparse { Low = 2, High = 8 };

// The parameter only selects the overload by type. It also makes this function visible to
// argument-dependent lookup, which searches the namespace of Sparse.
inline std::span<const Zelt::Common::EnumName<Sparse>> EnumNames(Sparse) {
    // The span merely points at this array, so the array must be static to outlive the call.
    static constexpr Zelt::Common::EnumName<Sparse> names[] = {{Sparse::Low, "Low"}, {Sparse::High, "High"}};
    return names;
}

TEST(Enums, WorksForAnyEnumerationWithANamesTable) {
    EXPECT_EQ(Zelt::Common::Enums::GetType<Sparse>("High"), Sparse::High);
    EXPECT_EQ(static_cast<int>(Zelt::Common::Enums::GetType<Sparse>("Middle")), 0)
        << "no match must give the zero value even when no enumerator is 0";
}

} // namespace Sample
