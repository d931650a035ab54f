// Runs the built grocer-save tool as a player or a developer would, and checks what it says.
#ifdef GROCER_SAVE_TOOL

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "state/saving/AesEncryption.h"
#include "state/saving/FileSaveLoad.h"
#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "state/saving/SaveLoadDataConvertor.h"
#include "support/state/saving/SaveTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Game::Core;
using SaveTest::FileTime;
using SaveTest::ReadRaw;
using SaveTest::TemporaryFolder;
using SaveTest::WriteRaw;

// The two file names the game uses in its data folder, turned into strings so that they can be
// joined to folder paths and to expected output.
const std::string Main(LocalFileStorage::FileName());
const std::string Backup(LocalFileStorage::BackupFileName());

// Makes one shell word of any text. Nothing is special inside single quotes except the quote
// itself, so that one closes the quoting, adds an escaped quote and opens it again: a'b becomes
// 'a'\''b'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The whole outcome of one run. Both streams are read in full after the process has ended, so a
// test can compare them exactly.
struct ToolRun {
    int ExitCode = -1; // -1: it did not exit normally (a crash)
    std::string Out;
    std::string Err;
};

// GoogleTest builds a new fixture object for each test, so no files pass from one test to another.
// Captured output goes to a folder of its own and can't turn up among the files a test hands to
// the tool.
class SaveToolTest : public ::testing::Test {
protected:
    // Runs the tool with the given (already quoted) arguments, and environment assignments before it.
    ToolRun Run(const std::string& arguments, const std::string& environment = "") {
        // The same two capture files serve every run of a test. The shell's > empties them first,
        // and their text is copied into the result before the next run can overwrite it.
        const fs::path out = _output / "stdout";
        const fs::path err = _output / "stderr";
        // Assignments placed before the program name hold for this one command only, so the test
        // process keeps its own environment. Input comes from /dev/null, so a tool that tried to
        // read it would meet the end at once instead of hanging the test.
        const std::string command = environment + " " + Quote(GROCER_SAVE_TOOL) + " " + arguments + " >" +
                                    Quote(out.string()) + " 2>" + Quote(err.string()) + " </dev/null";
        const int status = std::system(command.c_str());
        ToolRun run;
        // std::system returns a wait status, not an exit code, and -1 when no child could be
        // started. WEXITSTATUS has a meaning only after WIFEXITED has said yes, hence the order of
        // the tests.
        run.ExitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = ReadRaw(out);
        run.Err = ReadRaw(err);
        return run;
    }

    // The failure must be a single line naming the tool.
    static void ExpectOneLine(const ToolRun& run, const std::string& what) {
        EXPECT_TRUE(run.Out.empty()) << what << ": nothing on standard output, not " << run.Out;
        // A fatal assertion leaves only this helper, not the test that called it. It also guards
        // the last check below, where the size less one would wrap round for an empty string.
        ASSERT_FALSE(run.Err.empty()) << what << ": a failure must say something";
        // Searching backwards from position 0 can match at position 0 only, so this is a test for
        // the prefix.
        EXPECT_EQ(run.Err.rfind("grocer-save: ", 0), 0u) << what << ": " << run.Err;
        // The first newline must also be the last character. A second line fails this, and so does
        // a message with no newline at its end.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << what << ": one line, not " << run.Err;
    }

    // Maps each entry's name to its contents, so comparing two snapshots shows files added,
    // removed or changed. An entry that isn't a regular file gets a fixed mark and isn't opened or
    // entered. Times and permissions aren't covered.
    std::map<std::string, std::string> Snapshot(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const std::string& name : SaveTest::Entries(folder)) {
            files[name] = fs::is_regular_file(folder / name) ? ReadRaw(folder / name) : "<folder>";
        }
        return files;
    }

    TemporaryFolder _output;
    TemporaryFolder _files;
};

