/*
 * Checks how pictures are found by resource path and how the sprite library keeps them. Loading
 * goes through one shared resource root, which the tests point either at the game's data or, while
 * a FixtureResources object lives, at a temporary folder with known pictures. The library
 * remembers misses as well as hits and drops both once the root has changed.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "support/engine/render/RenderTestSupport.h"

namespace {

using RenderTests::FixtureResources;

TEST(ResourcePictures, LoadByResourcePathOrGiveNothing) {
    FixtureResources resources;
    {
        // The inner block closes the stream, so the text is on disk before the picture is loaded.
        std::ofstream broken(resources.Folder() / "Resources/Sprites/Broken.png");
        broken << "not a picture";
    }
    const std::optional<Engine::Bitmap> quadrants = Engine::Bitmap::LoadPicture("Sprites/Quadrants");
    ASSERT_TRUE(quadrants.has_value()) << "the fixture picture should load";
    EXPECT_EQ(quadrants->Width(), 4);
    EXPECT_EQ(quadrants->Pixel(3, 3), FixtureResources::White);
    EXPECT_EQ(Engine::Resources::PictureFileName("Sprites/Quadrants"),
              resources.Folder().string() + "/Resources/Sprites/Quadrants.png");

    EXPECT_FALSE(Engine::Bitmap::LoadPicture("Sprites/Missing").has_value()) << "a missing file gives nothing";
    EXPECT_FALSE(Engine::Bitmap::LoadPicture("Sprites/Broken").has_value()) << "a broken file gives nothing";
    EXPECT_FALSE(Engine::Bitmap::LoadPicture("Sprites").has_value()) << "a folder is not a picture";
}

TEST(ResourcePictures, TheShippedSpritesLoad) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    for (const char* name : {"Sprites/Coin", "Sprites/Circle", "Sprites/RoundedRect", "Sprites/Arrow"}) {
        const std::optional<Engine::Bitmap> picture = Engine::Bitmap::LoadPicture(name);
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(picture.has_value()) << name << " is missing from data/Resources (tools/make-sprites.sh writes it)";
        EXPECT_EQ(picture->Width(), 64) << name;
        EXPECT_EQ(picture->Pixel(32, 32).a, 255) << name << " should be opaque in the middle";
        EXPECT_EQ(picture->Pixel(0, 0).a, 0) << name << " should be transparent in the corner";
    }
}

TEST(SpriteLibrary, LoadsEachPictureOnceWarnsOnceForAMissingOneAndStartsAfreshForANewRoot) {
    Engine::Resources::SetRoot(Engine::Resources::DefaultRoot());
    // Captures for the whole test, so the counts add up across both roots: one warning inside the
    // block, two at the end.
    Engine::LogCapture log;
    Engine::SpriteLibrary sprites;
    EXPECT_EQ(sprites.Find(""), nullptr) << "no name is a plain rectangle, not a missing sprite";
    {
        FixtureResources resources;
        const Engine::SpritePicture* first = sprites.Find("Sprites/Quadrants");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(sprites.Find("Sprites/Quadrants"), first) << "a sprite is loaded once and kept";
        EXPECT_EQ(sprites.Find("Sprites/Coin"), nullptr) << "the fixture root has no coin";
        EXPECT_EQ(sprites.Find("Sprites/Coin"), nullptr);
        ASSERT_EQ(log.Warnings().size(), 1u) << "one warning for a missing sprite";
        EXPECT_NE(log.Warnings()[0].find("'Sprites/Coin'"), std::string::npos) << log.Warnings()[0];
        EXPECT_NE(log.Warnings()[0].find(Engine::Resources::PictureFileName("Sprites/Coin")), std::string::npos)
            << "the warning should name the file looked for: " << log.Warnings()[0];
        // Quadrants and the failed Coin lookup both take an entry; the empty name asked for
        // earlier takes none.
        EXPECT_EQ(sprites.Cached(), 2u);
    }
    // Back on the game's data: the coin exists there.
    EXPECT_NE(sprites.Find("Sprites/Coin"), nullptr) << "a new root should be looked at afresh";
    // Quadrants exists in the fixture folder but not here. A pointer kept from the old root would
    // show up as non-null, and this new miss is what raises the second warning.
    EXPECT_EQ(sprites.Find("Sprites/Quadrants"), nullptr);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

} // namespace
