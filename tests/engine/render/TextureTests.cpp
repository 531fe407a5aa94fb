/*
 * Saves, loads and edits small textures and checks the pixels that come back. The file tests share
 * a fixture that creates a folder before each test and removes it with its contents afterwards, so
 * pictures go out and come back through real files. The other test works in memory only, on edge
 * clamping, translucency and the revision number.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Texture;

class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the running test's name and the process id, so tests run side by
        // side in separate processes do not delete each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("wallop_texture_" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(TextureFiles, PngRoundTripKeepsPixelsWithRowZeroAtTheBottom) {
    Texture picture(3, 2, Color::Clear());
    picture.SetPixel(0, 0, Color::Red());   // bottom-left
    picture.SetPixel(2, 1, Color::Blue());  // top-right
    picture.SetPixel(1, 1, {0, 1, 0, 0.5f});
    ASSERT_EQ(picture.SavePng(folder / "p.png"), "");

    auto loaded = Texture::Load(folder / "p.png");
    ASSERT_TRUE(loaded) << loaded.error;
    const Texture& t = *loaded.value;
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.height(), 2);
    EXPECT_EQ(t.GetPixel(0, 0), Color::Red());
    EXPECT_EQ(t.GetPixel(2, 1), Color::Blue());
    // 0.5 * 255 is 127.5, which falls between two byte levels, so the alpha may come back one step
    // off.
    EXPECT_NEAR(t.GetPixel(1, 1).a, 0.5f, 1.0f / 255);
    EXPECT_EQ(t.GetPixel(1, 0), Color::Clear());
    EXPECT_TRUE(t.HasTranslucentPixels());
}

TEST_F(TextureFiles, LoadFailuresNameTheFileAndTheReason) {
    std::ofstream(folder / "broken.png") << "not a picture";
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c : {Case{"missing.png", "no such file"}, Case{"broken.png", "broken.png: "}}) {
        auto loaded = Texture::Load(folder / c.file);
        EXPECT_FALSE(loaded);
        EXPECT_NE(loaded.error.find((folder / c.file).string()), std::string::npos) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
    }
}

TEST(Texture, PixelsOutsideClampToTheEdgeAndChangesMoveTheRevision) {
    Texture t(2, 2, Color::White());
    t.SetPixel(1, 1, Color::Black());
    // (5, 9) clamps to (1, 1), the black corner, and (-3, -1) clamps to (0, 0), still white.
    EXPECT_EQ(t.GetPixel(5, 9), Color::Black());
    EXPECT_EQ(t.GetPixel(-3, -1), Color::White());
    EXPECT_FALSE(t.HasTranslucentPixels());

    const uint32_t before = t.revision();
    t.SetPixel(0, 0, {1, 1, 1, 0.2f});
    EXPECT_NE(t.revision(), before) << "the GPU copy must be refreshed";
    EXPECT_TRUE(t.HasTranslucentPixels());
}

}  // namespace
