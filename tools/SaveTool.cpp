// grocer-save: looks into the game's save files and makes new ones.
//
//   grocer-save decode FILE        the saved game in FILE as indented JSON, keys in saved order
//   grocer-save encode JSON FILE   a save file made from a JSON text (as decode prints it); a
//                                  text without SystemInfo, World, a GUID or a save date is refused
//   grocer-save check [DIR]        both save files of a data folder (the game's by default): what
//                                  each holds and which one the game would load, and why
//
// Exit codes: 0 done, 1 bad data (a missing, unreadable or damaged file, bad JSON), 2 bad usage.
// Every failure is one line on standard error. check only reads: it never refreshes the backup
// nor keeps a damaged file aside, as loading in the game would.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DataFolder.h"
#include "state/saving/FileSaveLoad.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileChoice.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;

constexpr int ExitData = 1;
constexpr int ExitUsage = 2;
constexpr const char* Usage = "usage: grocer-save decode FILE | encode JSON FILE | check [DIR]";

// The one line a failure prints.
struct Failure {
    int Code;
    std::string Message;
};

Failure DataError(const fs::path& path, const std::string& what) { return {ExitData, path.string() + ": " + what}; }

// The whole file, read as the game reads its saves (a regular file of a bounded size, without
// waiting on a pipe); a missing file or one that cannot be read is a failure.
std::string ReadFile(const fs::path& path) {
    std::optional<std::string> text;
    try {
        text = Zelt::Saving::FileSaveLoad::LoadPath(path);
    } catch (const fs::filesystem_error& error) {
        throw DataError(path, SaveFileCodec::ReadFailed(error.code().message()).Detail);
    }
    if (!text) {
        throw DataError(path, "no such file");
    }
    return std::move(*text);
}

// The decoded game, or the failure that explains why there is none.
GameInfoStateData DecodeOrFail(const fs::path& path, const std::string& text) {
    DecodedSaveFile decoded = SaveFileCodec::Decode(text);
    if (decoded.Status != SaveFileStatus::Decoded) {
        throw DataError(path, decoded.Detail);
    }
    return std::move(decoded.Data);
}

int Decode(const fs::path& file) {
    const GameInfoStateData data = DecodeOrFail(file, ReadFile(file));
    const std::string json = SaveLoadDataConvertor::ToIndentedJson(data) + "\n";
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0) {
        throw Failure{ExitData, "cannot write to standard output"};
    }
    return 0;
}

int Encode(const fs::path& jsonFile, const fs::path& saveFile) {
    const std::string json = ReadFile(jsonFile);
    // The same rules as a save file's text: a record without its game is refused here, naming
    // the part, rather than written as a save the game would take for an empty game.
    const SaveLoadDataConvertor::Parsed data = SaveLoadDataConvertor::Parse(json);
    if (!data.Data) {
        throw DataError(jsonFile, data.Detail);
    }
    if (saveFile.filename().empty()) {
        throw DataError(saveFile, "names a folder, not a file");
    }
    const fs::path folder = saveFile.parent_path().empty() ? fs::path(".") : saveFile.parent_path();
    try {
        Zelt::Saving::FileSaveLoad files(folder);
        files.Save(SaveFileCodec::Encode(*data.Data), saveFile.filename().string());
    } catch (const fs::filesystem_error& error) {
        throw DataError(saveFile, "cannot be written (" + error.code().message() + ")");
    }
    return 0;
}

// ---- check ------------------------------------------------------------------------------------