TEST_F(SaveToolTest, BadUsageExitsWith2AndOneLine) {
    // The cases hold plain words that the shell may split, so they go in unquoted; the empty one
    // runs the tool with no command at all. The names a and b stand for no real files: exit code 2
    // rather than 1 shows that the argument count is judged before any file is.
    const char* cases[] = {"", "frobnicate", "decode", "decode a b", "encode only-one", "encode a b c", "check a b"};
    for (const char* arguments : cases) {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.ExitCode, 2) << "for \"" << arguments << "\"";
        ExpectOneLine(run, arguments);
        EXPECT_NE(run.Err.find("usage: grocer-save"), std::string::npos) << run.Err;
    }
}

// Each file is broken at a different stage of reading: Base64, whole cipher blocks, the key, the
// JSON syntax, then the types inside the JSON. All of them must end in the same exit code and the
// same form of message.
TEST_F(SaveToolTest, BadDataExitsWith1AndOneLineNamingTheFile) {
    const std::string good = SaveFileCodec::Encode(SaveTest::FullRecord());
    WriteRaw(_files / "bad-base64.zelt", "%%% not base64 %%%");
    // The last eight Base64 characters carry four to six bytes, depending on the padding. That is
    // less than one 16-byte AES block, so what remains can't be a whole number of blocks.
    WriteRaw(_files / "cut.zelt", good.substr(0, good.size() - 8));
    // 64 Base64 characters are 48 bytes, or three AES blocks of 16. The length alone therefore
    // can't give this file away.
    WriteRaw(_files / "cut-at-a-block.zelt", good.substr(0, 64)); // whole blocks, but not a whole game
    // The record inside is complete and valid, so the key is the only thing that can make this
    // file fail.
    WriteRaw(_files / "wrong-key.zelt",
             SaveTest::EncryptWithAnotherKey(SaveLoadDataConvertor::ToJson(SaveTest::FullRecord())));
    // Encrypted with the right key, so decryption succeeds and the failure has to come from the
    // unfinished JSON.
    WriteRaw(_files / "bad-json.zelt", Zelt::Saving::AesEncryption::Encrypt("{\"IsNew\":"));
    WriteRaw(_files / "bad.json", "{\"IsNew\": false,, }");
    // The syntax is valid here and in the array below. What must be refused is the shape: text
    // where a number belongs, and a list where an object belongs.
    WriteRaw(_files / "wrong-type.json", R"({"World":{"Currency":{"Gems":"many"}}})");
    WriteRaw(_files / "array.json", "[1, 2]");
    fs::create_directory(_files / "a-folder");
    struct Case {
        std::string Arguments;
        std::string Names; // what the message must name
    };
    // Gives the full path as text. The same text is used for the argument and for the name
    // expected in the message, so the tool has to repeat the path as it was given.
    const auto path = [&](const char* name) { return (_files / name).string(); };
    const Case cases[] = {
        {"decode " + Quote(path("missing.zelt")), path("missing.zelt")},
        {"decode " + Quote(path("bad-base64.zelt")), path("bad-base64.zelt")},
        {"decode " + Quote(path("cut.zelt")), path("cut.zelt")},
        {"decode " + Quote(path("cut-at-a-block.zelt")), path("cut-at-a-block.zelt")},
        {"decode " + Quote(path("wrong-key.zelt")), path("wrong-key.zelt")},
        {"decode " + Quote(path("bad-json.zelt")), path("bad-json.zelt")},
        {"decode " + Quote(path("a-folder")), path("a-folder")},
        {"encode " + Quote(path("missing.json")) + " " + Quote(path("out.zelt")), path("missing.json")},
        {"encode " + Quote(path("bad.json")) + " " + Quote(path("out.zelt")), path("bad.json")},
        {"encode " + Quote(path("wrong-type.json")) + " " + Quote(path("out.zelt")), path("wrong-type.json")},
        {"encode " + Quote(path("array.json")) + " " + Quote(path("out.zelt")), path("array.json")},
        {"check " + Quote(path("no-such-folder")), path("no-such-folder")},
    };
    for (const Case& c : cases) {
        const ToolRun run = Run(c.Arguments);
        EXPECT_EQ(run.ExitCode, 1) << "for " << c.Arguments << ": " << run.Err;
        ExpectOneLine(run, c.Arguments);
        EXPECT_NE(run.Err.find(c.Names), std::string::npos) << "the message must name " << c.Names << ": " << run.Err;
    }
    // All the encode cases aim at this one output path, so a single look after the loop covers
    // them all.
    EXPECT_FALSE(fs::exists(_files / "out.zelt")) << "a failed encode must not write a file";
}

