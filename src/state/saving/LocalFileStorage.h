#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "state/StartingSavedData.h"
#include "state/data/GameInfoStateData.h"
#include "state/saving/FileSaveLoad.h"
#include "state/saving/SaveFileChoice.h"
#include "state/saving/SaveFileCodec.h"

namespace Game::Core {

// What a load found and chose.
struct LoadResult {
    LoadDecision Decision;
    DecodedSaveFile Main;
    DecodedSaveFile Backup;

    // The record the game goes on with.
    const GameInfoStateData& Data() const { return Decision.UseBackup ? Backup.Data : Main.Data; }
};

// The game's saved state on the device: a main file and a backup copy in the data folder, each
// one line of encrypted JSON (SaveFileCodec). Which of the two is used, and which is written, is
// decided by SaveFileChoice.
//
// Files are never lost silently. A file that exists but does not make a game (it does not decrypt
// or parse, lacks the parts of a game, or is dated more than a day after the device's clock) is
// first copied aside, byte for byte, as "<name>.unreadable-<UTC yyyyMMddTHHmmssZ>" (with "-1",
// "-2", ... added when that name is taken) and a warning names it; only then can anything
// overwrite it. A file that cannot be read at all (no permission, not a regular file, too large)
// cannot be copied, so it is renamed aside to that name instead, unless it is a folder, which no
// write can replace anyway. Such a file is then taken as no game. The game always starts.
//
// Temporary files that a killed run left behind are removed when the storage is made.
//
// Ordering: every read and write, including the backup refresh that Load starts without waiting,
// goes through the one FileSaveLoad this object owns, whose single worker runs them in call order.
// A later Save therefore reads the backup only after the refresh has finished and writes it after
// that, so the two writes never interleave; the atomic writes mean a reader sees one whole text.
// Use from one thread (the main thread).
class LocalFileStorage {
public:
    // Decodes one file's text, given the device's clock as a file time.
    using Decoder = DecodedSaveFile (*)(std::optional<std::string_view> fileText, std::int64_t deviceNow);

    explicit LocalFileStorage(std::filesystem::path dataFolder);
    // For tests of the failure handling: decodes with the given function.
    LocalFileStorage(std::filesystem::path dataFolder, Decoder decode);
    // Waits for the backup refresh, if one is still running, and logs its failure.
    ~LocalFileStorage();
    LocalFileStorage(const LocalFileStorage&) = delete;
    LocalFileStorage& operator=(const LocalFileStorage&) = delete;
    LocalFileStorage(LocalFileStorage&&) = delete;
    LocalFileStorage& operator=(LocalFileStorage&&) = delete;

    static constexpr std::string_view FileName() { return _fileName; }
    static constexpr std::string_view BackupFileName() { return _backupFileName; }
    const std::filesystem::path& DataFolder() const { return _source.PathApplication(); }

    // Reads and decodes both files, chooses, and starts the backup refresh when the choice asks
    // for one (asynchronously: it is not waited for).
    GameInfoStateData Load();
    // The same, telling what was found and which way the choice went.
    LoadResult LoadDetailed();

    // Reads the backup, then either writes the data to the main file and then to the backup, or
    // puts the backup's game back into the main file, and says which. Waits for the writes; a
    // failing write throws std::filesystem::filesystem_error.
    SaveBranch Save(const GameInfoStateData& data);

    // The files are read in the background from now on; the decoding, the choice and the backup
    // refresh happen in the thread that first waits for the result, which must happen while this
    // object lives.
    [[nodiscard]] std::future<GameInfoStateData> LoadAsync();
    // Writes the data to the main file only, in the background. The text is made before this
    // returns, so the data may change afterwards.
    [[nodiscard]] std::future<void> SaveAsync(const GameInfoStateData& data);

    // Returns once every read and write asked for so far, the backup refresh included, is done.
    void WaitForPendingWrites();

private:
    static constexpr std::string_view _fileName = "saved.data.zelt";
    static constexpr std::string_view _backupFileName = "saved.data_backup.zelt";

    // A file as read: its text, nothing when missing, or the reason it could not be read.
    struct FileText {
        std::optional<std::string> Text;
        std::string Error;
    };

    FileText Read(std::string_view name);
    static FileText Take(std::future<std::optional<std::string>>& pending);
    // Decodes, logs what went wrong, and keeps an unreadable file aside.
    DecodedSaveFile Decrypt(std::string_view name, const FileText& file);
    void KeepAside(std::string_view name, const std::string& text, const DecodedSaveFile& decoded);
    void MoveAside(std::string_view name, const DecodedSaveFile& decoded);
    // A free name for a file kept aside.
    std::string AsideName(std::string_view name) const;
    LoadResult Choose(DecodedSaveFile main, DecodedSaveFile backup);
    // Logs the failure of the last backup refresh once it has finished.
    void CollectBackupRefresh(bool wait);

    Zelt::Saving::FileSaveLoad _source;
    Decoder _decode;
    std::future<void> _backupRefresh;
    // The last reason logged for each file that could be neither read nor moved aside.
    std::map<std::string, std::string, std::less<>> _unusableReported;
};

} // namespace Game::Core
