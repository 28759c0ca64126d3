/*
 * Puts the ranking panel on a screen of its own, with music, a control script for the close button
 * and an animator that brings the panel in and takes it out.
 */
#include "scenes/ranking/ranking_scene.h"

#include "online/ranking_ctrl_script.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/sounds.h"
#include "scenes/ranking/ranking_panel.h"

namespace quill {

void buildRanking(const Stage& stage) {
  const RankingPanel panel = buildRankingPanel(stage.ranking, stage.system, stage.rankingData);
  // The builder hands the panel over switched off.
  panel.root.setActive(true);
  kit::music(stage.ranking, "kankyo");
  auto& control =
      stage.ranking.add<rankingCtrlScript>({.titleRoot = stage.title, .tapSE = kit::sound("tapSE")});
  panel.close.onTap(control, &rankingCtrlScript::endCalc);

  auto& animator = stage.ranking.add<Animator>();
  animator.state("arrive", kit::arrive(panel.root).sound("panelOpen", 0));
  // `moveTitleCalc` is called at `kLeaveTime`, when the leaving movement has run its course.
  animator
      .state("end", kit::leave(panel.root).call(kit::kLeaveTime, control, &rankingCtrlScript::moveTitleCalc))
      .on("end", {"arrive"});
}

}  // namespace quill