TEST_F(SaveToolTest, EncodeThenDecodeGivesTheRecordBack) {
    const GameInfoStateData record = SaveTest::FullRecord();
    // The tool ends its output with a newline. The same string serves as the input of encode and
    // as the expected output of decode, which closes the round trip.
    const std::string indented = SaveLoadDataConvertor::ToIndentedJson(record) + "\n";
    WriteRaw(_files / "game.json", indented);

    const ToolRun encode =
        Run("encode " + Quote((_files / "game.json").string()) + " " + Quote((_files / "saved.data.zelt").string()));
    ASSERT_EQ(encode.ExitCode, 0) << encode.Err;
    // A byte for byte comparison, which relies on encoding the same record twice giving the same
    // text.
    EXPECT_EQ(ReadRaw(_files / "saved.data.zelt"), SaveFileCodec::Encode(record))
        << "the tool must write exactly what the game writes";

    WriteRaw(_files / "edited.zelt", ReadRaw(_files / "saved.data.zelt") + "\n"); // as an editor leaves it
    for (const char* name : {"saved.data.zelt", "edited.zelt"}) {
        const ToolRun decode = Run("decode " + Quote((_files / name).string()));
        ASSERT_EQ(decode.ExitCode, 0) << name << ": " << decode.Err;
        EXPECT_EQ(decode.Out, indented) << name << ": decode must print the record as indented JSON";
    }
}

