/*
 * Holds a fixed table that gives each gem id its look, and a lookup into it. The outlines are
 * named constants, which the table combines with a tint, a cut and the remaining numbers.
 * Everything is constexpr and never changes, so lookups need no setup and share no mutable state.
 */
#include "scenes/kit/gem_looks.h"

namespace quill::kit {
namespace {

// Points reach a little beyond the unit circle, so that every outline has about the same weight.
constexpr GemOutline kRound{12, {{{0, 1, 0.066f}}}};
// The third number of a point is the bulge of the edge that leads to the next point, as a share of
// that edge's straight length. Ten points lie 36 degrees apart, and tan(9°) / 2 = 0.079 is the
// bulge of a true arc over 36 degrees, so the edges join into one smooth curve. In kRound, 30
// degrees give 0.066 in the same way. The closing 0.76 is what sets this shape apart from a
// circle.
constexpr GemOutline kOval{10, {{{0, 1.07f, 0.079f}}}, 0.76f};
// The leading number repeats the points around the outline, so these two angles make eight points.
// The angles rise and span less than 360 divided by that number, here 90, or the repeats would
// overlap.
constexpr GemOutline kCushion{4, {{{34, 1.03f, 0.15f}, {56, 1.03f, 0.05f}}}};
constexpr GemOutline kPillow{2, {{{-42, 0.98f, 0.26f}, {42, 0.98f, 0.04f}}}};
constexpr GemOutline kTrillion{3, {{{0, 1.13f, 0.12f}}}};
constexpr GemOutline kCutTriangle{3, {{{-13, 1.08f}, {13, 1.08f}}}};
// Starting at 45 puts the corners on the diagonals; kLozenge starts at 0 and has them on the axes.
constexpr GemOutline kSquare{4, {{{45, 1.13f}}}};
constexpr GemOutline kLozenge{4, {{{0, 1.15f, 0.01f}}}, 0.8f};
constexpr GemOutline kPentagon{5, {{{0, 1.07f}}}};
constexpr GemOutline kHexagon{6, {{{0, 1.04f}}}};
// 22.5 is half of the 45 degree step, which puts an edge and not a corner at 0.
constexpr GemOutline kOctagon{8, {{{22.5f, 1.02f}}}};
constexpr GemOutline kEmeraldCut{2, {{{-27, 1.07f}, {27, 1.07f}, {47, 1.02f}, {133, 1.02f}}}};
constexpr GemOutline kPrism{2, {{{0, 1.14f}, {50, 0.87f}, {130, 0.87f}}}};
constexpr GemOutline kKeystone{1, {{{48, 1.12f}, {146, 1.02f}, {214, 1.02f}, {312, 1.12f}}}};
constexpr GemOutline kKite{1, {{{0, 1}, {66, 1.02f}, {180, 1.15f}, {294, 1.02f}}}};
// Two points 2.3 apart, joined by two arcs. Each bulges by 0.31 x 2.3, about 0.71, which is half
// of the width.
constexpr GemOutline kMarquise{2, {{{0, 1.15f, 0.31f}}}};
// A bulge belongs to the edge after its point, so a mirrored shape has its bulges shifted by one
// against its angles: 0.1 from 0 to 104 matches 0.1 from 256 back to 0.
constexpr GemOutline kPear{1, {{{0, 1.15f, 0.1f}, {104, 0.84f, 0.49f}, {256, 0.84f, 0.1f}}}};
constexpr GemOutline kEgg{
    1, {{{40, 0.89f, 0.09f}, {104, 0.86f, 0.47f}, {256, 0.86f, 0.09f}, {320, 0.89f, 0.31f}}}};
constexpr GemOutline kHeart{
    1, {{{0, 0.6f, 0.44f}, {84, 0.99f, 0.06f}, {180, 1.06f, 0.06f}, {276, 0.99f, 0.44f}}}};
constexpr GemOutline kShield{1, {{{0, 1, -0.08f}, {48, 1.1f, 0.2f}, {180, 1.1f, 0.2f}, {312, 1.1f, -0.08f}}}};
constexpr GemOutline kFan{1,
                          {{{74, 1.08f, -0.07f}, {168, 1.02f}, {192, 1.02f, -0.07f}, {286, 1.08f, 0.33f}}}};
constexpr GemOutline kFlame{1,
                            {{{4, 1.16f, 0.06f},
                              {36, 0.66f, -0.08f},
                              {52, 1.08f, 0.14f},
                              {118, 0.9f, 0.36f},
                              {242, 0.9f, 0.14f},
                              {306, 1.04f, -0.08f},
                              {322, 0.62f, -0.06f}}}};
// The negative bulge hollows the edge from 4 to 96. The other two edges span 134 degrees each, and
// tan(33.5°) / 2 = 0.33 keeps them on one circle.
constexpr GemOutline kMoon{1, {{{4, 1.03f, -0.27f}, {96, 1.03f, 0.33f}, {230, 1.03f, 0.33f}}}};
constexpr GemOutline kBlossom{5, {{{36, 0.74f, 0.48f}}}};
constexpr GemOutline kClover{4, {{{45, 0.68f, 0.58f}}}};
constexpr GemOutline kCompassStar{4, {{{0, 1.16f}, {45, 0.68f}}}};
// The inner points sit at 36, half of the 72 degree step, so tips and notches alternate evenly.
constexpr GemOutline kFivePointStar{5, {{{0, 1.14f}, {36, 0.68f}}}};
constexpr GemOutline kSixPointStar{6, {{{0, 1.12f}, {30, 0.75f}}}};
constexpr GemOutline kSun{10, {{{0, 1.1f}, {18, 0.88f}}}};
constexpr GemOutline kBoulder{1,
                              {{{8, 1.02f},
                                {55, 0.93f},
                                {88, 1.05f},
                                {140, 0.98f},
                                {172, 0.9f},
                                {222, 1.06f},
                                {268, 0.92f},
                                {315, 1}}}};

// Carries its id because the ids have gaps, so a position in the table cannot stand for one.
struct Entry {
  int id;
  GemLook look;
};

// Tint, cut, outline, depth, fire, and a second colour.
constexpr Entry kLooks[] = {
    {0, {rgb(0xf5142f), Cut::kBrilliant, kCushion, 0.55f}},                                  // Ruby
    {1, {rgb(0xffd21c), Cut::kStep, kHexagon, 0.3f}},                                        // Citrine
    {2, {rgb(0x0fcf5a), Cut::kStep, kEmeraldCut, 0.6f}},                                     // Emerald
    {3, {rgb(0x6ee8f2), Cut::kBrilliant, kPear, 0.3f}},                                      // Aquamarine
    {4, {rgb(0x1f62ff), Cut::kBrilliant, kOval, 0.5f}},                                      // Sapphire
    {5, {rgb(0xa53cf5), Cut::kBrilliant, kTrillion, 0.5f}},                                  // Amethyst
    {6, {rgb(0xff82c8), Cut::kBrilliant, kPentagon, 0.2f}},                                  // Garnet
    {7, {rgb(0xa8e619), Cut::kBrilliant, kMarquise, 0.4f}},                                  // Peridot
    {8, {rgb(0xff4a0d), Cut::kBrilliant, kFlame, 0.4f, 0, Zoning::kCore, rgb(0xffd23a)}},    // Hellfire
    {9, {rgb(0x6458ff), Cut::kBrilliant, kSixPointStar, 0.45f, 0.12f}},                      // Benitoite
    {10, {rgb(0x52f0b0), Cut::kStep, kLozenge, 0.35f}},                                      // Kornerupine
    {11, {rgb(0xdcf2ee), Cut::kStep, kPrism, 0.25f, 0.1f}},                                  // Crystal
    {12, {rgb(0xff8a92), Cut::kBrilliant, kHeart, 0.25f, 0.12f}},                            // Angel heart
    {13, {rgb(0xb8602f), Cut::kStep, kFan, 0.65f}},                                          // Axinite
    {14, {rgb(0xf6d0f7), Cut::kBrilliant, kBlossom, 0.2f}},                                  // Kunzite
    {15, {rgb(0x14aeff), Cut::kStep, kShield, 0.45f}},                                       // Apatite
    {16, {rgb(0xc3c9f2), Cut::kCabochon, kMoon, 0.2f, 0.1f, Zoning::kCore, rgb(0x9cd2ff)}},  // Moonstone
    {100, {rgb(0xeaf4ff), Cut::kBrilliant, kRound, 0.35f, 0.85f}},                           // Diamond
    {101, {rgb(0xfff0c8), Cut::kBrilliant, kSun, 0.15f, 1}},    // Emperor diamond
    {200, {rgb(0x9ccbf2), Cut::kStep, kOctagon, 0.45f, 0.1f}},  // Goshenite
    {201, {rgb(0x7460b8), Cut::kStep, kSquare, 1}},             // Onyx
    {202, {rgb(0xff9a2e), Cut::kBrilliant, kKite, 0.3f}},       // Topaz
    {203, {rgb(0xf2384e), Cut::kCabochon, kEgg, 0.45f, 1}},     // Red opal
    {204, {rgb(0xf58f0f), Cut::kCabochon, kPillow, 0.5f, 0, Zoning::kCore, rgb(0xffc933)}},    // Amber
    {205, {rgb(0xc83cd8), Cut::kBrilliant, kClover, 0.55f, 0, Zoning::kCore, rgb(0x35c9c0)}},  // Alexandrite
    {206, {rgb(0x8cc4ff), Cut::kBrilliant, kFivePointStar, 0.3f}},                             // Celestite
    {207, {rgb(0xa640e8), Cut::kStep, kKeystone, 0.4f, 0, Zoning::kSides, rgb(0xffc526)}},     // Ametrine
    {208,
     {rgb(0x2440f0), Cut::kBrilliant, kCompassStar, 0.6f, 0, Zoning::kCore, rgb(0x3c8cff)}},  // Royal blue
    {209, {rgb(0x12c2b4), Cut::kStep, kCutTriangle, 0.55f}},                                  // Tourmaline
    {300, {rgb(0x968b84), Cut::kRough, kBoulder}},                                            // Raw stone
};

}  // namespace

// The pointer leads into the static table: it stays valid for the whole run and is not the
// caller's to free.
const GemLook* gemLook(int id) {
  // The scan does not rely on the order of the entries. If an id were listed twice, the first
  // entry would win.
  for (const Entry& entry : kLooks) {
    if (entry.id == id) return &entry.look;
  }
  return nullptr;
}

}  // namespace quill::kit
