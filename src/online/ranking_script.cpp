/*
 * Copies the fields of the ranking data into the panel's rows. Switching the panel on decides
 * which parts have data; the next update draws those and clears their flags, so data that arrive
 * later wait for the next switch-on. The handles cached at creation have to be there before the
 * panel is enabled.
 */
#include "online/ranking_script.h"

#include <utility>

#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "messages/ranking_bar_recieve_message.h"
#include "online/player_icon.h"
#include "online/ranking_data_script.h"

namespace quill {

void rankingScript::onCreate() {
  sysCash_ = setup_.sysObj->get<systemScript>();
  rankCash_ = setup_.rankingObj->get<rankingDataScript>();
}

void rankingScript::onEnable() {
  setup_.worldRankObj->setActive(true);
  setText(*setup_.closeText, texts::kClose, sysCash_->language);
  myDrawFlag_ = rankCash_->myIcon > kNoIcon;
  worldDrawFlag_ = rankCash_->worldRanking.front().rank > 0;
}

void rankingScript::onUpdate() {
  if (std::exchange(myDrawFlag_, false)) drawOwnRow();
  if (std::exchange(worldDrawFlag_, false)) drawWorldList();
}

void rankingScript::drawOwnRow() const {
  const rankingDataScript& data = *rankCash_;
  send(setup_.MyRankingBar, &rankingBarRecieveMessage::drawRankingBarCalc, data.myIcon, data.currentRank,
       data.myLevel, data.myName, data.currentScore, data.myDate);

  const bool listed = data.currentRank >= 1 && data.currentRank <= kWorldRankingSize;
  setup_.flashingObj->setActive(listed);
  // Rank 1 puts the marker at 2030, rank 3 at 2030 - 140 * 2 = 1750. A rank outside the list hides
  // it.
  if (listed) setup_.flashingObj->position = {0, rowY(data.currentRank - 1), 0};
}

void rankingScript::drawWorldList() const {
  for (std::size_t i = 0; i < rankCash_->worldRanking.size(); ++i) {
    const WR& place = rankCash_->worldRanking[i];
    // Empty places are sent too, with rank 0, so each row is redrawn. at() throws if the scene
    // supplies fewer rows than there are places.
    send(setup_.world.at(i), &rankingBarRecieveMessage::drawRankingBarCalc, place.iconNum, place.rank,
         place.level, place.name, place.highScore, place.date);
  }
}

}  // namespace quill