TEST_F(SaveToolTest, CheckTellsWhichFileTheGameWouldLoadAndWhyWithoutTouchingTheFiles) {
    // Two saving times, the second the later one. The cases put them in either file to show that
    // the date decides between two saves of the same game.
    const std::int64_t t1 = FileTime(2025, 12, 1, 8, 30, 0);
    const std::int64_t t2 = FileTime(2025, 12, 2);
    const std::string gameA1 = SaveFileCodec::Encode(SaveTest::Game("aaaa", t1));
    const std::string gameA2 = SaveFileCodec::Encode(SaveTest::Game("aaaa", t2));
    const std::string gameB2 = SaveFileCodec::Encode(SaveTest::Game("bbbb", t2));
    const std::string garbage = "garbage";
    struct Case {
        const char* Name;
        // No value means that the file isn't created at all, which differs from a file that exists
        // but holds garbage.
        std::optional<std::string> MainText;
        std::optional<std::string> BackupText;
        std::string Branch;
        std::string Loads;
        std::vector<std::string> Mentions;
    };
    // The branch alone doesn't tell what is loaded: BackupIsNew goes with a new game when both
    // files are missing, and with main when only the backup is. An unreadable main file takes the
    // same branch as a deleted one. The play time splits as 274 x 3600 + 20 x 60 + 54 = 987654
    // seconds.
    const Case cases[] = {
        {"no files",
         std::nullopt,
         std::nullopt,
         "BackupIsNew",
         "a new game",
         {"main   saved.data.zelt: missing", "backup saved.data_backup.zelt: missing"}},
        {"main only",
         gameA1,
         std::nullopt,
         "BackupIsNew",
         "main",
         {"game aaaa, saved 2025-12-01 08:30:00 UTC, money 1.5e+20, play time 987654 s (274h 20m 54s)"}},
        {"main deleted", std::nullopt, gameA1, "MainIsNew", "backup", {"main   saved.data.zelt: missing"}},
        {"same game, main newer", gameA2, gameA1, "SameGameMainNotOlder", "main", {"saved 2025-12-02 00:00:00 UTC"}},
        {"same game, backup newer", gameA1, gameA2, "SameGameBackupNewer", "backup", {}},
        {"different games", gameA1, gameB2, "DifferentGames", "main", {"game bbbb"}},
        {"main unreadable",
         garbage,
         gameA1,
         "MainIsNew",
         "backup",
         {"main   saved.data.zelt: unreadable", "would first copy saved.data.zelt aside"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, since a file left by the case before would change which
        // branch is taken.
        TemporaryFolder folder;
        if (c.MainText) {
            WriteRaw(folder / Main, *c.MainText);
        }
        if (c.BackupText) {
            WriteRaw(folder / Backup, *c.BackupText);
        }
        const std::map<std::string, std::string> before = Snapshot(folder.Path());

        const ToolRun run = Run("check " + Quote(folder.Path().string()));
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        // The newlines on both sides make this match the whole line. The next check has none at
        // its end, so more text may follow there.
        EXPECT_NE(run.Out.find("\nbranch: " + c.Branch + "\n"), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find("\nloads: " + c.Loads), std::string::npos) << run.Out;
        EXPECT_NE(run.Out.find("\nwhy: "), std::string::npos) << "the reason must be given: " << run.Out;
        for (const std::string& mention : c.Mentions) {
            EXPECT_NE(run.Out.find(mention), std::string::npos) << "missing \"" << mention << "\" in " << run.Out;
        }
        // This matters most for the unreadable main file: the tool says what the game would copy
        // aside but must not do it itself.
        EXPECT_EQ(Snapshot(folder.Path()), before) << "check must change nothing in the folder";
    }
}

TEST_F(SaveToolTest, CheckLooksInTheGamesDataFolderByDefault) {
    WriteRaw(_files / Main, SaveFileCodec::Encode(SaveTest::Game("from-the-data-folder", FileTime(2025, 1, 1))));
    // With no folder argument the tool has to take the folder from the environment variable, which
    // is set for this run only.
    const ToolRun run = Run("check", "GROCER_DATA_HOME=" + Quote(_files.Path().string()));
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Out.find("folder: " + _files.Path().string() + "\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("game from-the-data-folder"), std::string::npos) << run.Out;
}

TEST_F(SaveToolTest, EncodeRefusesARecordWithoutItsGameAndNamesWhatIsMissing) {
    struct Case {
        const char* Json;
        const char* Names;
    };
    // Each record is valid JSON and lacks one thing, apart from the first, which lacks everything
    // and must be reported by its first missing part. An empty Guid counts as a missing one.
    const Case cases[] = {
        {R"({"bad":1})", "SystemInfo is missing"},
        {R"({"SystemInfo":{"DateSaved":5},"World":{}})", "SystemInfo.Guid is missing or empty"},
        {R"({"SystemInfo":{"Guid":"","DateSaved":5},"World":{}})", "SystemInfo.Guid is missing or empty"},
        {R"({"SystemInfo":{"Guid":"g"},"World":{}})", "SystemInfo.DateSaved is missing"},
        {R"({"SystemInfo":{"Guid":"g","DateSaved":5}})", "World is missing"},
    };
    for (const Case& c : cases) {
        WriteRaw(_files / "game.json", c.Json);
        const ToolRun run =
            Run("encode " + Quote((_files / "game.json").string()) + " " + Quote((_files / "out.zelt").string()));
        EXPECT_EQ(run.ExitCode, 1) << c.Json;
        ExpectOneLine(run, c.Json);
        EXPECT_NE(run.Err.find(c.Names), std::string::npos) << c.Json << ": " << run.Err;
        EXPECT_FALSE(fs::exists(_files / "out.zelt")) << c.Json << ": a save was written";
    }
}

// The reason the game logs when it sets a file aside is the one check and decode print.
TEST_F(SaveToolTest, TheGameAndTheToolGiveOneReasonForOneUnreadableFile) {
    // Taken from the engine's current clock, so that the save dated a year ahead is ahead of the
    // real run of the tool.
    const std::int64_t now = Engine::Clock::Current().UtcNow().ToFileTimeUtc();
    const std::string good = SaveFileCodec::Encode(SaveTest::FullRecord());
    struct Case {
        const char* Name;
        // Puts something at the given path. It is a function and not a text because some cases
        // need a pipe, a link or a resized file.
        std::function<void(const fs::path&)> Make;
        const char* Says;
        bool Decodable; // decode reads the file as it is, without this device's clock
    };
    // The pipe and the link have to be refused by their file type: opening a pipe with no writer
    // can block for ever, and /dev/zero never comes to an end.
    const Case cases[] = {
        {"not Base64", [](const fs::path& at) { WriteRaw(at, "%%% not a save %%%"); }, "not one line of Base64", false},
        {"cut short", [&](const fs::path& at) { WriteRaw(at, good.substr(0, good.size() - 8)); }, "cut short?", false},
        {"another key",
         [](const fs::path& at) {
             WriteRaw(at, SaveTest::EncryptWithAnotherKey(SaveLoadDataConvertor::ToJson(SaveTest::FullRecord())));
         },
         "this build's key", false},
        {"a record without its game",
         [](const fs::path& at) { WriteRaw(at, Zelt::Saving::AesEncryption::Encrypt(R"({"IsNew":true})")); },
         "SystemInfo is missing", false},
        {"dated a year ahead",
         [&](const fs::path& at) {
             // File times count steps of 100 nanoseconds, so one day is 86,400 x 10,000,000 =
             // 864,000,000,000 of them.
             WriteRaw(at, SaveFileCodec::Encode(SaveTest::Game("g", now + 365 * 864'000'000'000LL)));
         },
         "more than a day after this device's clock", true},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "not a regular file", false},
        {"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
         "not a regular file", false},
        {"too large",
         [](const fs::path& at) {
             WriteRaw(at, "x");
             // Resizing needs an existing file, hence the single character written first. One byte
             // over the limit is the smallest size that must be refused.
             fs::resize_file(at, Zelt::Saving::FileSaveLoad::MaxFileSize + 1);
         },
         "larger than 16 MB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TemporaryFolder folder;
        c.Make(folder / Main);

        // The tool runs before the game loads the folder, because loading may set the file aside
        // and leave nothing for check and decode to read.
        const ToolRun check = Run("check " + Quote(folder.Path().string()));
        ASSERT_EQ(check.ExitCode, 0) << check.Err;
        const std::string marker = "main   " + Main + ": unreadable (";
        const std::size_t from = check.Out.find(marker);
        ASSERT_NE(from, std::string::npos) << check.Out;
        const std::size_t start = from + marker.size();
        // Cuts out the text between the opening bracket and the bracket that ends the line.
        // Searching for the bracket together with the newline keeps a bracket inside the reason
        // from ending it early.
        const std::string reason = check.Out.substr(start, check.Out.find(")\n", start) - start);
        EXPECT_NE(reason.find(c.Says), std::string::npos) << reason;

        const ToolRun decode = Run("decode " + Quote((folder / Main).string()));
        // A date in the future is the only fault here that lies outside the file's own contents,
        // so decode accepts that file while check does not.
        if (c.Decodable) {
            EXPECT_EQ(decode.ExitCode, 0) << decode.Err;
        } else {
            EXPECT_EQ(decode.ExitCode, 1);
            ExpectOneLine(decode, c.Name);
            EXPECT_NE(decode.Err.find((folder / Main).string() + ": " + reason + "\n"), std::string::npos)
                << "decode gives another reason: " << decode.Err;
        }

        // The capture has to exist before the load, or the warning would be missed.
        Engine::LogCapture log;
        LocalFileStorage storage(folder.Path());
        (void)storage.Load();
        // Lets the storage finish its pending writes before the log is judged and the temporary
        // folder goes away.
        storage.WaitForPendingWrites();
        ASSERT_FALSE(log.Warnings().empty());
        EXPECT_NE(log.Warnings()[0].find("cannot be used (" + reason + ")"), std::string::npos)
            << "the game gives another reason: " << log.Warnings()[0];
    }
}

} // namespace

#endif // GROCER_SAVE_TOOL
