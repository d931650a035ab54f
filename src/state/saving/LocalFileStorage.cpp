/*
 * Loads and saves the game record as a main file and a backup, setting aside files that cannot be
 * used. A load reads both files through _source, passes each text through Decrypt, and hands the
 * results to Choose, which asks SaveFileChoice for the decision and may queue a backup refresh.
 * Save decodes only the backup and gives it, with the caller's data, to SaveFileChoice to learn
 * what to write. Read and Take turn filesystem errors into text, so blocking and queued reads
 * share the same path from Decrypt on. A refresh's outcome waits in _backupRefresh until
 * CollectBackupRefresh takes it and logs a failure.
 */
#include "state/saving/LocalFileStorage.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Game::Core {

namespace fs = std::filesystem;

namespace {

// "yyyyMMddTHHmmssZ" of the current UTC time.
std::string UtcStamp() {
    const Engine::DateTime now = Engine::Clock::Current().UtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

// Joins the pieces of a message. Appending one by one also avoids a false -Wrestrict of g++ 12
// at -O3 on "literal" + std::string.
std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces) {
        text.append(piece);
    }
    return text;
}

// Viewing native() as narrow text needs a platform whose paths are stored as char, as on POSIX
// systems.
std::string Quoted(const fs::path& path) { return Concat({"\"", path.native(), "\""}); }

// Shared by AsideName, which builds names with it, and the constructor, which recognises them; a
// change here leaves temporary files of older aside copies unrecognised.
constexpr std::string_view AsideMark = ".unreadable-";

} // namespace

LocalFileStorage::LocalFileStorage(std::filesystem::path dataFolder)
    : LocalFileStorage(std::move(dataFolder), &SaveFileCodec::Decode) {}

