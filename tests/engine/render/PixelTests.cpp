/*
 * These tests draw small scenes through the GL backend and compare single pixels of the picture
 * read back with the colours expected there. One hidden window serves the whole suite, while each
 * test gets a fresh scene, overlay and backend. A test adds its objects or overlay items first and
 * then calls Draw, which steps one frame and reads the pixels. It samples that picture at world
 * points projected by the same camera, or at fixed pixels for the overlay.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/math/Rotation.h"
#include "engine/platform/Window.h"
#include "engine/render/Fonts.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/UiDrawList.h"
#include "support/LeakCheck.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;
using engine::Vector3;

constexpr int kWidth = 240, kHeight = 320;

// Draws through the GL backend into a hidden window (the offscreen driver when there is no
// display) and reads the picture back.
class PixelTest : public ::testing::Test {
protected:
    // Runs once before the first test. The driver variable has to be set before the window opens,
    // because SDL picks its video driver when its video part starts. The raw static pointer takes
    // over ownership from release(), so TearDownTestSuite must delete it. If opening fails it
    // stays null, and SetUp turns that into a skip.
    static void SetUpTestSuite() {
        testing_support::SkipLeakCheckAtExit();  // the GL driver is loaded below
        if (!engine::Window::DisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        window_ = engine::Window::Open(options, windowError_).release();
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    void SetUp() override {
        // A skip or a failed ASSERT in SetUp also keeps the test body from running, so the tests
        // can use the backend without checking it again.
        if (!window_) GTEST_SKIP() << "no GL context can be made here: " << windowError_;
        std::string error;
        auto backend = engine::GlBackend::Create(error);
        ASSERT_TRUE(backend) << error;
        s.renderer().SetBackend(std::move(backend));
        // The size comes from the drawable, not from the options, so that projected points and the
        // pixels read back share one scale.
        const auto size = window_->drawableSize();
        s.scene().screen() = {size.x, size.y};
        // No object in these tests is blue, so a blue pixel means that nothing was drawn there.
        s.camera->SetBackgroundColor(Color::Blue());
        // The renderer is given the overlay's address, so items a test pushes after SetUp are
        // still found when Draw steps the frame.
        s.renderer().SetOverlay(&overlay);
    }

    // ASSERT macros need a function returning void, so a missing picture is only recorded as a
    // failure here. Callers must assert the result themselves before they dereference it.
    std::shared_ptr<engine::Texture> Draw() {
        s.harness.Step();
        auto picture = s.renderer().backend().ReadPixels();
        EXPECT_TRUE(picture);
        return picture;
    }
    Vector2 Screen(Vector3 world) const { return Vector2(s.camera->WorldToScreenPoint(world)); }
    // Fractions are cut off, which picks the pixel containing the point: {175.8, 40.2} reads pixel
    // (175, 40).
    static Color At(const engine::Texture& t, Vector2 p) {
        return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Compares red, green and blue but not alpha. The tolerance of 0.03 is a little over 7 steps
    // of an 8-bit channel.
    static void ExpectColour(const Color& actual, const Color& expected, const char* what = "") {
        SCOPED_TRACE(what);
        constexpr float tolerance = 0.03f;
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    render_test::RenderTestScene s;
    engine::UiDrawList overlay;
    static inline engine::Window* window_ = nullptr;
    static inline std::string windowError_;
};

TEST_F(PixelTest, ObjectsShowInTheirColoursWherePlacedWithRightOnTheRight) {
    s.AddMesh("red cube", {-2, 0, 0}, Material::Unlit(Color::Red())).transform().SetLocalScale(Vector3(1.5f));
    s.AddMesh("green ball", {2, 0, 0}, Material::Unlit(Color::Green()), engine::Primitives::Sphere())
        .transform()
        .SetLocalScale(Vector3(1.5f));
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), s.scene().screen().width);
    const Vector2 red = Screen({-2, 0, 0}), green = Screen({2, 0, 0});
    // A mirrored projection would mirror the sample points too and still pass the colour checks.
    // This line ties negative x to the left half.
    EXPECT_LT(red.x, kWidth / 2.0f);
    ExpectColour(At(*picture, red), Color::Red());
    ExpectColour(At(*picture, green), Color::Green());
    ExpectColour(At(*picture, {kWidth / 2.0f, kHeight - 5.0f}), Color::Blue());
    ExpectColour(At(*picture, Screen({-2, 0.6f, 0})), Color::Red(), "its top half: rows are not flipped");
    // The cube reaches up to y = 0.75. Its front face is nearer the camera and covers up to about
    // 0.81 at depth 0, so a point at 1.2 looks past it.
    ExpectColour(At(*picture, Screen({-2, 1.2f, 0})), Color::Blue());
}

TEST_F(PixelTest, EdgesAreSmoothedAndDepthHidesWhatIsBehind) {
    s.AddMesh("red cube", {0, 0, 0}, Material::Unlit(Color::Red())).transform().SetLocalScale(Vector3(2.0f));
    // Spans x from -0.5 to 1.5 and z from 2 to 4, so it lies behind the centre of the red front
    // face at z = -1. Its left edge is hidden too and adds no blending to the row scanned below.
    s.AddMesh("green cube behind", {0.5f, 0, 3}, Material::Unlit(Color::Green()))
        .transform()
        .SetLocalScale(Vector3(2.0f));
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    ExpectColour(At(*picture, Screen({0, 0, -1})), Color::Red());
    // Across the cube's left edge the picture blends from background to red over a pixel or so.
    const int row = static_cast<int>(Screen({0, 0, -1}).y);
    int blended = 0;
    for (int x = 0; x < static_cast<int>(Screen({0, 0, -1}).x); ++x) {
        const Color c = picture->GetPixel(x, row);
        // Pure background has no red and pure cube has no blue, so only mixtures count. An evenly
        // covered pixel, about {0.5, 0, 0.5}, is counted.
        if (c.r > 0.15f && c.r < 0.85f && c.b > 0.15f) ++blended;
    }
    EXPECT_GE(blended, 1) << "multisampling softens the edge";
    EXPECT_LE(blended, 2);
}

TEST_F(PixelTest, TheFaceTowardTheLightIsBrighterThanTheAmbientOnly) {
    auto& sun = s.scene().CreateObject("sun");
    sun.transform().SetRotation(engine::Rotation::LookRotation({0, 0, 1}));  // shining away from the camera
    sun.AddComponent<engine::Light>();
    s.AddMesh("cube", {0, 0, 0}, Material::Lit(Color::White()));
    // The centre of the unit cube's front face, the side turned to the camera. Light along +Z
    // strikes it head on; light along -Z reaches only the opposite face.
    const Vector2 face = Screen({0, 0, -0.5f});
    const auto lit = Draw();
    sun.transform().SetRotation(engine::Rotation::LookRotation({0, 0, -1}));  // now from behind the cube
    const auto shaded = Draw();
    ASSERT_TRUE(lit && shaded);
    EXPECT_GT(At(*lit, face).g, 0.9f);
    EXPECT_GT(At(*shaded, face).g, 0.2f) << "ambient keeps the shaded face visible";
    EXPECT_LT(At(*shaded, face).g, 0.65f);
}

TEST_F(PixelTest, TranslucentThingsBlendOverWhatIsBehindThem) {
    s.AddMesh("red wall", {0, 0, 2}, Material::Unlit(Color::Red())).transform().SetLocalScale({6, 6, 1});
    s.AddMesh("glass", {0, 0, 0}, Material::Transparent({1, 1, 1, 0.5f}, engine::Shading::Unlit),
              engine::Primitives::Quad())
        .transform()
        .SetLocalScale(Vector3(2.0f));
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    // Half of white over red: red is 0.5 * 1 + 0.5 * 1 = 1, while green and blue are 0.5 * 1 + 0.5
    // * 0 = 0.5.
    ExpectColour(At(*picture, Screen({0, 0, 0})), {1.0f, 0.5f, 0.5f, 1});
    // The glass ends at x = 1, and the wall behind reaches x = 3, so this point shows the wall
    // alone.
    ExpectColour(At(*picture, Screen({2, 0, 0})), Color::Red());
}

TEST_F(PixelTest, OverlayQuadsDrawOnTopWithRoundedCornersAndFill) {
    s.AddMesh("red wall", {0, 0, 0}, Material::Unlit(Color::Red())).transform().SetLocalScale({20, 20, 1});
    const auto greenSprite = std::make_shared<engine::Texture>(4, 4, Color::Green());
    engine::UiQuad sprite{{150, 20}, {200, 60}, Color::White()};
    // The quad holds a plain pointer, so greenSprite has to live until Draw has finished.
    sprite.texture = greenSprite.get();
    overlay.items.push_back(sprite);
    overlay.items.push_back(engine::UiQuad{{20, 20}, {120, 60}, Color::White()});  // shares the sprite's draw
    engine::UiQuad rounded{{20, 100}, {120, 200}, Color::Green(), 30.0f};
    // Half of the width from x = 20 to 120 is filled, so green ends at x = 70: x = 40 is inside
    // the fill and x = 100 shows the wall.
    rounded.fillAmount = 0.5f;
    overlay.items.push_back(rounded);
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    ExpectColour(At(*picture, {175, 40}), Color::Green(), "the sprite tinted white");
    ExpectColour(At(*picture, {70, 40}), Color::White(), "a plain quad does not sample the sprite");
    ExpectColour(At(*picture, {18, 40}), Color::Red());
    ExpectColour(At(*picture, {40, 150}), Color::Green());
    ExpectColour(At(*picture, {100, 150}), Color::Red(), "past the fill");
    // The corner's circle has its centre at (50, 130) and radius 30. This pixel is 28 away on both
    // axes, about 39.6 in all, so it is cut off.
    ExpectColour(At(*picture, {22, 102}), Color::Red(), "outside the rounded corner");
}

TEST_F(PixelTest, TextIsDrawnInsideItsRectangleInItsColour) {
    if (!engine::Fonts::Default(engine::FontWeight::Bold))
        GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    engine::UiText text;
    text.text = "WALL";
    text.min = {20, 140};
    text.max = {220, 180};
    text.fontSize = 36;
    text.color = Color::White();
    overlay.items.push_back(text);
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    int inside = 0, outside = 0;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x) {
            // The blue background has no green, so this one channel is enough to tell text from
            // background.
            const bool white = picture->GetPixel(x, y).g > 0.8f;
            // The rectangle is widened by 5 pixels above and below, but not at the sides.
            const bool inRect = x >= 20 && x < 220 && y >= 135 && y < 185;
            (inRect ? inside : outside) += white;
        }
    EXPECT_GT(inside, 300) << "the glyphs' strokes";
    EXPECT_EQ(outside, 0);
}

TEST_F(PixelTest, BlobShadowsDarkenTheGroundUnderTheirCaster) {
    auto& sun = s.scene().CreateObject("sun");
    // The small z keeps the direction off the exact vertical, where a look rotation with Y as its
    // up axis has no defined roll.
    sun.transform().SetRotation(engine::Rotation::LookRotation({0, -1, 0.001f}));
    sun.AddComponent<engine::Light>().SetShadowPlaneHeight(-1.0f);
    s.camera->transform().SetPosition({0, 4, -8});
    s.camera->transform().LookAt({0, -1, 0});
    s.AddMesh("ground", {0, -1, 0}, Material::Lit(Color::White()), engine::Primitives::Plane());
    auto& ball = s.AddMesh("ball", {0, 0, 0}, Material::Lit(Color::Red()), engine::Primitives::Sphere());
    // With a radius of 0.8 the ball does not hide the ground point sampled below: the camera's
    // line to it passes about 1.0 from the ball's centre.
    ball.transform().SetLocalScale(Vector3(1.6f));
    ball.SetCastShadows(true);
    const auto picture = Draw();
    ASSERT_TRUE(picture);
    // Just in front of the ball's foot, where the camera still sees the ground.
    const float under = At(*picture, Screen({0, -1, -0.3f})).g;
    const float away = At(*picture, Screen({3, -1, -0.3f})).g;
    // Comparing two points of the same ground keeps the check independent of how bright the lit
    // ground is.
    EXPECT_LT(under, away * 0.8f);
}

}  // namespace
