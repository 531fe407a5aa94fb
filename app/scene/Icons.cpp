/*
 * Draws the game's small pictures in code, so no image files are needed. The icons are rows of
 * text that FromRows turns into white pixels on a clear ground, to be tinted where they are shown;
 * the vignette and the gradient are computed pixel by pixel instead. Each call makes a new
 * texture, so a caller that needs one often should keep it.
 */
#include "app/scene/Icons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <glm/common.hpp>

#include "engine/render/Texture.h"

namespace icons {
namespace {

/// Rows top first; '#' is a pixel.
std::shared_ptr<engine::Texture> FromRows(std::initializer_list<std::string_view> rows) {
    // The list must hold at least one row, because the first one sets the width. A shorter row
    // leaves its right end clear, and a longer one is cut off.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    auto texture = std::make_shared<engine::Texture>(width, height, engine::Color::Clear());
    // Texture row 0 is the bottom while the text starts at the top, so y counts down: with 16 rows
    // the first goes to y = 15 and the last to y = 0.
    int y = height - 1;
    for (std::string_view row : rows) {
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            if (row[static_cast<size_t>(x)] == '#') texture->SetPixel(x, y, engine::Color::White());
        --y;
    }
    // Point sampling keeps the pixel edges hard when a 16-pixel icon is drawn large.
    texture->SetFilter(engine::TextureFilter::Point);
    return texture;
}

}  // namespace

// A phone with shaking lines on both sides.
std::shared_ptr<engine::Texture> HapticOn() {
    // The phone fills columns 5 to 10 and the lines mirror each other on both sides. The
    // struck-through icon keeps the phone in the same place, so switching between the two does not
    // make it jump.
    return FromRows({
        "................",
        ".....######.....",
        ".....#....#.....",
        "..#..#....#..#..",
        ".#...#....#...#.",
        ".#...#....#...#.",
        "#..#.#....#.#..#",
        "#..#.#....#.#..#",
        "#..#.#....#.#..#",
        "#..#.#....#.#..#",
        ".#...#....#...#.",
        ".#...#....#...#.",
        "..#..#....#..#..",
        ".....#.##.#.....",
        ".....######.....",
        "................",
    });
}

// The same phone, still, struck through.
std::shared_ptr<engine::Texture> HapticOff() {
    // The stroke is drawn in the same white as the phone, so the two merge where they cross and
    // take the same tint.
    return FromRows({
        "##..............",
        ".##..######.....",
        "..##.#....#.....",
        "...###....#.....",
        ".....##...#.....",
        ".....###..#.....",
        ".....#.##.#.....",
        ".....#..###.....",
        ".....#...##.....",
        ".....#....##....",
        ".....#....###...",
        ".....#....#.##..",
        ".....#....#..##.",
        ".....#.##.#...##",
        ".....######....#",
        "................",
    });
}

// A speaker with two sound waves.
std::shared_ptr<engine::Texture> SoundOn() {
    // The speaker takes columns 0 to 6, and the rest is free for the waves. An edit to the speaker
    // has to be repeated in the silent icon, or it will shift when toggled.
    return FromRows({
        "................",
        "......#.........",
        ".....##.....#...",
        "....###..#...#..",
        "...####...#..#..",
        "#######...#...#.",
        "#######.#..#..#.",
        "#######..#.#..#.",
        "#######..#.#..#.",
        "#######.#..#..#.",
        "#######...#...#.",
        "...####...#..#..",
        "....###..#...#..",
        ".....##.....#...",
        "......#.........",
        "................",
    });
}

// The same speaker, silent, a cross where its waves were.
std::shared_ptr<engine::Texture> SoundOff() {
    // Columns 0 to 6 match the icon with waves row for row. The cross spans columns 9 to 13 and
    // leaves a clear gap beside the speaker.
    return FromRows({
        "................",
        "......#.........",
        ".....##.........",
        "....###.........",
        "...####.........",
        "#######..#...#..",
        "#######...#.#...",
        "#######....#....",
        "#######....#....",
        "#######...#.#...",
        "#######..#...#..",
        "...####.........",
        "....###.........",
        ".....##.........",
        "......#.........",
        "................",
    });
}

// Two quavers joined by their beam.
std::shared_ptr<engine::Texture> MusicOn() {
    // The beam is two rows thick and runs from stem to stem, columns 6 to 14. The struck-through
    // icon repeats these shapes in the same place.
    return FromRows({
        "................",
        "......#########.",
        "......#########.",
        "......#.......#.",
        "......#.......#.",
        "......#.......#.",
        "......#.......#.",
        "......#.......#.",
        "......#.......#.",
        "......#.......#.",
        "...####....####.",
        "..#####...#####.",
        "..#####...#####.",
        "...###.....###..",
        "................",
        "................",
    });
}

// The quavers struck through.
std::shared_ptr<engine::Texture> MusicOff() {
    return FromRows({
        "##..............",
        ".##...#########.",
        "..##..#########.",
        "...##.#.......#.",
        "....###.......#.",
        "......##......#.",
        "......###.....#.",
        "......#.##....#.",
        "......#..##...#.",
        "......#...##..#.",
        "...####....##.#.",
        "..#####...#####.",
        "..#####...######",
        "...###.....###.#",
        "................",
        "................",
    });
}

// A circular arrow.
std::shared_ptr<engine::Texture> Restart() {
    // The ring is open for three rows on its right side, below the arrowhead, which keeps head and
    // tail apart.
    return FromRows({
        "................",
        "......####.#....",
        "....##....###...",
        "...#......####..",
        "..#...........#.",
        "..#...........#.",
        ".#..............",
        ".#..............",
        ".#..............",
        ".#.............#",
        "..#...........#.",
        "..#...........#.",
        "...#.........#..",
        "....##.....##...",
        "......#####.....",
        "................",
    });
}

// A pointing hand, for the drag hint.
std::shared_ptr<engine::Texture> Hand() {
    // The fingertip is in the top row at columns 6 and 7, a little left of the middle, so code
    // that points the hand at a spot should allow for that offset.
    return FromRows({
        "......##........",
        ".....#..#.......",
        ".....#..#.......",
        ".....#..#.......",
        ".....#..####....",
        ".....#..#..###..",
        "..##.#..#..#..#.",
        ".#..##.........#",
        ".#...#.........#",
        "..#............#",
        "...#...........#",
        "....#.........#.",
        ".....#........#.",
        "......#......#..",
        ".......######...",
        "................",
    });
}

// The aim arrow: a head of 8 rows over a shaft that sliced drawing stretches.
std::shared_ptr<engine::Texture> AimArrow() {
    // The lower 8 rows are identical, 10 pixels wide in columns 3 to 12, so stretching them shows
    // no seam. A change to the head's height also moves the line where the slice must be cut.
    return FromRows({
        ".......##.......",
        "......####......",
        ".....######.....",
        "....########....",
        "...##########...",
        "..############..",
        ".##############.",
        "################",
        "...##########...",
        "...##########...",
        "...##########...",
        "...##########...",
        "...##########...",
        "...##########...",
        "...##########...",
        "...##########...",
    });
}

// A ball, for the basket score.
std::shared_ptr<engine::Texture> Ball() {
    // The disc touches all four edges, so unlike the button icons it has no clear margin and looks
    // larger at the same size.
    return FromRows({
        "......####......",
        "....########....",
        "...##########...",
        "..############..",
        ".##############.",
        ".##############.",
        "################",
        "################",
        "################",
        "################",
        ".##############.",
        ".##############.",
        "..############..",
        "...##########...",
        "....########....",
        "......####......",
    });
}

// A coin: a rim, a groove and a face with a slot, tinted gold where it is drawn.
std::shared_ptr<engine::Texture> Coin() {
    // The outline is the same as the ball's. Groove and slot are clear pixels, so what lies behind
    // the coin shows through them and a tint colours only the metal.
    return FromRows({
        "......####......",
        "....########....",
        "...##########...",
        "..###......###..",
        ".###.######.###.",
        ".##.###..###.##.",
        "###.###..###.###",
        "###.###..###.###",
        "###.###..###.###",
        "###.###..###.###",
        ".##.###..###.##.",
        ".###.######.###.",
        "..###......###..",
        "...##########...",
        "....########....",
        "......####......",
    });
}

// A crown, for the side in the lead.
std::shared_ptr<engine::Texture> Crown() {
    // The empty row near the bottom separates the band from the crown; the rows above and below it
    // are equally wide, so filling it would merge them.
    return FromRows({
        "................",
        "................",
        "#......##......#",
        "##....####....##",
        "###..######..###",
        "####.######.####",
        "################",
        "################",
        "################",
        "################",
        ".##############.",
        ".##############.",
        "................",
        ".##############.",
        "................",
        "................",
    });
}

// White, clear in the middle and thickening toward the edges: a vignette for a full-screen image.
std::shared_ptr<engine::Texture> Vignette() {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, engine::Color::Clear());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Maps the pixel's centre to the range -1 to 1: column 0 gives about -0.984 and column
            // 63 about 0.984, so the picture is symmetric about its middle.
            const float u = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float v = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            const float edge =
                std::max(std::abs(u), std::abs(v));  // the frame, not a circle: screens are long
            // Clear up to 0.45 of the way out, then rising to the edge. The square makes the start
            // gentle: at 0.725 t is 0.5 and the alpha 0.25, and the outermost pixels reach about
            // 0.94. The clamp keeps the middle from going negative, which squaring would turn into
            // a visible patch.
            const float t = std::clamp((edge - 0.45f) / 0.55f, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, t * t});
        }
    return texture;
}

// A column from bottom to top, smoothly from one colour to the other (sampled bilinear).
std::shared_ptr<engine::Texture> VerticalGradient(const engine::Color& bottom, const engine::Color& top) {
    // Dividing by kHeight - 1 makes both ends exact: row 0 is the bottom colour, row 63 the top
    // colour, and row 21 a third of the way between. All four channels are mixed, alpha included.
    // Both columns are alike, so the width carries no detail and the picture can be stretched
    // sideways freely.
    constexpr int kHeight = 64;
    auto texture = std::make_shared<engine::Texture>(2, kHeight, engine::Color::Clear());
    for (int y = 0; y < kHeight; ++y) {
        const glm::vec4 color =
            glm::mix(bottom.ToVector4(), top.ToVector4(), static_cast<float>(y) / (kHeight - 1));
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, engine::Color(color));
    }
    return texture;
}

}  // namespace icons
