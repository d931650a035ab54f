#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/core/Errors.h"
#include "state/saving/FileSaveLoad.h"
#include "support/TemporaryFolder.h"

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

// A file of the given size that takes no room on the disk.
void WriteSparse(const fs::path& path, std::size_t size) {
    std::ofstream(path).close();
    fs::resize_file(path, size);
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
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"saved.data.zelt", "saved.data_backup.zelt"}));
}

TEST(FileSaveLoad, ALaterWriteOfTheSamePathAlwaysWins) {
    TemporaryFolder folder;
    FileSaveLoad files(folder.Path());
    const std::string early = LargeText('e');
    const std::string late = LargeText('l');

    // The worker waits until both writes are queued, so an asynchronous write that has not even
    // started when the synchronous one is asked for must still land first. If Save bypassed the
    // queue, it would return at once and the release would let the early text land last.
    files.HoldWorkerUntilQueued(2);
    std::future<void> pending = files.SaveAsync(early, "saved.data.zelt");
    files.Save(late, "saved.data.zelt");
    files.ReleaseWorker();
    pending.get();
    EXPECT_EQ(ReadRaw(folder.Path() / "saved.data.zelt"), late)
        << "the asynchronous write landed after the later synchronous one";

    // Queued writes alone land in the order asked, and a load sees the last one, even when all
    // three wait side by side before the worker takes the first.
    files.HoldWorkerUntilQueued(3);
    (void)files.SaveAsync(late, "saved.data_backup.zelt");
    (void)files.SaveAsync(early, "saved.data_backup.zelt");
    std::future<std::optional<std::string>> loaded = files.LoadAsync("saved.data_backup.zelt");
    EXPECT_EQ(loaded.get(), early);
}

TEST(FileSaveLoad, ReadsOnlyRegularFilesOfASaveFileSizeAndNeverWaits) {
    TemporaryFolder folder;
    FileSaveLoad files(folder.Path());
    const fs::path at = folder.Path() / "saved.data.zelt";
    struct Case {
        const char* Name;
        std::function<void()> Make;
        std::optional<FileSaveLoad::ReadError> Error; // nothing: the file is read
    };
    const Case cases[] = {
        // Opening a pipe with no writer for reading waits for one, forever.
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, FileSaveLoad::ReadError::NotARegularFile},
        // Reading it never ends, until the memory runs out.
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", at); },
         FileSaveLoad::ReadError::NotARegularFile},
        {"a folder", [&] { fs::create_directory(at); }, FileSaveLoad::ReadError::NotARegularFile},
        {"one byte too large", [&] { WriteSparse(at, FileSaveLoad::MaxFileSize + 1); },
         FileSaveLoad::ReadError::TooLarge},
        {"exactly the largest size", [&] { WriteSparse(at, FileSaveLoad::MaxFileSize); }, std::nullopt},
        {"a link to a regular file",
         [&] {
             std::ofstream(folder.Path() / "elsewhere") << "text";
             fs::create_symlink(folder.Path() / "elsewhere", at);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(at);
        c.Make();
        for (const bool async : {false, true}) {
            try {
                const std::optional<std::string> text =
                    async ? files.LoadAsync("saved.data.zelt").get() : files.Load("saved.data.zelt");
                EXPECT_FALSE(c.Error.has_value()) << "read as if it were a save file";
                EXPECT_TRUE(text.has_value());
            } catch (const fs::filesystem_error& error) {
                ASSERT_TRUE(c.Error.has_value()) << "a regular file was refused: " << error.what();
                EXPECT_EQ(error.code(), std::error_code(static_cast<int>(*c.Error), FileSaveLoad::ReadErrorCategory()))
                    << error.code().message();
                EXPECT_EQ(error.path1(), at);
            }
        }
        EXPECT_EQ(FileSaveLoad::LoadPath(folder.Path() / "elsewhere-missing"), std::nullopt);
        if (c.Error) {
            EXPECT_THROW((void)FileSaveLoad::LoadPath(at), fs::filesystem_error) << "the tools' read differs";
        }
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
