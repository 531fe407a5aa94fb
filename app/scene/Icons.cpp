/*
 * Draws the overlay's icons from text: each icon function lists sixteen rows of sixteen
 * characters, and FromRows turns them into a new texture. Nothing is cached here, so each call
 * builds another texture and the caller decides how long it lives. A shape can be changed by
 * editing its text alone, as the size is read from the rows.
 */
#include "app/scene/Icons.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace icons {
namespace {

/// Rows top first; '#' is a pixel.
std::shared_ptr<engine::Texture> FromRows(std::initializer_list<std::string_view> rows) {
    // The first row sets the width, so the list must hold at least one row. A longer row is cut at
    // that width and a shorter one leaves its right end clear.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    auto texture = std::make_shared<engine::Texture>(width, height, engine::Color::Clear());
    // Texture rows count up from the bottom while the text runs from the top, so y starts at
    // height - 1: of 16 rows the first goes to y = 15 and the last to y = 0.
    int y = height - 1;
    for (std::string_view row : rows) {
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            if (row[static_cast<size_t>(x)] == '#') texture->SetPixel(x, y, engine::Color::White());
        --y;
    }
    // Point filtering keeps the pixels' edges hard when the small icon is drawn much larger.
    texture->SetFilter(engine::TextureFilter::Point);
    return texture;
}

}  // namespace

// A phone with shaking lines on both sides.
std::shared_ptr<engine::Texture> HapticOn() {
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
    // The phone's outline takes up the same cells as in HapticOn, so it does not shift when one
    // icon replaces the other.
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

// A circular arrow.
std::shared_ptr<engine::Texture> Restart() {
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
    // The shaft rows are identical, six pixels wide, so stretching them lengthens the arrow
    // without distorting it. The head widens by two pixels a row, from 2 to 16; its height has to
    // stay in step with the border used for slicing.
    return FromRows({
        ".......##.......",
        "......####......",
        ".....######.....",
        "....########....",
        "...##########...",
        "..############..",
        ".##############.",
        "################",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
        ".....######.....",
    });
}

// A ball, for the basket score.
std::shared_ptr<engine::Texture> Ball() {
    // The circle spans the full 16 pixels both ways, so it touches the edges of the image it is
    // drawn in.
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

}  // namespace icons
