#pragma once

#include "collection/gem_box/prize.h"
#include "numbers/digit_row.h"
#include "platform/engine/game_object.h"

namespace quill {

class Text;

/// The card ("kaisetu", explanation) that ends a reveal. It is filled while still hidden, at the draw; only
/// its number displays have to wait, because they start from 0 when they appear.
struct GemCard {
  Ref<GameObject> kaisetuUI;
  Ref<Text> gemName;
  Ref<Text> gemType;
  Ref<Text> skillText;
  Ref<Text> skillExplanatoryText;
  Ref<Image> skillIconImg;

  /// For a new gem.
  Ref<GameObject> newImg;
  Ref<GameObject> baseScoreObj;
  Ref<GameObject> baseScoreNum;

  /// For an owned gem: a line that shows either "before, after" or that the top has been reached.
  struct Change {
    Ref<GameObject> root;
    Ref<GameObject> normalDraw;
    Ref<GameObject> maxDraw;
    DigitRow originalNumImg;
    DigitRow newNumImg;
  };
  Change skillRankUpObj;
  /// Its two digits stand either side of a decimal point.
  Change magUpObj;
  Ref<GameObject> ScoreUpObj;
  Ref<GameObject> baseScoreOriginalNum;
  Ref<GameObject> baseScoreNewNum;

  /// Writes the gem's texts and icon. An unknown gem or language changes nothing.
  void describe(int gemId, int language) const;
  /// Chooses the lines that fit the prize.
  void prepare(const Prize& prize);
  void show(const Prize& prize) const;
  void hide() const;
};

}  // namespace quill
