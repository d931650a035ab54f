/*
 * Checks which addresses the URL opener accepts and what it records and logs, and that the
 * application reports a dotted version. The opener keeps its count and last address in static
 * state, so the fixture resets it on both sides of a test. That reset must also leave the system
 * opener out of use.
 */
#include <cctype>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"
#include "engine/scene/Application.h"

namespace {

using Engine::UrlOpener;

class UrlOpening : public ::testing::Test {
protected:
    void SetUp() override {
        UrlOpener::Reset();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no Open call is
        // reached.
        ASSERT_FALSE(UrlOpener::IsUsingSystemOpener()) << "tests must never start a browser";
    }
    void TearDown() override { UrlOpener::Reset(); }
};

TEST_F(UrlOpening, OnlyWebAddressesOpen) {
    struct Case {
        const char* Url;
        bool Opens;
    };
    // The scheme is matched in either letter case and needs something after it. A space, a line
    // break or the control character 0x7f refuses the whole address.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\x7f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(UrlOpener::IsWebAddress(c.Url), c.Opens);
        Engine::LogCapture log;
        EXPECT_EQ(UrlOpener::Open(c.Url), c.Opens);
        EXPECT_EQ(log.Warnings().size(), c.Opens ? 0u : 1u) << "a refusal is logged, an opening is not";
    }
    // The count runs on across the loop: the first three rows open, the other eight add nothing.
    EXPECT_EQ(UrlOpener::OpenedCount(), 3);
    EXPECT_EQ(UrlOpener::LastOpened(), "HTTPS://EXAMPLE.ORG") << "a refused address leaves the last one as it was";
}

TEST_F(UrlOpening, TheRefusalNamesTheAddress) {
    Engine::LogCapture log;
    UrlOpener::Open("ftp://files");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(log.Warnings()[0], "[UrlOpener] Refused to open \"ftp://files\": only http and https addresses open.");
    EXPECT_EQ(UrlOpener::OpenedCount(), 0);
    EXPECT_EQ(UrlOpener::LastOpened(), "");
}

TEST(ApplicationVersion, IsTheProjectsDottedVersion) {
    const std::string version = Engine::Application::Version();
    // Three runs of digits between two dots.
    int dots = 0;
    // Tells whether the current run has a digit yet. In "1..2" the second dot finds it false, so
    // the text is malformed.
    bool digitBefore = false;
    bool wellFormed = true;
    for (const char c : version) {
        if (c == '.') {
            wellFormed = wellFormed && digitBefore;
            ++dots;
            digitBefore = false;
        } else {
            // isdigit is undefined for negative values, which a plain char can hold, hence the
            // cast.
            wellFormed = wellFormed && std::isdigit(static_cast<unsigned char>(c)) != 0;
            digitBefore = true;
        }
    }
    // digitBefore covers the last run: "1.2." has two dots but ends without a digit.
    EXPECT_TRUE(wellFormed && digitBefore && dots == 2) << version;
    EXPECT_NE(version, "0.0.0") << "the build must pass the project's version in";
}

} // namespace
