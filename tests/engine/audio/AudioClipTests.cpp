/*
 * Checks how WAV headers are read and how clips are loaded from disk. A small builder assembles
 * files in memory; the reader gets those bytes directly, and for broken files the same bytes are
 * also written to a temporary folder and loaded as a clip. The two paths report failure
 * differently: the reader throws an error, while loading logs it and returns null. The last test
 * loads the shipped sounds and holds them to a format, length and size.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFormat.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using Engine::AudioClip;
using Engine::ReadWavFormat;
using Engine::WavFormat;

// Builds WAV files byte by byte, so a test can break exactly the part it is about.
class WavBuilder {
public:
    // Copies exactly four characters without a terminator, so the tag must have at least four;
    // "fmt " needs its trailing space.
    WavBuilder& Tag(const char* tag) {
        _bytes.insert(_bytes.end(), tag, tag + 4);
        return *this;
    }
    // Writes the low byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F. Bits above the
    // lowest 16 are dropped.
    WavBuilder& U16(std::uint32_t v) {
        _bytes.push_back(static_cast<char>(v & 0xFFU));
        _bytes.push_back(static_cast<char>((v >> 8U) & 0xFFU));
        return *this;
    }
    // The low half goes first, which keeps the whole number little-endian.
    WavBuilder& U32(std::uint32_t v) { return U16(v & 0xFFFFU).U16(v >> 16U); }
    WavBuilder& Zeros(std::size_t n) {
        _bytes.insert(_bytes.end(), n, '\0');
        return *this;
    }
    // The RIFF size is left at 0, and the tests still expect well-formed files built this way to
    // be read.
    WavBuilder& Riff() { return Tag("RIFF").U32(0).Tag("WAVE"); }
    // Writes a 16-byte format chunk, working out the byte rate and frame size from the other
    // values: 2 channels, 8000 Hz and 16 bits give 32000 bytes a second and 4 bytes a frame.
    WavBuilder& Fmt(std::uint32_t format, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
        return Tag("fmt ")
            .U32(16)
            .U16(format)
            .U16(channels)
            .U32(rate)
            .U32(rate * channels * bits / 8)
            .U16(channels * bits / 8)
            .U16(bits);
    }
    // Declares as many bytes as it writes. No padding byte is added for an odd size, so a caller
    // must add it, as the LIST chunk in the first test does with 4 zeros for a size of 3.
    WavBuilder& Data(std::uint32_t bytes) { return Tag("data").U32(bytes).Zeros(bytes); }

    // A view into the builder's own bytes, valid while the builder lives and nothing more is
    // appended.
    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span<const char>(_bytes)); }
    void WriteTo(const fs::path& file) const {
        std::ofstream out(file, std::ios::binary);
        out.write(_bytes.data(), static_cast<std::streamsize>(_bytes.size()));
    }

private:
    std::vector<char> _bytes;
};

TEST(WavFormat, LengthComesFromTheDataChunkAndTheFormatSkippingOtherChunks) {
    // Stereo at 8 kHz, 12,000 frames: 1.5 s. An odd-sized chunk before the data checks the
    // padding byte that follows it.
    const auto wav = WavBuilder().Riff().Fmt(1, 2, 8000, 16).Tag("LIST").U32(3).Zeros(4).Data(12000 * 4);
    // The builder chain returns a reference to a temporary, but auto stored a copy, so the bytes
    // are still there to read.
    const WavFormat format = ReadWavFormat(wav.Bytes(), "stereo.wav");
    EXPECT_EQ(format.Channels, 2);
    EXPECT_EQ(format.SampleRate, 8000);
    // 48,000 data bytes at 4 bytes a frame make 12,000 frames, and 12,000 / 8000 is 1.5 s.
    EXPECT_EQ(format.FrameCount(), 12000U);
    EXPECT_DOUBLE_EQ(format.LengthSeconds(), 1.5);
}

struct BrokenCase {
    const char* Name;
    // Held by value, since the chains in the case list end in references to temporaries.
    WavBuilder File;
    const char* Reason;
};

class BrokenWav : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        _folder = fs::path(testing::TempDir()) / ("grocer-wav-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    fs::path _folder;
};

TEST_F(BrokenWav, EachBrokenHeaderIsAnErrorNamingTheFile) {
    // Reason is a piece of the expected message, so a file rejected on other grounds fails too.
    // The "truncated" case declares 1000 data bytes but holds 10; "data-first" has two sound
    // chunks in the wrong order.
    const std::vector<BrokenCase> cases = {
        {"empty", WavBuilder(), "not a RIFF/WAVE file"},
        {"not-wave", WavBuilder().Tag("RIFF").U32(0).Tag("AVI "), "not a RIFF/WAVE file"},
        {"eight-bit", WavBuilder().Riff().Fmt(1, 1, 44100, 8).Data(8), "not 16-bit"},
        {"float", WavBuilder().Riff().Fmt(3, 1, 44100, 32).Data(8), "not PCM"},
        {"no-rate", WavBuilder().Riff().Fmt(1, 1, 0, 16).Data(8), "sample rate"},
        {"short-format", WavBuilder().Riff().Tag("fmt ").U32(8).Zeros(8), "too short"},
        {"data-first", WavBuilder().Riff().Data(8).Fmt(1, 1, 44100, 16), "before the format"},
        {"truncated", WavBuilder().Riff().Fmt(1, 1, 44100, 16).Tag("data").U32(1000).Zeros(10), "past the end"},
        {"no-data", WavBuilder().Riff().Fmt(1, 1, 44100, 16), "no sample data"},
        {"no-format", WavBuilder().Riff(), "no format chunk"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = (_folder / (std::string(c.Name) + ".wav")).string();
        try {
            // The file does not exist yet; its path serves here only as the name to put into the
            // error.
            ReadWavFormat(c.File.Bytes(), file);
            ADD_FAILURE() << "a broken header was read without an error";
        } catch (const Engine::ArgumentError& error) {
            const std::string message = error.what();
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test.
            EXPECT_EQ(message.rfind(file, 0), 0U) << "the error does not start with the file: " << message;
            EXPECT_NE(message.find(c.Reason), std::string::npos) << "the error does not say why: " << message;
        }

        // Loading the file logs the same error and gives no clip.
        c.File.WriteTo(file);
        // A new capture for each case, so the count below covers this load alone.
        Engine::LogCapture log;
        EXPECT_EQ(AudioClip::LoadFile(file), nullptr) << "a broken file gave a clip";
        ASSERT_EQ(log.Errors().size(), 1U) << "a broken file was not logged once";
        EXPECT_NE(log.Errors()[0].find(file), std::string::npos) << log.Errors()[0];
    }
}

TEST_F(BrokenWav, AMissingSoundIsAnErrorNamingItsFile) {
    const std::string previous = Engine::Resources::Root();
    Engine::Resources::SetRoot(_folder.string());
    Engine::LogCapture log;
    const auto clip = AudioClip::Load("nothing-here");
    // The root is put back before any check can end the test, so a failure does not leave later
    // tests with the temporary folder.
    Engine::Resources::SetRoot(previous);
    EXPECT_EQ(clip, nullptr);
    ASSERT_EQ(log.Errors().size(), 1U);
    // Load turns a bare name into Sounds/<name>.wav under the resource root.
    EXPECT_NE(log.Errors()[0].find((_folder / "Sounds" / "nothing-here.wav").string()), std::string::npos)
        << log.Errors()[0];
}

TEST(ShippedSounds, AreShortMono16BitAt44100AndTheMusicLoopsForEightSeconds) {
    struct Sound {
        const char* Name;
        double MinLength;
        double MaxLength;
    };
    // Equal bounds pin the music to exactly 8 s, while the effects may last anything from 0.01 to
    // 0.5 s.
    const Sound sounds[] = {
        {"click", 0.01, 0.5}, {"coin", 0.01, 0.5}, {"pickup", 0.01, 0.5}, {"reward", 0.01, 0.5}, {"music", 8.0, 8.0},
    };
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    for (const Sound& sound : sounds) {
        SCOPED_TRACE(sound.Name);
        Engine::LogCapture log;
        const auto clip = AudioClip::Load(sound.Name);
        ASSERT_NE(clip, nullptr) << "the shipped sound does not load";
        EXPECT_EQ(clip->Name(), sound.Name);
        EXPECT_EQ(clip->Format().Channels, 1);
        EXPECT_EQ(clip->Format().SampleRate, 44100);
        EXPECT_GE(clip->Length(), sound.MinLength);
        EXPECT_LE(clip->Length(), sound.MaxLength);
        EXPECT_TRUE(log.Entries().empty());
    }
    // 8 s of mono 16-bit sound at 44100 Hz is 705,600 bytes of samples, which leaves room below
    // the limit of 1,048,576.
    EXPECT_LT(fs::file_size(Engine::Resources::DefaultRoot() + "/Sounds/music.wav"), 1024U * 1024U)
        << "the music loop has grown past 1 MB";
}

} // namespace
