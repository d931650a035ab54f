/*
 * Times the stages of a save and a load, from record to JSON to encrypted text to disk and back
 * again, and counts their allocations. Every benchmark starts from the same record, built by
 * FirstStoreRecord, so the figures can be set against each other. Setup comes before the
 * AllocationReport opens, and all but the last benchmark also run the measured work, or part of
 * it, once at that point. Those that touch the disk create their BenchFolder first, so that it is
 * destroyed last, after the storage object that uses it.
 */
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "AllocationCounter.h"
#include "state/data/GameInfoStateData.h"
#include "state/saving/AesEncryption.h"
#include "state/saving/FileSaveLoad.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;

// The record of a fully built first store: 10 products, 14 shelves, 4 checkouts, 4 cashiers,
// 10 stock clerks and 60 visitors inside carrying 1 to 3 products each.
GameInfoStateData FirstStoreRecord() {
    GameInfoStateData data;
    // The braces fill the structs by position, so a field moved or inserted in one of them shifts
    // the values given here.
    data.SystemInfo = {1,  false, "0f8fad5b-d9cb-469f-a165-70867728950e", "", 134100000000000000, 86400, false,
                       60, 5000};
    data.Settings = {true, 60, true, true, {true, true, true}, true, 1};
    data.TutorialInfo.IsTutorialCompleted = true;
    data.World.Currency = {120, ScientificNotationData(1.5e20)};
    BusinessStateData& business = data.World.Business;
    for (int id = 1; id <= 10; ++id) {
        business.Products.Content.push_back({id, 10 + id});
    }
    for (int id = 1; id <= 14; ++id) {
        // The third value runs from 250.5 to 3500.5, so the JSON has fractions to carry as well as
        // whole numbers.
        business.Shelves.Content.push_back({id, true, 250.0 * id + 0.5, 12});
    }
    // The checkouts start with no visitors, but all four must exist before the visitor loop below,
    // which indexes into them.
    for (int id = 1; id <= 4; ++id) {
        business.ServicePlaces.Content.push_back({id, true, 1000.0 * id, {}, ScientificNotationData(123.456 * id)});
        business.Cashiers.Content.push_back({id, true});
    }
    for (int id = 1; id <= 10; ++id) {
        business.StockClerks.Content.push_back({id, true});
    }
    for (int visitor = 0; visitor < 60; ++visitor) {
        VisitorStateData v;
        // Runs visitor % 3 + 1 times, and the ids wrap around within 1 to 10: visitor 59 carries
        // three products, 10, 1 and 2.
        for (int product = 0; product <= visitor % 3; ++product) {
            v.productIds.push_back(1 + (visitor + product) % 10);
        }
        // Every fourth visitor stands at a checkout, dealt out in turn: visitor 20 gives 20 / 4 %
        // 4 = 1, the second one. Of the 60, 15 end up at checkouts (4, 4, 4 and 3) and 45 among
        // the shelves.
        if (visitor % 4 == 0) {
            business.ServicePlaces.Content[static_cast<std::size_t>(visitor / 4 % 4)].VisitorsInside.Content.push_back(
                v);
        } else {
            business.Shelves.VisitorsInside.Content.push_back(v);
        }
    }
    data.OfflineEarnings = {0.1f, 2};
    data.Purchases = {3, {false, 4}, {{{true, 134100000000000000, 134100006000000000}}}};
    return data;
}

