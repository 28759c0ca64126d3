/*
 * Fills one ranking row from the values it is given, then hands the rank to the scene's decoration
 * callback.
 */
#include "online/ranking_bar_script.h"

namespace quill {

void rankingBarScript::drawRankingBarCalc(int icon, int rank, int level, const std::string& name, int score,
                                          const std::string& date) {
  // The range check keeps the index inside both sprite arrays: kManIcon maps to element 0,
  // kNeutralIcon to the last one used.
  if (icon >= kManIcon && icon <= kNeutralIcon) {
    setup_.BarImg->sprite = setup_.barSprites[icon - kManIcon];
    setup_.IconImg->sprite = setup_.iconSprites[icon - kManIcon];
  }
  setup_.rankingNumText->text = std::to_string(rank);
  setup_.levelText->text = "Lv " + std::to_string(level);
  setup_.nameText->text = name;
  setup_.hiscoreText->text = std::to_string(score) + " Pts";
  setup_.dateText->text = date;
  setup_.decorate(rank);
}

}  // namespace quill
