/*
 * Gives save tests raw file access, text encrypted under a different pass phrase, and ready-made
 * game records. The file helpers work on bytes, so a test can look at or replace a save without
 * going through the game's own loading. FullRecord builds the same data on each call, which lets a
 * loaded record be compared with a fresh one. Game starts from that record and changes just the
 * identity, the save time and the new-game flags.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "state/data/GameInfoStateData.h"
#include "support/TemporaryFolder.h"

namespace SaveTest {

namespace fs = std::filesystem;
using Game::Core::GameInfoStateData;

using TestSupport::TemporaryFolder;

// Binary mode keeps the bytes as stored. A file that can't be opened reads as an empty string, the
// same as an empty file.
inline std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the old content entirely. The folder must already exist, as the stream doesn't create
// it. The file is closed on return, so it can be read straight away.
inline void WriteRaw(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The names in a folder, sorted.
inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The directory iterator promises no order, so comparing against a fixed list needs the sort.
    std::sort(names.begin(), names.end());
    return names;
}

inline std::int64_t FileTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Engine::DateTime::FromDate(year, month, day, hour, minute, second, Engine::DateTimeKind::Utc)
        .ToFileTimeUtc();
}

// The text in the envelope of the save files, but under another pass phrase: what a build with
// other settings writes.
inline std::string EncryptWithAnotherKey(const std::string& plain) {
    // The span points into the given text without copying it, so the text must outlive the span.
    const auto bytes = [](std::string_view text) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    const std::vector<std::uint8_t> key = Engine::Pbkdf2::HmacSha1(bytes("Nope"), bytes(GROCER_SAVE_SALT), 1000, 16);
    std::vector<std::uint8_t> padded(plain.begin(), plain.end());
    // CBC works on whole 16-byte blocks, so the text is filled up with zeros: 20 bytes become 32,
    // while 16 stay 16 and an empty text stays empty.
    padded.resize((padded.size() + 15) / 16 * 16, 0);
    return Engine::Base64::Encode(Engine::AesCbc::Encrypt(key, bytes(GROCER_SAVE_IV), padded));
}

// A record with every field away from its default, lists with several entries.
inline GameInfoStateData FullRecord() {
    using namespace Game::Core;
    GameInfoStateData data;
    data.IsNew = false;
    // The values are matched by position, so a member added in the middle of the struct shifts
    // those after it. The Cyrillic name brings multi-byte characters into the record.
    data.SystemInfo = {
        1,  false, "0f8fad5b-d9cb-469f-a165-70867728950e", "Гросер №1", FileTime(2026, 3, 4, 5, 6, 7), 987654, true,
        60, 4321};
    data.Settings = {true, 30, true, false, {true, false, true}, false, 7};
    data.TutorialInfo.IsTutorialCompleted = true;
    data.World.Currency.Gems = 250;
    // Too large for a 64-bit integer, so it has to survive as a scaled number.
    data.World.Currency.Money = ScientificNotationData(1.5e20);
    BusinessStateData& business = data.World.Business;
    for (int id = 1; id <= 10; ++id) {
        business.Products.Content.push_back({id, id * 3});
    }
    for (int id = 1; id <= 14; ++id) {
        // Mixes the values by id: shelf 3 gets {3, false, 38.25, 3} and shelf 5 gets {5, true,
        // 63.75, 0}. Multiples of 12.75 are exact in binary, so they compare without rounding.
        business.Shelves.Content.push_back({id, id % 3 != 0, id * 12.75, id % 5});
    }
    for (int id = 1; id <= 4; ++id) {
        ServicePlaceStateData place{id, id != 4, 1000.5 * id, {}, ScientificNotationData(123.456 * id)};
        for (int visitor = 0; visitor < 3; ++visitor) {
            // Each visitor holds two products; at place 2 the lists are {2, 1}, {2, 2} and {2, 3}.
            place.VisitorsInside.Content.push_back({{id, visitor + 1}});
        }
        business.ServicePlaces.Content.push_back(place);
    }
    business.ServicePlaces.Content[0].MoneyStackValue = ScientificNotationData(123.456);
    for (int id = 1; id <= 10; ++id) {
        business.StockClerks.Content.push_back({id, true});
    }
    for (int id = 1; id <= 4; ++id) {
        business.Cashiers.Content.push_back({id, true});
    }
    for (int visitor = 0; visitor < 60; ++visitor) {
        VisitorStateData v;
        // Gives one to three products per visitor, with ids kept within the 1 to 10 listed above.
        // Visitor 59 gets 10, 1 and 2, wrapping past the last id.
        for (int product = 0; product <= visitor % 3; ++product) {
            v.productIds.push_back(1 + (visitor + product) % 10);
        }
        business.Shelves.VisitorsInside.Content.push_back(v);
    }
    data.OfflineEarnings = {0.1f, 3};
    data.Purchases.PurchaseCounterValue = 5;
    data.Purchases.DisabledAds = {true, 12};
    // A ten-minute span around the 05:06:07 time set in SystemInfo.
    data.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData = {true, FileTime(2026, 3, 4, 5, 0, 0),
                                                               FileTime(2026, 3, 4, 5, 10, 0)};
    return data;
}

// A saved game with the given identity and save time (the rest as FullRecord).
inline GameInfoStateData Game(const std::string& guid, std::int64_t dateSaved, bool isNew = false) {
    GameInfoStateData data = FullRecord();
    // The flag is stored both here and in SystemInfo, so both are set to keep the record
    // consistent.
    data.IsNew = isNew;
    data.SystemInfo.IsNew = isNew;
    data.SystemInfo.Guid = guid;
    data.SystemInfo.DateSaved = dateSaved;
    return data;
}

} // namespace SaveTest
