// The programs as a player or a script starts them: their command lines, and the headless game's
// quit save and exit status.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "state/saving/LocalFileStorage.h"
#include "state/saving/SaveFileCodec.h"
#include "support/TemporaryFolder.h"
#include "support/state/saving/SaveTestSupport.h"

#ifdef GROCER_PROGRAMS_DIR

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 when the command could not be started at all.
    int ExitCode = -1;
    std::string Output; // standard output and standard error together
};

// Wraps text in single quotes so the shell passes it on as one unchanged argument. A quote inside
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. Empty text
// becomes '', so the cases with an empty folder name really hand over an empty argument.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

Outcome RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = Quoted((fs::path(GROCER_PROGRAMS_DIR) / program).string());
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    // Joining both streams lets one pipe catch messages from either. With input from /dev/null, a
    // program that reads standard input meets its end at once instead of waiting on the terminal.
    command += " 2>&1 </dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    char buffer[4096];
    std::size_t read = 0;
    // Reads until the program closes its output and only then collects the status. Closing the
    // pipe earlier could end a program that is still writing, and lose the rest of its text.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        outcome.Output.append(buffer, read);
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code, so it has to be unpacked. Death by a signal is
    // reported the way shells do it, as 128 plus the signal number: signal 11 gives 139.
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