std::string Shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string PlayTimeText(std::int64_t seconds) {
    std::string text = std::to_string(seconds) + " s";
    if (seconds >= 60) {
        char clock[64];
        std::snprintf(clock, sizeof clock, " (%lldh %02lldm %02llds)", static_cast<long long>(seconds / 3600),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
        text += clock;
    }
    return text;
}

struct CheckedFile {
    std::string Name;
    std::optional<std::string> Text;
    DecodedSaveFile Decoded;
    bool IsFolder = false;
};

// As the game decodes a file at load, against this device's clock.
CheckedFile ReadAndDecode(const fs::path& folder, std::string_view name) {
    CheckedFile file{std::string(name), std::nullopt, {}};
    try {
        Zelt::Saving::FileSaveLoad files(folder);
        file.Text = files.Load(name);
        file.Decoded = SaveFileCodec::Decode(file.Text, Engine::Clock::Current().UtcNow().ToFileTimeUtc());
    } catch (const fs::filesystem_error& error) {
        file.Decoded = SaveFileCodec::ReadFailed(error.code().message());
        std::error_code ignored;
        file.IsFolder = fs::is_directory(fs::symlink_status(folder / name, ignored));
    }
    return file;
}

std::string Describe(const CheckedFile& file) {
    const DecodedSaveFile& d = file.Decoded;
    switch (d.Status) {
    case SaveFileStatus::Missing:
        return "missing";
    case SaveFileStatus::Empty:
        return "empty";
    case SaveFileStatus::ReadFailed:
    case SaveFileStatus::Undecryptable:
    case SaveFileStatus::Unparsable:
    case SaveFileStatus::Incomplete:
    case SaveFileStatus::DatedAhead:
    case SaveFileStatus::DecodeFailed:
        return "unreadable (" + d.Detail + ")";
    case SaveFileStatus::Decoded:
        break;
    }
    const SystemInfoStateData& info = d.Data.SystemInfo;
    std::string text = "game " + (info.Guid.empty() ? std::string("(no GUID)") : info.Guid);
    text += ", saved " + SaveFileCodec::DateText(info.DateSaved);
    text += ", money " + Shortest(d.Data.World.Currency.Money.ToDouble());
    text += ", play time " + PlayTimeText(info.TotalPlayTime);
    if (info.IsNew) {
        text += "; marked new (IsNew), so the game treats it as no saved game";
    }
    return text;
}

std::string Why(LoadBranch branch) {
    switch (branch) {
    case LoadBranch::BackupIsNew:
        return "the backup holds no saved game, so the main file is used and copied to the backup";
    case LoadBranch::MainIsNew:
        return "the main file holds no saved game but the backup does, so the backup is used";
    case LoadBranch::SameGameMainNotOlder:
        return "both files hold the same game and the main file was saved no earlier, so the main file "
               "is used and copied to the backup";
    case LoadBranch::SameGameBackupNewer:
        return "both files hold the same game and the backup was saved later (the last write of the main "
               "file did not happen), so the backup is used";
    case LoadBranch::DifferentGames:
        return "the files hold different games, so the main file is used; the backup stays until the "
               "next save overwrites it";
    }
    return "";
}

int Check(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        throw DataError(folder, "no such folder");
    }
    if (!fs::is_directory(folder, error)) {
        throw DataError(folder, "is not a folder");
    }
    const CheckedFile main = ReadAndDecode(folder, LocalFileStorage::FileName());
    const CheckedFile backup = ReadAndDecode(folder, LocalFileStorage::BackupFileName());
    const LoadDecision decision = SaveFileChoice::ForLoad(main.Decoded.Data, backup.Decoded.Data);
    const CheckedFile& chosen = decision.UseBackup ? backup : main;

    std::string report = "folder: " + folder.string() + "\n";
    report += "main   " + main.Name + ": " + Describe(main) + "\n";
    report += "backup " + backup.Name + ": " + Describe(backup) + "\n";
    if (chosen.Decoded.Data.SystemInfo.IsNew) {
        report += "loads: a new game (neither file holds a saved game)\n";
    } else {
        report += "loads: " + std::string(decision.UseBackup ? "backup" : "main") + " (" + chosen.Name + ")\n";
    }
    report += "branch: " + std::string(ToString(decision.Branch)) + "\n";
    report += "why: " + Why(decision.Branch) + "\n";
    if (decision.RefreshBackup) {
        report += "then: the game writes " + std::string(chosen.Decoded.Data.SystemInfo.IsNew ? "the new game" : "it") +
                  " to " + backup.Name + "\n";
    }
    for (const CheckedFile* file : {&main, &backup}) {
        if (file->Decoded.IsUnreadable()) {
            report += "note: the game would first copy " + file->Name + " aside as " + file->Name +
                      ".unreadable-<UTC time>\n";
        } else if (file->Decoded.Status == SaveFileStatus::ReadFailed && !file->IsFolder) {
            report += "note: the game would first move " + file->Name + " aside as " + file->Name +
                      ".unreadable-<UTC time>\n";
        }
    }
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0) {
        throw Failure{ExitData, "cannot write to standard output"};
    }
    return 0;
}

int Run(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        throw Failure{ExitUsage, Usage};
    }
    const std::string_view command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        std::printf("%s\n\n"
                    "  decode FILE       prints the saved game in FILE as indented JSON, keys in saved order\n"
                    "  encode JSON FILE  writes the save file FILE from a JSON text as decode prints it\n"
                    "  check [DIR]       tells what the save files in DIR (default: the game's data folder)\n"
                    "                    hold and which one the game would load; changes nothing\n\n"
                    "Exit codes: 0 done, 1 bad data, 2 bad usage.\n",
                    Usage);
        return 0;
    }
    if (command == "decode" && args.size() == 2) {
        return Decode(fs::path(args[1]));
    }
    if (command == "encode" && args.size() == 3) {
        return Encode(fs::path(args[1]), fs::path(args[2]));
    }
    if (command == "check" && args.size() <= 2) {
        return Check(args.size() == 2 ? fs::path(args[1]) : Engine::DataFolder::Path());
    }
    if (command == "decode" || command == "encode" || command == "check") {
        throw Failure{ExitUsage, "wrong number of arguments for " + std::string(command) + "; " + Usage};
    }
    throw Failure{ExitUsage, "unknown command \"" + std::string(command) + "\"; " + Usage};
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    try {
        return Run(args);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "grocer-save: %s\n", failure.Message.c_str());
        return failure.Code;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grocer-save: %s\n", error.what());
        return ExitData;
    }
}