LocalFileStorage::LocalFileStorage(std::filesystem::path dataFolder, Decoder decode)
    : _source(std::move(dataFolder)), _decode(decode) {
    // Aside copies are written through _source.Save as well, so a killed run can leave temporary
    // files for them too. A target therefore counts when it is one of the two save names, or such
    // a name followed directly by the mark, as in "saved.data.zelt.unreadable-" plus a stamp.
    const auto isOurs = [](std::string_view target) {
        for (const std::string_view name : {_fileName, _backupFileName}) {
            if (target == name || (target.starts_with(name) && target.substr(name.size()).starts_with(AsideMark))) {
                return true;
            }
        }
        return false;
    };
    const std::vector<std::string> removed = _source.RemoveStaleTemporaryFiles(isOurs);
    if (!removed.empty()) {
        std::string names;
        for (const std::string& name : removed) {
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Engine::Log::Warning(Concat({"Removed the temporary save files left by a run that ended while writing: ", names,
                                     " in ", Quoted(DataFolder()), "."}));
    }
}

// _source would still finish the write by itself, but its error would vanish with the unread
// future, so the result is collected while all members are alive.
LocalFileStorage::~LocalFileStorage() { CollectBackupRefresh(true); }

GameInfoStateData LocalFileStorage::Load() {
    LoadResult result = LoadDetailed();
    return result.Decision.UseBackup ? std::move(result.Backup.Data) : std::move(result.Main.Data);
}

LoadResult LocalFileStorage::LoadDetailed() {
    // Both reads finish before either text is decoded, as decoding may copy or rename files in the
    // folder.
    const FileText main = Read(_fileName);
    const FileText backup = Read(_backupFileName);
    // C++ leaves the order of these two Decrypt calls open, so neither may depend on the other,
    // and their warnings can come in either order.
    return Choose(Decrypt(_fileName, main), Decrypt(_backupFileName, backup));
}

std::future<GameInfoStateData> LocalFileStorage::LoadAsync() {
    // Both reads take their place in the queue now, so a save asked for after this call cannot
    // change what they see.
    auto main = _source.LoadAsync(std::string(_fileName));
    auto backup = _source.LoadAsync(std::string(_backupFileName));
    // Deferred work runs inside get() or wait() of the returned future; wait_for() does not start
    // it, and dropping the future means no decoding and no refresh.
    return std::async(std::launch::deferred, [this, main = std::move(main), backup = std::move(backup)]() mutable {
        const FileText mainText = Take(main);
        const FileText backupText = Take(backup);
        LoadResult result = Choose(Decrypt(_fileName, mainText), Decrypt(_backupFileName, backupText));
        return result.Decision.UseBackup ? std::move(result.Backup.Data) : std::move(result.Main.Data);
    });
}

SaveBranch LocalFileStorage::Save(const GameInfoStateData& data) {
    // Decrypting before any write also sets an unusable backup aside before the code below can
    // replace it.
    const DecodedSaveFile backup = Decrypt(_backupFileName, Read(_backupFileName));
    // The read above ran after any refresh queued before it, so the refresh is over by now.
    CollectBackupRefresh(false);
    const SaveBranch branch = SaveFileChoice::ForSave(data, backup.Data);
    if (branch == SaveBranch::StoreData) {
        const std::string text = SaveFileCodec::Encode(data);
        // The main file goes first: if this write throws, the backup has not been touched and
        // still holds the earlier game.
        _source.Save(text, _fileName);
        _source.Save(text, _backupFileName);
    } else {
        // Here the caller's data is not written at all; the returned branch is how the caller
        // finds out.
        _source.Save(SaveFileCodec::Encode(backup.Data), _fileName);
    }
    return branch;
}

std::future<void> LocalFileStorage::SaveAsync(const GameInfoStateData& data) {
    // Neither the backup nor SaveFileChoice is consulted here, and a failed write shows up only in
    // the returned future.
    return _source.SaveAsync(SaveFileCodec::Encode(data), std::string(_fileName));
}

void LocalFileStorage::WaitForPendingWrites() {
    _source.WaitForPendingWrites();
    // The queue has drained by now, so this does not block for long; it only reports how the
    // refresh ended.
    CollectBackupRefresh(true);
}

LocalFileStorage::FileText LocalFileStorage::Read(std::string_view name) {
    try {
        // An empty Error marks a read that worked; with a missing file, both Text and Error are
        // empty.
        return {_source.Load(name), {}};
    } catch (const fs::filesystem_error& error) {
        return {std::nullopt, error.code().message()};
    }
}

LocalFileStorage::FileText LocalFileStorage::Take(std::future<std::optional<std::string>>& pending) {
    try {
        // get() uses the future up, so each pending read can be taken only once.
        return {pending.get(), {}};
    } catch (const fs::filesystem_error& error) {
        return {std::nullopt, error.code().message()};
    }
}

DecodedSaveFile LocalFileStorage::Decrypt(std::string_view name, const FileText& file) {
    if (!file.Error.empty()) {
        // There are no bytes to copy here, so the file itself has to be moved rather than kept as
        // a copy.
        DecodedSaveFile decoded = SaveFileCodec::ReadFailed(file.Error);
        MoveAside(name, decoded);
        return decoded;
    }
    // Readable again: should it break once more, that is news worth a line.
    _unusableReported.erase(std::string(name));
    DecodedSaveFile decoded;
    try {
        // A missing file is passed on as an empty optional, leaving the decoder to say what that
        // means.
        decoded = _decode(file.Text, Engine::Clock::Current().UtcNow().ToFileTimeUtc());
    } catch (const std::exception& error) {
        decoded = SaveFileCodec::DecodeFailed(error.what());
    }
    if (decoded.IsUnreadable()) {
        KeepAside(name, *file.Text, decoded);
    }
    return decoded;
}

std::string LocalFileStorage::AsideName(std::string_view name) const {
    const std::string base = Concat({name, AsideMark, UtcStamp()});
    std::string aside = base;
    // Only this object writes into the folder, and the copy or rename that follows is synchronous,
    // so a name found free here is still free when it is used.
    std::error_code ignored;
    for (int counter = 1; fs::symlink_status(DataFolder() / aside, ignored).type() != fs::file_type::not_found;
         ++counter) {
        // Built from base each time, so the names tried run "-1", "-2", not "-1-2".
        aside = Concat({base, "-", std::to_string(counter)});
    }
    return aside;
}

void LocalFileStorage::KeepAside(std::string_view name, const std::string& text, const DecodedSaveFile& decoded) {
    // A failure that is not the file's ("this?") is still worth a look at the file.
    const std::string_view lead = decoded.Status == SaveFileStatus::DecodeFailed ? "this? " : "";
    const std::string aside = AsideName(name);
    try {
        _source.Save(text, aside);
    } catch (const fs::filesystem_error& error) {
        Engine::Log::Warning(
            Concat({lead, "The save file ", Quoted(DataFolder() / name), " cannot be used (", decoded.Detail,
                    ") and could not be kept aside as \"", aside, "\" (", error.code().message(), ")."}));
        return;
    }
    Engine::Log::Warning(Concat({lead, "The save file ", Quoted(DataFolder() / name), " cannot be used (",
                                 decoded.Detail, "); it is kept as \"", aside, "\" beside it."}));
}

void LocalFileStorage::MoveAside(std::string_view name, const DecodedSaveFile& decoded) {
    const fs::path path = DataFolder() / name;
    std::error_code error;
    // symlink_status looks at a link itself, so a link to a folder does not count as a folder and
    // is renamed like a file.
    const fs::file_type type = fs::symlink_status(path, error).type();
    // A folder is no save file, and a write fails on it rather than replace it.
    if (type == fs::file_type::directory || type == fs::file_type::not_found || error) {
        // Every save reads the backup again; a file that stays unusable for the same reason is said
        // once, not at every retry.
        std::string& reported = _unusableReported[std::string(name)];
        // A new entry starts empty, so the first reason is logged. The same reason three times
        // gives one line; a different one gives another.
        if (reported != decoded.Detail) {
            reported = decoded.Detail;
            Engine::Log::Warning(Concat({"The save file ", Quoted(path), " cannot be used (", decoded.Detail,
                                         "); the game goes on without it."}));
        }
        return;
    }
    const std::string aside = AsideName(name);
    try {
        // After this the name is free, so the next read finds no file and the warning below does
        // not repeat.
        _source.Rename(name, aside);
    } catch (const fs::filesystem_error& failure) {
        Engine::Log::Warning(
            Concat({"The save file ", Quoted(path), " cannot be used (", decoded.Detail,
                    ") and could not be moved aside as \"", aside, "\" (", failure.code().message(), ")."}));
        return;
    }
    Engine::Log::Warning(Concat({"The save file ", Quoted(path), " cannot be used (", decoded.Detail,
                                 "); it is moved aside, unchanged, as \"", aside, "\"."}));
}

LoadResult LocalFileStorage::Choose(DecodedSaveFile main, DecodedSaveFile backup) {
    const LoadDecision decision = SaveFileChoice::ForLoad(main.Data, backup.Data);
    if (decision.RefreshBackup) {
        // An earlier refresh ran before this load's reads, so it is over: this only logs its end.
        CollectBackupRefresh(true);
        // Encoding comes before main is moved into the result below; the queued write owns its
        // text and needs nothing from the record.
        _backupRefresh = _source.SaveAsync(SaveFileCodec::Encode(main.Data), std::string(_backupFileName));
    }
    return {decision, std::move(main), std::move(backup)};
}

void LocalFileStorage::CollectBackupRefresh(bool wait) {
    // Not valid means that no refresh was started or its result was already taken, so repeated
    // calls do nothing.
    if (!_backupRefresh.valid()) {
        return;
    }
    // A zero wait only polls; an unfinished refresh stays stored for a later call.
    if (!wait && _backupRefresh.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    try {
        // get() rethrows the write's error. It is caught here because the destructor calls this
        // too, and an exception leaving a destructor ends the program.
        _backupRefresh.get();
    } catch (const fs::filesystem_error& error) {
        Engine::Log::Warning(Concat({"The backup save file ", Quoted(DataFolder() / _backupFileName),
                                     " could not be refreshed (", error.code().message(), ")."}));
    } catch (const std::exception& error) {
        Engine::Log::Warning(Concat({"The backup save file ", Quoted(DataFolder() / _backupFileName),
                                     " could not be refreshed (", error.what(), ")."}));
    }
}

} // namespace Game::Core
