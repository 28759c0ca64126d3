#pragma once

#include "data/language.h"

namespace quill::texts {

// clang-format off
/// The heading of the panel of odds.
inline constexpr Localized kOdds{
    "Probability of discharge", "排出確率", "获得概率", "획득 확률", "Probabilità di estrazione", "Gewinnchancen",
    "Probabilités de tirage", "Шансы выпадения", "Probabilidades de obtención", "Winkansen", "मिलने की संभावना",
    "احتمالات السحب"};
// clang-format on

/// Beneath the heading: the edition of the odds, the same in every language.
inline constexpr const char* kOddsVersion = "ver.1.0.0 (Cascade)";

}  // namespace quill::texts
