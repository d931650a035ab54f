/*
 * Loads design data from fixture folders and checks the records it yields, or the DesignDataError
 * that names the file and the field at fault. Resources are read from one global root folder, so
 * each test points it elsewhere through a guard object: FixtureRoot for a fixed fixture,
 * ChangedDesign for a temporary copy that a case may alter. The guard must be alive when Load is
 * called and gives the former root back when it ends. The two tables of faults compare the start
 * of each message, so a case need not spell out the rest.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "state/configs/DesignData.h"
#include "state/configs/DesignDataError.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Game::Core;

// Reads resources from one fixture folder under tests/data/design/ while it lives.
class FixtureRoot {
public:
    // The old root is stored in the initializer list, before the body replaces it.
    explicit FixtureRoot(const std::string& fixture) : _previous(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(Folder(fixture));
    }
    ~FixtureRoot() { Engine::Resources::SetRoot(_previous); }
    // A copy would restore the root a second time when it is destroyed, perhaps while another
    // guard is active.
    FixtureRoot(const FixtureRoot&) = delete;
    FixtureRoot& operator=(const FixtureRoot&) = delete;

    // Static, so that expected paths can be built without changing the root. The result has no
    // trailing slash; callers add "/Resources/" themselves.
    static std::string Folder(const std::string& fixture) {
        return std::string(GROCER_TEST_DATA_DIR) + "/design/" + fixture;
    }

private:
    std::string _previous;
};

TEST(DesignData, LoadsEveryRecordOfAStore) {
    FixtureRoot root("valid");
    const DesignData data = DesignData::Load();

    ASSERT_EQ(data.Products.size(), 2u);
    // In path order A_Pear comes before B_Apple, so Apple in first place shows that loading sorts
    // by id.
    EXPECT_EQ(data.Products[0].Id, 1) << "products go in ascending id order, not file order";
    EXPECT_EQ(data.Products[0].Name, "Apple");
    const ProductConfig& pear = data.Products[1];
    EXPECT_EQ(pear.Id, 2);
    EXPECT_EQ(pear.Name, "Pear");
    EXPECT_EQ(pear.Icon, "Icons/Product2");
    EXPECT_DOUBLE_EQ(pear.SellPrice, 7.5);
    EXPECT_DOUBLE_EQ(pear.IncreaseSellPrice, 1.0);
    EXPECT_EQ(pear.Prestige, 1);
    EXPECT_EQ(pear.IncreasePrestige, 1);
    EXPECT_EQ(pear.Upgradable, (LevelUpgradableData{0.0, 10.0, 1.2, 0, 10}));

    ASSERT_EQ(data.Shelves.size(), 2u);
    // Shelf 9 stays ahead of shelf 5: unlike products and stock clerks, shelves are not sorted by
    // id.
    EXPECT_EQ(data.Shelves[0], (ShelfConfig{9, 1, 25.0, 2})) << "shelves go in file order";
    EXPECT_EQ(data.Shelves[1], (ShelfConfig{5, 2, 0.0, 0}));
    ASSERT_EQ(data.ServicePlaces.size(), 1u);
    EXPECT_EQ(data.ServicePlaces[0], (ServicePlaceConfig{1, 40.0, 9}));

    // One cashier lies in Game/Cashiers and the other in Game/Extra/Night, so the search has to go
    // into subfolders.
    ASSERT_EQ(data.Cashiers.size(), 2u) << "cashiers are found anywhere under Game/";
    EXPECT_EQ(data.Cashiers[0].Id, 1);
    EXPECT_EQ(data.Cashiers[1].Id, 2);
    EXPECT_EQ(data.Cashiers[1].TargetServicePlaceId, 1);

    ASSERT_EQ(data.StockClerks.size(), 2u);
    EXPECT_EQ(data.StockClerks[0], (StockClerkConfig{1, "Clerk 1", "Icons/Clerk", 1, 250.0, 3}))
        << "stock clerks go in ascending id order";
    EXPECT_EQ(data.StockClerks[1].Id, 2);
}

TEST(DesignData, ListsAssetsInPathOrder) {
    FixtureRoot root("valid");
    // Names are relative to the Resources folder and come without the .json extension, the form
    // that FileName turns back into a full path.
    EXPECT_EQ(Engine::Resources::List("Game/Products/", false),
              (std::vector<std::string>{"Game/Products/A_Pear", "Game/Products/B_Apple"}));
    EXPECT_EQ(Engine::Resources::List("Game", false), std::vector<std::string>{})
        << "without recursion only the folder itself; its README is no asset";
    const std::vector<std::string> all = Engine::Resources::List("Game/", true);
    // Two products, two shelves, one service place, two cashiers and two stock clerks make 9. A
    // record added to the valid fixture changes this number.
    EXPECT_EQ(all.size(), 9u);
    EXPECT_EQ(all.front(), "Game/Cashiers/Cashier");
    EXPECT_EQ(all[1], "Game/Extra/Night/Cashier");
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_EQ(Engine::Resources::List("Game/Nowhere", true), std::vector<std::string>{});
    EXPECT_EQ(Engine::Resources::FileName("Game/Shelves/Shelf1"),
              FixtureRoot::Folder("valid") + "/Resources/Game/Shelves/Shelf1.json");
}

struct FaultCase {
    const char* fixture;
    // Under Resources/.
    const char* file;
    // A field inside a nested object is written with a dot, as in Upgradable.MaximumLevel.
    const char* field;
    // Only the start of the text after the field name. The duplicate-id case, for example, stops
    // before the path of the other shelf's file.
    const char* message;
};

TEST(DesignData, RefusesFaultyDataNamingTheFileAndTheField) {
    const FaultCase cases[] = {
        {"missing-field", "Game/Products/Product01.json", "SellPrice", "missing (a ProductConfig needs it)"},
        {"missing-nested-field", "Game/Products/Product01.json", "Upgradable.MaximumLevel",
         "missing (a LevelUpgradableData needs it)"},
        {"wrong-type-text", "Game/Products/Product01.json", "Id", "expected a whole number, found the text \"one\""},
        {"wrong-type-fraction", "Game/Shelves/Shelf01.json", "RequiredPrestige", "expected a whole number, found 2.5"},
        {"wrong-type-object", "Game/Products/Product01.json", "Upgradable", "expected an object, found 5"},
        {"int-out-of-range", "Game/Products/Product01.json", "Id",
         "the number 3000000000 does not fit in a 32-bit int"},
        {"missing-type", "Game/Shelves/Shelf01.json", "Type", "missing (every design data file says what it is)"},
        {"unknown-type", "Game/Shelves/Shelf01.json", "Type",
         "unknown type \"ShelfConfg\" (expected ProductConfig, ShelfConfig, ServicePlaceConfig, "
         "CashierConfig or "
         "StockClerkConfig)"},
        {"wrong-folder", "Game/Shelves/Product01.json", "Type", "a ProductConfig belongs in the folder Game/Products/"},
        {"unknown-field", "Game/Products/Product01.json", "Colour", "not a field of a ProductConfig"},
        {"repeated-key", "Game/Products/Product01.json", "Id", "given twice"},
        {"duplicate-id", "Game/Shelves/Shelf02.json", "Id", "the id 3 is already taken by the shelf in "},
        {"unknown-product-shelf", "Game/Shelves/Shelf03.json", "ProductId", "no product with id 12"},
        {"unknown-product-clerk", "Game/StockClerks/StockClerk01.json", "TargetProductId", "no product with id 4"},
        {"unknown-service-place", "Game/Cashiers/Cashier01.json", "TargetServicePlaceId", "no service place with id 2"},
        {"unknown-shelf", "Game/ServicePlaces/ServicePlace01.json", "TargetShelfId", "no shelf with id 7"},
        {"negative-price", "Game/Cashiers/Cashier01.json", "HirePrice", "a price cannot be negative, found -5"},
        {"negative-nested-price", "Game/Products/Product01.json", "Upgradable.UpgradePrice",
         "a price cannot be negative, found -1"},
        {"maximum-below-start", "Game/Products/Product01.json", "Upgradable.MaximumLevel", "below StartLevel (3 < 5)"},
        {"flat-price-factor", "Game/Products/Product01.json", "Upgradable.CoefPrice",
         "the upgrade price must grow with the level: the factor must be above 1, not 1"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        FixtureRoot root(c.fixture);
        // The error is expected to hold the full path, built from the fixture folder and not from
        // the short resource name.
        const std::string file = FixtureRoot::Folder(c.fixture) + "/Resources/" + c.file;
        try {
            DesignData::Load();
            ADD_FAILURE() << "faulty design data was accepted";
        } catch (const DesignDataError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_EQ(error.Field(), c.field);
            // For the missing-field case this gives the path, then: field "SellPrice": missing (a
            // ProductConfig needs it).
            const std::string expectStart = file + ": field \"" + c.field + "\": " + c.message;
            // substr cuts the real message to the expected length and simply returns less when the
            // message is shorter, so a short message fails the comparison without throwing.
            EXPECT_EQ(std::string(error.what()).substr(0, expectStart.size()), expectStart)
                << "the message was: " << error.what();
        }
    }
}

TEST(DesignData, RefusesAFileThatIsNotJson) {
    FixtureRoot root("not-json");
    const std::string file = FixtureRoot::Folder("not-json") + "/Resources/Game/Products/Product01.json";
    try {
        DesignData::Load();
        ADD_FAILURE() << "a broken file was accepted";
    } catch (const DesignDataError& error) {
        EXPECT_EQ(error.File(), file);
        // A file that cannot be parsed has no field to blame, so the field is empty and the
        // message goes straight from the path to the reason.
        EXPECT_EQ(error.Field(), "");
        // With the start position 0, rfind can match only at the beginning, which makes this a
        // prefix check; the words after it describe the parse error and are left open.
        EXPECT_EQ(std::string(error.what()).rfind(file + ": not valid JSON: ", 0), 0u)
            << "the message was: " << error.what();
    }
}

TEST(DesignData, ARepeatedIdNamesBothFiles) {
    FixtureRoot root("duplicate-id");
    try {
        DesignData::Load();
        ADD_FAILURE() << "two shelves with one id were accepted";
    } catch (const DesignDataError& error) {
        const std::string first = FixtureRoot::Folder("duplicate-id") + "/Resources/Game/Shelves/Shelf01.json";
        // The error itself is reported for Shelf02.json, where the id 3 turns up again. The
        // message must also name Shelf01.json, which took the id first.
        EXPECT_NE(std::string(error.what()).find(first), std::string::npos) << "the message was: " << error.what();
    }
}

// A copy of the valid fixture in a temporary folder, read while it lives, for a case to change.
class ChangedDesign {
public:
    ChangedDesign() : _previous(Engine::Resources::Root()) {
        // The root changes only after the copy has succeeded. If the copy throws, the destructor
        // does not run, but the root is still the old one.
        std::filesystem::copy(FixtureRoot::Folder("valid"), _folder.Path(), std::filesystem::copy_options::recursive);
        Engine::Resources::SetRoot(_folder.Path().string());
    }
    // The body of the destructor runs before the members are destroyed, so the root has left the
    // temporary folder by the time _folder goes away.
    ~ChangedDesign() { Engine::Resources::SetRoot(_previous); }
    ChangedDesign(const ChangedDesign&) = delete;
    ChangedDesign& operator=(const ChangedDesign&) = delete;

    std::filesystem::path Resources() const { return _folder.Path() / "Resources"; }
    // Built as text with forward slashes, since it is compared with the path string in the error.
    std::string File(const std::string& file) const { return _folder.Path().string() + "/Resources/" + file; }

    // Replaces the first `from` in the file with `to`.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        const std::filesystem::path path = Resources() / file;
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t at = text.find(from);
        // ASSERT_NE returns from Edit only, which is why Edit must return void. The calling test
        // is marked as failed but goes on with the file unchanged.
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        std::ofstream(path, std::ios::trunc) << text;
    }
    // remove_all takes a single file as well as a folder with its content, and a path that does
    // not exist is no error.
    void Remove(const std::string& file) const { std::filesystem::remove_all(Resources() / file); }

private:
    TestSupport::TemporaryFolder _folder{"grocer-design"};
    std::string _previous;
};

struct DesignChange {
    const char* name;
    // Receives the fresh copy before loading. It is passed as const because the changes go to the
    // files on disk and not to the object.
    std::function<void(const ChangedDesign&)> change;
    // Under Resources/.
    const char* file;
    // Empty when the fault lies with a whole file or folder; the expected message then has no
    // field part.
    const char* field;
    const char* message;
};

TEST(DesignData, RefusesAStoreThatCannotWorkNamingTheFileAndTheField) {
    // Each entry makes one change to a valid store. In BlankName the edit ends the name after two
    // spaces and moves the old text to a new key X, so the file stays valid JSON and the blank
    // name must be reported rather than the unknown key.
    const DesignChange cases[] = {
        {"NoDataAtAll", [](auto& d) { d.Remove("Game"); }, "Game/Products/", "", "no products"},
        {"NoServicePlaces",
         [](auto& d) {
             // Cashiers refer to a service place by id, so they are removed too; left in, they
             // would be a second fault beside the missing places.
             d.Remove("Game/ServicePlaces");
             d.Remove("Game/Cashiers");
             d.Remove("Game/Extra");
         },
         "Game/ServicePlaces/", "", "no service places: a store without them can never earn"},
        {"NoCashiers",
         [](auto& d) {
             // Both folders hold a cashier, and one left in Game/Extra would still be found.
             d.Remove("Game/Cashiers");
             d.Remove("Game/Extra");
         },
         "Game/Cashiers/", "", "no cashiers: a store without them can never earn"},
        {"PrestigeBeyondReach",
         [](auto& d) {
             // The limit of 10 comes from the pears on shelf 5, which asks for no prestige: 1 at
             // level 1 plus 1 for each of the 9 further levels up to 10.
             d.Edit("Game/Shelves/Shelf1.json", "\"RequiredPrestige\": 2", "\"RequiredPrestige\": 1000000000");
         },
         "Game/Shelves/Shelf1.json", "RequiredPrestige",
         "1000000000 can never be reached: the shelves open before it give at most 10"},
        // Shelf 9 holds apples and asks 11: only the pears of shelf 5 come before it, 10 at most.
        {"PrestigeOnlyItsOwnProductGives",
         [](auto& d) { d.Edit("Game/Shelves/Shelf1.json", "\"RequiredPrestige\": 2", "\"RequiredPrestige\": 11"); },
         "Game/Shelves/Shelf1.json", "RequiredPrestige", "11 can never be reached"},
        {"PrestigeBeyondAnInt",
         [](auto& d) {
             // 2000000000 still fits in an int by itself, but at level 10 the pears would give 1 +
             // 9 × 2000000000 = 18000000001, far above the largest 32-bit int.
             d.Edit("Game/Products/A_Pear.json", "\"IncreasePrestige\": 1", "\"IncreasePrestige\": 2000000000");
         },
         "Game/Products/A_Pear.json", "IncreasePrestige", "at the maximum level the store's prestige would pass"},
        {"IconWithoutPicture", [](auto& d) { d.Edit("Game/Products/A_Pear.json", "Icons/Product2", "Icons/Nothing"); },
         "Game/Products/A_Pear.json", "Icon", "no picture Icons/Nothing"},
        {"IconThatIsNoPicture",
         [](auto& d) { std::ofstream(d.Resources() / "Icons/Clerk.png", std::ios::trunc) << "not a picture"; },
         "Game/StockClerks/A.json", "Icon", "no picture Icons/Clerk"},
        {"EmptyName", [](auto& d) { d.Edit("Game/Products/B_Apple.json", "\"Apple\"", "\"\""); },
         "Game/Products/B_Apple.json", "Name", "must not be empty"},
        {"BlankName",
         [](auto& d) { d.Edit("Game/Cashiers/Cashier.json", "\"Name\": \"", "\"Name\": \"  \" , \"X\": \""); },
         "Game/Cashiers/Cashier.json", "Name", "must not be empty"},
        {"FolderNamedLikeARecord",
         [](auto& d) {
             // The file has to go first, because a folder cannot be created where a file of the
             // same name exists. Such a folder must be reported and not passed over, or the
             // product would vanish unnoticed.
             d.Remove("Game/Products/B_Apple.json");
             std::filesystem::create_directory(d.Resources() / "Game/Products/B_Apple.json");
         },
         "Game/Products/B_Apple.json", "", "a folder or other non-file named like a design data file"},
        {"NumberBeyondAnyDouble",
         [](auto& d) { d.Edit("Game/Products/A_Pear.json", "\"SellPrice\": 7.5", "\"SellPrice\": 1e400"); },
         "Game/Products/A_Pear.json", "SellPrice", "the number is too large for any field"},
        {"NestedNumberBeyondAnyDouble",
         [](auto& d) { d.Edit("Game/Products/A_Pear.json", "\"UpgradePrice\": 10", "\"UpgradePrice\": -1e999"); },
         "Game/Products/A_Pear.json", "Upgradable.UpgradePrice", "the number is too large for any field"},
        {"PriceCurveBeyondAnyDouble",
         [](auto& d) { d.Edit("Game/Products/B_Apple.json", "\"MaximumLevel\": 10", "\"MaximumLevel\": 100000"); },
         "Game/Products/B_Apple.json", "Upgradable.MaximumLevel", "the upgrade price passes any number"},
    };
    for (const DesignChange& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each round, so changes do not add up, and the root is restored before the
        // next copy is made.
        ChangedDesign design;
        c.change(design);
        const std::string file = design.File(c.file);
        try {
            DesignData::Load();
            ADD_FAILURE() << "design data that cannot work was accepted";
        } catch (const DesignDataError& error) {
            EXPECT_EQ(error.File(), file);
            EXPECT_EQ(error.Field(), c.field);
            const std::string expectStart =
                file + ": " + (*c.field != '\0' ? std::string("field \"") + c.field + "\": " : "") + c.message;
            EXPECT_EQ(std::string(error.what()).substr(0, expectStart.size()), expectStart)
                << "the message was: " << error.what();
        }
    }
}

TEST(DesignData, FilesThatAreNotJsonAreNoDesignData) {
    ChangedDesign design;
    // None of the three names ends in .json, and their contents would not parse, so reading one of
    // them as design data would make Load throw.
    std::ofstream(design.Resources() / "Game/Products/Notes.txt") << "Pear or apple first? {not json";
    // The hex escape ends before the P, which is no hex digit, so this writes the byte 0x89
    // followed by the letters PNG.
    std::ofstream(design.Resources() / "Game/Products/Sketch.png") << "\x89PNG";
    std::ofstream(design.Resources() / "Game/Shelves/Shelf3.json~") << "{";
    const DesignData data = DesignData::Load();
    // The counts are those of the unchanged valid store, so the extra files neither add a record
    // nor hide one.
    EXPECT_EQ(data.Products.size(), 2u);
    EXPECT_EQ(data.Shelves.size(), 2u);
}

} // namespace