struct CommandLineCase {
    // File name inside GROCER_PROGRAMS_DIR.
    const char* Program;
    std::vector<std::string> Arguments;
    int ExitCode;
    const char* Expected; // a piece of the output
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// Help must exit with 0 and a refused command line with 2. The text is checked as well, so that a
// refusal for some other reason does not pass for the expected one.
TEST_P(CommandLine, RefusesWhatItCannotTakeAndHelpsWhenAsked) {
    // The numbers sit on edges: 2147483648 is one more than a signed 32-bit integer holds, and
    // 9223372036854775808 one more than a signed 64-bit one. 0x10 and 12abc begin with valid
    // digits, so a parser that stops at the first bad character would take them as 0 and 12.
    const CommandLineCase& c = GetParam();
    const Outcome outcome = RunProgram(c.Program, c.Arguments);
    EXPECT_EQ(outcome.ExitCode, c.ExitCode) << outcome.Output;
    EXPECT_NE(outcome.Output.find(c.Expected), std::string::npos) << "expected \"" << c.Expected << "\" in:\n"
                                                                  << outcome.Output;
}

// Every case stops before a window or a frame loop would start.
INSTANTIATE_TEST_SUITE_P(
    Programs, CommandLine,
    testing::Values(
        CommandLineCase{"grocer", {"--help"}, 0, "--seconds"},
        CommandLineCase{"grocer", {"--seconds", "inf"}, 2, "--seconds: needs a number from 0 to"},
        CommandLineCase{"grocer", {"--seconds", "nan"}, 2, "--seconds: needs a number"},
        CommandLineCase{"grocer", {"--seconds", "0x10"}, 2, "not '0x10'"},
        CommandLineCase{"grocer", {"--seconds", " 5"}, 2, "not ' 5'"},
        CommandLineCase{"grocer", {"--seconds", "-1"}, 2, "--seconds: needs a number"},
        CommandLineCase{"grocer", {"--seconds", "1e300"}, 2, "--seconds: needs a number"},
        CommandLineCase{"grocer", {"--seconds"}, 2, "--seconds"},
        CommandLineCase{"grocer", {"--frames", "5"}, 2, "--frames"},
        CommandLineCase{"grocer", {"--data-dir", ""}, 2, "--data-dir: needs a folder"},
        CommandLineCase{"grocer", {"stray"}, 2, "stray"}, CommandLineCase{"visitors-demo", {"--help"}, 0, "--interval"},
        CommandLineCase{
            "visitors-demo", {"--frames", "2147483648"}, 2, "--frames: needs a whole number from 0 to 2147483647"},
        CommandLineCase{"visitors-demo", {"--frames", "-3"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"visitors-demo", {"--interval", "0"}, 2, "--interval: needs a number"},
        CommandLineCase{"visitors-demo", {"--interval", "inf"}, 2, "--interval: needs a number"},
        CommandLineCase{"visitors-demo", {"--animations", "maybe"}, 2, "--animations"},
        CommandLineCase{"visitors-demo", {"--scene"}, 2, "--scene"},
        CommandLineCase{"engine-demo", {"--help"}, 0, "--agents"},
        CommandLineCase{"engine-demo", {"--agents", "99999999999999999999"}, 2, "--agents: needs a whole number"},
        CommandLineCase{"engine-demo", {"--frames", "0x10"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"engine-demo", {"--frames", "12abc"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"engine-demo", {"--bogus"}, 2, "--bogus"},
        CommandLineCase{"ui-demo", {"--help"}, 0, "--language"},
        CommandLineCase{"ui-demo", {"--frames", "1e3"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"ui-demo", {"--frames", "9223372036854775808"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"ui-demo", {"--language", "Klingon"}, 2, "--language"},
        CommandLineCase{"ui-demo", {"--open", "cupboard"}, 2, "--open"},
        CommandLineCase{"world-demo", {"--help"}, 0, "--data-dir"},
        CommandLineCase{"world-demo", {"--frames", "-1"}, 2, "--frames: needs a whole number from 0 to 2147483647"},
        CommandLineCase{"world-demo", {"--frames", "0x10"}, 2, "--frames: needs a whole number"},
        CommandLineCase{"world-demo", {"--data-dir", ""}, 2, "--data-dir: needs a folder"},
        CommandLineCase{"world-demo", {"--screenshot"}, 2, "--screenshot"},
        CommandLineCase{"world-demo", {"--scene", "a.json", "stray"}, 2, "stray"}));

// The headless game's quit save, read back from the folder it ran in.
TEST(HeadlessGame, QuittingSavesTheRunAndAFailedSaveIsNotReportedAsSaved) {
    // Both runs use this folder, so the main file of the first is still there when the second
    // starts.
    TestSupport::TemporaryFolder folder("grocer-program");
    const fs::path main = folder.Path() / std::string(Game::Core::LocalFileStorage::FileName());
    const fs::path backup = folder.Path() / std::string(Game::Core::LocalFileStorage::BackupFileName());

    // Ten seconds end before the scheduler's own save: only the quit save writes the files.
    Outcome outcome = RunProgram("grocer", {"--seconds", "10", "--data-dir", folder.Path().string()});
    // Without a successful first run there is no file to decode, so the test ends here.
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_NE(outcome.Output.find("Saved game: " + main.string()), std::string::npos) << outcome.Output;
    // Decoding the bytes on disk shows that the save can really be read, which the program's own
    // message does not.
    const Game::Core::DecodedSaveFile saved = Game::Core::SaveFileCodec::Decode(SaveTest::ReadRaw(main));
    ASSERT_EQ(saved.Status, Game::Core::SaveFileStatus::Decoded) << saved.Detail;
    EXPECT_EQ(saved.Data.SystemInfo.TotalPlayTime, 10) << "the quit save holds the run's play time";

    // A folder where the backup should be makes every save fail.
    fs::remove(backup);
    // The backup file had to go first, because a folder cannot be created under a name that a file
    // already holds.
    fs::create_directory(backup);
    // A hundred seconds, unlike ten, reach the scheduler's own save, so that one fails first and
    // the quit save fails after it.
    outcome = RunProgram("grocer", {"--seconds", "100", "--data-dir", folder.Path().string()});
    // Status 1 keeps a failed save apart from a refused command line, which gives 2.
    EXPECT_EQ(outcome.ExitCode, 1) << outcome.Output;
    EXPECT_EQ(outcome.Output.find("Saved game:"), std::string::npos) << "a failed save reported as saved:\n"
                                                                     << outcome.Output;
    EXPECT_NE(outcome.Output.find("grocer: the game was not saved: "), std::string::npos) << outcome.Output;
    std::size_t failures = 0;
    // Each search starts one past the previous match, so the loop counts every tag once and ends
    // when none is left.
    for (std::size_t at = outcome.Output.find("[error]"); at != std::string::npos;
         at = outcome.Output.find("[error]", at + 1)) {
        ++failures;
    }
    EXPECT_EQ(failures, 2u) << "the failure once, and once more at the quit:\n" << outcome.Output;
}

} // namespace

#endif
