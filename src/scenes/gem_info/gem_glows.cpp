/*
 * Keeps one light colour for each gem, in the order of kGemIds, and finds it by the position of
 * the id in that list.
 */
#include "scenes/gem_info/gem_glows.h"

#include <algorithm>
#include <array>

#include "data/gem_ids.h"

namespace quill {
namespace {

struct Glow {
  int gemId;
  Colour colour;
};

constexpr std::array<Glow, kGemCount> kGlows{{
    {0, {0.596f, 0.215f, 0.215f, 1}},
    {1, {0.654f, 0.482f, 0.262f, 1}},
    {2, {0.117f, 0.427f, 0.156f, 1}},
    {3, {0.254f, 0.552f, 0.654f, 1}},
    {4, {0.164f, 0.329f, 0.596f, 1}},
    {5, {0.423f, 0.2f, 0.521f, 1}},
    {6, {0.5f, 0.196f, 0.407f, 1}},
    {7, {0.274f, 0.447f, 0.156f, 1}},
    {8, {0.545f, 0.254f, 0.188f, 1}},
    {9, {0.227f, 0.184f, 0.462f, 1}},
    {10, {0.188f, 0.392f, 0.16f, 1}},
    {11, {0.34f, 0.37f, 0.411f, 1}},
    {12, {0.67f, 0.529f, 0.596f, 1}},
    {13, {0.427f, 0.36f, 0.3f, 1}},
    {14, {0.56f, 0.474f, 0.431f, 1}},
    {15, {0.196f, 0.317f, 0.478f, 1}},
    {16, {0.478f, 0.466f, 0.396f, 1}},
    {100, {1, 1, 1, 1}},
    {101, {1, 1, 1, 1}},
    {200, {0.525f, 0.607f, 0.639f, 1}},
    {201, {0.49f, 0.38f, 0.5f, 1}},
    {202, {0.72f, 0.5f, 0.349f, 1}},
    {203, {0.815f, 0.5f, 0.364f, 1}},
    {204, {0.83f, 0.529f, 0.364f, 1}},
    {205, {0.568f, 0.243f, 0.572f, 1}},
    {206, {0.49f, 0.38f, 0.5f, 1}},
    {207, {0.784f, 0.584f, 0.372f, 1}},
    {208, {0.07f, 0.243f, 0.529f, 1}},
    {209, {0.176f, 0.486f, 0.458f, 1}},
}};
// Rows are found by position, since the ids have gaps: 100 stands at index 17 and 200 at 19. This
// stops the build when a row is missing or out of order, which would otherwise give a gem the
// colour of another.
static_assert(std::ranges::equal(kGlows, kGemIds, {}, &Glow::gemId));

}  // namespace

Colour glowColour(int gemId) { return kGlows.at(std::size_t(gemIndex(gemId))).colour; }

}  // namespace quill
