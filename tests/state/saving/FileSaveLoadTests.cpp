#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Errors.h"
#include "state/saving/FileSaveLoad.h"

namespace {

namespace fs = std::filesystem;
using Zelt::Saving::FileSaveLoad;

using TestSupport::TemporaryFolder;

std::string ReadRaw(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A large text whose every part depends on its seed value, so that a mix of two writes shows.
std::string LargeText(char seed, std::size_t size = 256 * 1024) {
    std::string text(size, seed);
    for (std::size_t i = 0; i < size; i += 64) {
        text[i] = static_cast<char>('A' + (i / 64 + static_cast<std::size_t>(seed)) % 26);
    }
    return text;
}

TEST(FileSaveLoad, LoadOfAMissingFileOrFolderIsNothing) {
    TemporaryFolder folder;
    FileSaveLoad inFolder(folder.Path());
    EXPECT_FALSE(inFolder.Load("saved.data.zelt").has_value());
    EXPECT_FALSE(inFolder.LoadAsync("saved.data.zelt").get().has_value());

    FileSaveLoad inMissingFolder(folder.Path() / "not" / "there");
    EXPECT_FALSE(inMissingFolder.Load("saved.data.zelt").has_value());
    EXPECT_FALSE(fs::exists(folder.Path() / "not")) << "loading must not create the folder";
}

TEST(FileSaveLoad, SaveThenLoadGivesTheExactTextBack) {
    TemporaryFolder folder;
    const fs::path dataFolder = folder.Path() / "nested" / "grocer"; // Save creates it
    FileSaveLoad files(dataFolder);
    const std::string texts[] = {
        "zdpAftWUDTRBNzR571Tm+Nng1crp7iBJBc8xHG6+SZZ3qYq84zFz07mgVZLuseOG83YZ==",
        "Гросер: товары и касса", // multi-byte UTF-8, written without a byte-order mark
        "short",                  // shorter than what it replaces: nothing of the old text may stay
        "",
        LargeText('x', 3 * 65536 + 17), // more than one read buffer
    };
    for (const std::string& text : texts) {
        files.Save(text, "saved.data.zelt");
        EXPECT_EQ(ReadRaw(dataFolder / "saved.data.zelt"), text) << "the file holds other bytes than saved";
        const auto loaded = files.Load("saved.data.zelt");
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->size(), text.size());
        EXPECT_EQ(*loaded, text);
    }
    files.SaveAsync("async text", "saved.data_backup.zelt").get();
    EXPECT_EQ(files.LoadAsync("saved.data_backup.zelt").get(), "async text");
}

TEST(FileSaveLoad, ReplacingFilesLeavesNoTemporaryFilesBehind) {
    TemporaryFolder folder;
    {
        FileSaveLoad files(folder.Path());
        for (int i = 0; i < 10; ++i) {
            files.Save("main " + std::to_string(i), "saved.data.zelt");
            (void)files.SaveAsync("backup " + std::to_string(i), "saved.data_backup.zelt");
        }
        files.WaitForPendingWrites();
        EXPECT_EQ(ReadRaw(folder.Path() / "saved.data_backup.zelt"), "backup 9")
            << "WaitForPendingWrites returned before the last queued write finished";
    }
    EXPECT_EQ(Entries(folder.Path()),
              (std::vector<std::string>{"saved.data.zelt", "saved.data_backup.zelt"}));
}

TEST(FileSaveLoad, ALaterWriteOfTheSamePathAlwaysWins) {
    TemporaryFolder folder;
    FileSaveLoad files(folder.Path());
    const std::string early = LargeText('e');
    const std::string late = LargeText('l');
    for (int round = 0; round < 50; ++round) {
        std::future<void> pending = files.SaveAsync(early, "saved.data.zelt");
        files.Save(late, "saved.data.zelt");
        pending.get();
        ASSERT_EQ(ReadRaw(folder.Path() / "saved.data.zelt"), late)
            << "round " << round << ": the asynchronous write landed after the later synchronous one";

        // Queued writes alone land in the order asked, and a load sees the last one.
        (void)files.SaveAsync(late, "saved.data_backup.zelt");
        (void)files.SaveAsync(early, "saved.data_backup.zelt");
        ASSERT_EQ(files.LoadAsync("saved.data_backup.zelt").get(), early) << "round " << round;
    }
}

TEST(FileSaveLoad, DestructionFinishesQueuedWrites) {
    TemporaryFolder folder;
    {
        FileSaveLoad files(folder.Path());
        for (char c = 'a'; c <= 'e'; ++c) {
            (void)files.SaveAsync(LargeText(c), std::string(1, c) + ".zelt");
        }
    }
    for (char c = 'a'; c <= 'e'; ++c) {
        EXPECT_EQ(ReadRaw(folder.Path() / (std::string(1, c) + ".zelt")), LargeText(c))
            << c << ".zelt was not written before the worker stopped";
    }
}

TEST(FileSaveLoad, AFailingWriteThrowsAndNamesThePath) {
    // Root may write anywhere the permission bits forbid, so these places fail for everyone.
    TemporaryFolder folder;
    std::ofstream(folder.Path() / "a-file") << "in the way";
    fs::create_directories(folder.Path() / "saves" / "saved.data.zelt" / "occupied");

    struct Case {
        fs::path DataFolder;
        const char* Why;
    };
    const Case cases[] = {
        {folder.Path() / "a-file" / "grocer", "the data folder lies under a file"},
        {folder.Path() / "saves", "the target is a folder that is not empty"},
    };
    for (const Case& c : cases) {
        FileSaveLoad files(c.DataFolder);
        try {
            files.Save("data", "saved.data.zelt");
            ADD_FAILURE() << c.Why << ": Save returned as if it had written";
        } catch (const std::system_error& error) {
            EXPECT_NE(std::string(error.what()).find(folder.Path().string()), std::string::npos)
                << c.Why << ": the message does not name the path: " << error.what();
        }
        std::future<void> pending = files.SaveAsync("data", "saved.data.zelt");
        EXPECT_THROW(pending.get(), std::system_error) << c.Why << ": SaveAsync reported success";
    }
    EXPECT_EQ(Entries(folder.Path() / "saves"), std::vector<std::string>{"saved.data.zelt"})
        << "a failed write left its temporary file behind";
}

TEST(FileSaveLoad, RefusesNamesThatAreNotASingleFileName) {
    TemporaryFolder folder;
    FileSaveLoad files(folder.Path());
    for (const char* name : {"", ".", "..", "../escape.zelt", "sub/file.zelt"}) {
        EXPECT_THROW(files.Save("data", name), Engine::ArgumentError) << "name \"" << name << "\"";
        EXPECT_THROW((void)files.Load(name), Engine::ArgumentError) << "name \"" << name << "\"";
    }
    EXPECT_THROW(FileSaveLoad{fs::path()}, Engine::ArgumentError);
    EXPECT_TRUE(Entries(folder.Path()).empty());
}

} // namespace