// A folder of its own for one benchmark, removed afterwards.
class BenchFolder {
public:
    // The process id keeps two runs at the same time apart. Within one process the path is the
    // same each time, so only one BenchFolder may be alive at once: the first to be destroyed
    // would delete the other's files.
    BenchFolder() : _path(fs::temp_directory_path() / ("grocer-save-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(_path);
    }
    ~BenchFolder() {
        // With an error code, a failed removal is reported there instead of thrown, since an
        // exception leaving a destructor ends the process.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The loop calls the JSON and encryption steps directly; SaveToJson times the first of them alone,
// so the difference between the two is the cost of encrypting.
void SaveEncode(benchmark::State& state) {
    const GameInfoStateData data = FirstStoreRecord();
    benchmark::DoNotOptimize(SaveFileCodec::Encode(data));
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zelt::Saving::AesEncryption::Encrypt(SaveLoadDataConvertor::ToJson(data)));
    }
    // Measured after the loop, when the timer has stopped, so this extra conversion does not count
    // towards the time.
    state.counters["json bytes"] = static_cast<double>(SaveLoadDataConvertor::ToJson(data).size());
}
BENCHMARK(SaveEncode)->Unit(benchmark::kMicrosecond);

// The JSON halves of the above, without the encryption.
void SaveToJson(benchmark::State& state) {
    const GameInfoStateData data = FirstStoreRecord();
    benchmark::DoNotOptimize(SaveLoadDataConvertor::ToJson(data));
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveLoadDataConvertor::ToJson(data));
    }
}
BENCHMARK(SaveToJson)->Unit(benchmark::kMicrosecond);

// The reverse of SaveToJson: the text is made once up front and only the parsing is timed, with no
// decryption.
void SaveTryParse(benchmark::State& state) {
    const std::string json = SaveLoadDataConvertor::ToJson(FirstStoreRecord());
    benchmark::DoNotOptimize(SaveLoadDataConvertor::TryParse(json));
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveLoadDataConvertor::TryParse(json));
    }
}
BENCHMARK(SaveTryParse)->Unit(benchmark::kMicrosecond);

// What a save costs the main thread: encode once, write the main file, then the backup (each write
// is flushed to the disk and renamed into place).
void SaveEncodeAndWriteBothFiles(benchmark::State& state) {
    BenchFolder folder;
    Zelt::Saving::FileSaveLoad files(folder.Path());
    const GameInfoStateData data = FirstStoreRecord();
    // Puts a main file in place, so even the first timed write of it replaces an existing file.
    files.Save(SaveFileCodec::Encode(data), LocalFileStorage::FileName());
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        const std::string text = SaveFileCodec::Encode(data);
        files.Save(text, LocalFileStorage::FileName());
        files.Save(text, LocalFileStorage::BackupFileName());
    }
}
// Waiting for the disk uses hardly any CPU time, so the wall clock has to decide the result and
// the number of iterations.
BENCHMARK(SaveEncodeAndWriteBothFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through LocalFileStorage::Save, which reads and decodes the backup first.
void LocalFileStorageSave(benchmark::State& state) {
    BenchFolder folder;
    LocalFileStorage storage(folder.Path());
    const GameInfoStateData data = FirstStoreRecord();
    // The timed saves then run against a folder that has already been saved to once.
    storage.Save(data);
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        storage.Save(data);
    }
}
BENCHMARK(LocalFileStorageSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void SaveDecode(benchmark::State& state) {
    const std::string text = SaveFileCodec::Encode(FirstStoreRecord());
    benchmark::DoNotOptimize(SaveFileCodec::Decode(text));
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFileCodec::Decode(text));
    }
    // Length of the encoded text; next to the "json bytes" of SaveEncode it shows how much the
    // encoding adds.
    state.counters["file bytes"] = static_cast<double>(text.size());
}
BENCHMARK(SaveDecode)->Unit(benchmark::kMicrosecond);

// What a load reads and decodes: both files, main first.
void LoadAndDecodeBothFiles(benchmark::State& state) {
    BenchFolder folder;
    Zelt::Saving::FileSaveLoad files(folder.Path());
    const std::string text = SaveFileCodec::Encode(FirstStoreRecord());
    // Both files hold the same text, so the two decodes in the loop have equal work.
    files.Save(text, LocalFileStorage::FileName());
    files.Save(text, LocalFileStorage::BackupFileName());
    Bench::AllocationReport allocations(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFileCodec::Decode(files.Load(LocalFileStorage::FileName())));
        benchmark::DoNotOptimize(SaveFileCodec::Decode(files.Load(LocalFileStorage::BackupFileName())));
    }
}
BENCHMARK(LoadAndDecodeBothFiles)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
