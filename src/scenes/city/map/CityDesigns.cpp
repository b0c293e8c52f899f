/*
 * Describes three cities and picks one by level. Each drawing holds 22 lines of 33 characters, two
 * lines for a row of blocks, and CityMap takes three characters per block from them, so a missing
 * or extra character shifts all that follows it in its line. The functions below join a drawing to
 * its light, colours, boats and number of cars, and CityDesign::ForLevel returns the result by
 * value. CityMap keeps only a reference to its drawing, so the drawings have to be constants of
 * the file rather than locals.
 */
#include "scenes/city/map/CityDesign.h"

#include <stdexcept>
#include <string>

namespace {

// A, B and C are a district's companies and S is its startup, each followed by the district's number; FF is the
// factory. The close-up looks across the block in front of a company, so no company or factory stands there.
//
//   hh houses   tt terraces   TT towers   pp park     ss sports   cc car park   dd docks      KK church   MM windmill
//   ww woods    ff farmland   bb beach    OO wheel    ~~ water    ~j jetty      ~s ship       ~L lighthouse

// clang-format off
constexpr CityMap::Drawing WillowbrookMap{
    " .. .. .. ww ff ..|ww .. .. .. ..",
    "                  |              ",
    " .. .. ww ff ff ww|ff ww .. .. ..",
    "                  |              ",
    " .. ww ff MM A1 B1|hh ff ww .. ..",
    "      +-----+-----+--+-----+     ",
    " .. ff|hh KK|S1 pp B2|S2 hh|ww ..",
    "      |     +--+-----+     |     ",
    " ww hh|hh tt|C0|FF hh|A2 hh|ff ..",
    "------+-----+--+     +-----+-----",
    " ff ww|pp hh pp|A0 B0|hh hh|ww ..",
    "      +-----+--+--+--+-----+     ",
    " ww ff ~~ ~j|~~ ~~|~j ~~ ww ff ..",
    "            |     |              ",
    " ~~ ~~ ~~ hh|S3 tt|hh ~~ ~~ ww ..",
    "            +-----+              ",
    " .. ww ff hh|A3 B3|tt ss ~~ ~~ ~~",
    "            +-----+              ",
    " .. .. ww ff|pp hh|hh ww ff .. ..",
    "            +-----+              ",
    " .. .. .. ww .. ff|ww .. .. .. ..",
    "                  |              ",
};

// The bottom row is all water, and so is the right edge from row 0 down. Outside the drawing
// CityMap repeats the nearest edge block, so the sea goes on for ever on those sides. The `---`
// that starts the line under row 0 likewise sends a street off to the left without end.
constexpr CityMap::Drawing CoralQuayMap{
    " .. .. .. .. .. ..|.. .. .. .. ..",
    "                  |              ",
    " .. .. ww ww hh hh|ww ww .. .. ..",
    "                  |              ",
    " .. ww hh tt A3 B3|tt hh ww .. ..",
    "      +-----+-----+--------+     ",
    " .. hh|hh hh|S3 hh|C1 S1 tt|OO ww",
    "      +--+--+     +--+     |     ",
    " ww hh|S2|B2|tt FF|dd|A1 B1|hh bb",
    "      |  +--+--+--+--+-----+     ",
    " ww hh|A2|pp C0|S0 ~j ~s bb bb ~~",
    "---+--+--+-----+-----+           ",
    " ww|hh ss|hh ~j|A0 B0|~L ~~ ~~ ~~",
    "   |     |     +-----+           ",
    " bb|hh tt|A4 ~~ ~j ~j ~~ ~~ ~s ~~",
    "   +-----+-----+                 ",
    " ~~ bb bb|S4 B4|bb ~~ ~~ ~~ ~~ ~~",
    "         +-----+                 ",
    " ~~ ~~ ~~ bb bb ~~ ~~ ~s ~~ ~~ ~~",
    "                                 ",
    " ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~ ~~",
    "                                 ",
};

// Uses district numbers 0 to 5, against 0 to 4 in CoralQuayMap and 0 to 3 in WillowbrookMap. A
// street is read from the `|` in front of a block or from the last of the three characters below
// it. The `+` and `|` in the lines between are for the eye, so changing those alone moves no
// street.
constexpr CityMap::Drawing NovarisMap{
    " ..|.. ..|..|.. ..|.. ..|..|.. ..",
    "---+-----+--+-----+-----+--+-----",
    " ..|TT TT|TT|TT TT|TT TT|TT|.. ..",
    "---+-----+--+-----+-----+--+-----",
    " ..|TT TT|TT|A3 B3|TT TT|TT|TT ..",
    "---+-----+--+-----+-----+--+-----",
    " ..|TT C2|TT|S3 pp|C1 S1 TT|TT ..",
    "---+-----+  |     +--+     |     ",
    " TT|TT S2|B2|TT FF|cc|A1 B1|OO TT",
    "   |     +--+--+--+--+-----+-----",
    " TT|TT A2|pp C0|S0 ~j ~~ ~~|~~ ~~",
    "---+-----+-----+-----+-----+-----",
    " TT|tt ss|tt pp|A0 B0|S4 A4|TT ..",
    "   |     +--+--+-----+--+--+-----",
    " ..|TT TT|A5|S5 ~~ ~~|B4|pp|TT ..",
    "---+-----+--+  |     +--+  |     ",
    " ..|TT tt|cc|B5|tt ~~|pp|tt|TT ..",
    "---+-----+--+--+-----+--+--+-----",
    " ..|.. TT|TT pp|TT ~~|TT TT|.. ..",
    "---+-----+-----+-----+-----+-----",
    " ..|.. ..|.. ..|.. ~~|.. ..|.. ..",
    "   |     |     |     |     |     ",
};
// clang-format on

constexpr Rect ShadowArea{-120, -150, 240, 320};

constexpr Color Hex(std::uint32_t rgb)
{
    return Color::Hex(rgb);
}

// The first boat keeps to columns -1.15 to 0.15 of row -1, between the bridges at -1.5 and 0.5, so
// its route has to move with the river if the drawing changes. The outskirts repeat letters to
// weight them: w and f each come up three times in seven, m once. Two of the crown colours are
// listed twice and so fill four of the seven places.
CityDesign Willowbrook()
{
    // Fields must be named in the order in which their struct declares them. One left out, such as
    // the glow of the lighting here, keeps its default.
    return {.map = CityMap(WillowbrookMap),
        .climate = Climate::Temperate,
        .lighting = {.direction = {0.66f, -0.8f, 0.34f},
            .sun = {0.47f, 0.41f, 0.27f},
            .sky = {0.65f, 0.7f, 0.82f},
            .ground = {0.72f, 0.7f, 0.74f},
            .haze = Hex(0xD9F0EE),
            .hazeStart = 10,
            .hazeEnd = 330,
            .shadowArea = ShadowArea},
        .ground = {.land = Hex(0x8FCE62),
            .lawn = Hex(0x9FD96C),
            .shore = Hex(0x9FD96C),
            .bank = Hex(0xE6D29C),
            .shallows = Hex(0x6FD6EA),
            .deep = Hex(0x33A9E0),
            .roadway = Hex(0x7C869C),
            .pavement = Hex(0xE9DFCA)},
        .walls = {Hex(0xFFF1D6), Hex(0xFCFBF7), Hex(0xFBDDB5), Hex(0xF6CFC0), Hex(0xDDEBF2)},
        .roofs = {Hex(0xD9694C), Hex(0xC5573F), Hex(0xE38B57), Hex(0x6A7FA6), Hex(0x9A6A55)},
        .crowns = {Hex(0x4FB052), Hex(0x63BE4F), Hex(0x3FA35A), Hex(0x82C548), Hex(0x4FB052), Hex(0x63BE4F),
            Hex(0xF7A8C4)},
        .outskirts = "wwwfffm",
        .boats = {{{-0.5f, -1.03f}, {0.65f, 0.11f}}, {{2.5f, -2}, {0.55f, 0.14f}}},
        .cars = 22};
}

// The light is tilted about 53 degrees from level, a little steeper than Willowbrook's 47. The
// last boat covers columns -1.5 to 2.5 near row -5, which is open sea from edge to edge. In the
// outskirts m takes two places of six, and among the walls one colour takes two of five.
CityDesign CoralQuay()
{
    return {.map = CityMap(CoralQuayMap),
        .climate = Climate::Tropical,
        .lighting = {.direction = {0.6f, -0.92f, 0.34f},
            .sun = {0.41f, 0.35f, 0.23f},
            .sky = {0.68f, 0.72f, 0.83f},
            .ground = {0.82f, 0.76f, 0.72f},
            .haze = Hex(0xFFF3DC),
            .hazeStart = 10,
            .hazeEnd = 340,
            .shadowArea = ShadowArea},
        .ground = {.land = Hex(0xF3DA9E),
            .lawn = Hex(0xA9D86E),
            .shore = Hex(0xFAE9BC),
            .bank = Hex(0xE9CB8E),
            .shallows = Hex(0x6FE6DA),
            .deep = Hex(0x1CA9D6),
            .roadway = Hex(0x948F9C),
            .pavement = Hex(0xF4E9DA)},
        .walls = {Hex(0xFCFBF7), Hex(0xFCFBF7), Hex(0xFFD3C2), Hex(0xC4EEE6), Hex(0xFFEBAE)},
        .roofs = {Hex(0xF0805A), Hex(0x2F9FD8), Hex(0x2FBDB0), Hex(0xE9674F)},
        .crowns = {Hex(0x58B85C), Hex(0x7CC653), Hex(0xF27AA8)},
        .outskirts = "wwwmmf",
        .boats = {{{1.2f, -2.2f}, {0.9f, 0.15f}}, {{2.6f, -3}, {1.3f, 0.5f}}, {{4.1f, -1.25f}, {0.9f, 0.18f}},
            {{0.5f, -4.85f}, {2, 0.3f}}},
        .cars = 22};
}

// The lowest light of the three, about 33 degrees from level, and the one design that sets a glow.
// The first boat turns at column 3.3, short of the bridge at 3.5; the second stays in the two
// water blocks between S5 and B4. Six letters of seven in the outskirts are T.
CityDesign Novaris()
{
    return {.map = CityMap(NovarisMap),
        .climate = Climate::Urban,
        .lighting = {.direction = {0.76f, -0.58f, 0.44f},
            .sun = {0.7f, 0.46f, 0.12f},
            .sky = {0.5f, 0.59f, 0.86f},
            .ground = {0.5f, 0.5f, 0.76f},
            .haze = Hex(0xF2A39B),
            .hazeStart = 5,
            .hazeEnd = 260,
            .glow = 1,
            .shadowArea = ShadowArea},
        .ground = {.land = Hex(0x55B98A),
            .lawn = Hex(0x62CF84),
            .shore = Hex(0xA4B6D2),
            .bank = Hex(0x8A90AE),
            .shallows = Hex(0x4FC4EE),
            .deep = Hex(0x2C7FE0),
            .roadway = Hex(0x485680),
            .pavement = Hex(0xB9CAE4)},
        .walls = {Hex(0x6F96D6), Hex(0xC9D6EC), Hex(0x4D68B0), Hex(0xD8A9A0), Hex(0x56AEC4), Hex(0x8A7BD0)},
        .roofs = {Hex(0x5B6A94), Hex(0x7684AB), Hex(0x8C6E9E)},
        .crowns = {Hex(0x45B07A), Hex(0x5CC282), Hex(0xF59BC8)},
        .outskirts = "TTTTTTw",
        .boats = {{{2.6f, 0}, {0.7f, 0.11f}}, {{0.45f, -2.03f}, {0.5f, 0.1f}}},
        .cars = 44};
}

} // namespace

// Levels count from 0. Each call builds a new design with colour lists of its own, while the maps
// of one city all refer to the same drawing. A design can initialise another but cannot be
// assigned over one, because the reference inside CityMap rules that out.
CityDesign CityDesign::ForLevel(int level)
{
    switch (level) {
    case 0: return Willowbrook();
    case 1: return CoralQuay();
    case 2: return Novaris();
    // Negative levels end here too. Level 3 gives "Level 3 has no city".
    default: throw std::invalid_argument("Level " + std::to_string(level) + " has no city");
    }
}
