/*
 * Plays by itself through pointer input, one decision per frame. When the finger is up and no wait
 * is left, plan either taps something at once or fills the route with the gems of the best run.
 * Later calls of act let follow visit one gem at a time, then lift the finger. The wait counter
 * paces all this, so act must be called once for each stepped frame.
 */
#include "support/scripted_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/graphics/camera.h"
#include "play/screen/ui_script.h"
#include "support/game_in_play.h"

namespace quill::test {
namespace {

using Run = std::vector<tumType*>;

constexpr int kFramesPerGem = 5;
constexpr int kFramesToThink = 12;
constexpr int kFramesToSettle = 40;

bool touching(const tumType& a, const tumType& b) {
  // The slack of 0.1 lets gems count as touching across a small gap.
  const float reach = tumType::kSingleRadius * (a.object().scale.x + b.object().scale.x) + 0.1f;
  return glm::length(a.object().position - b.object().position) < reach;
}

/// The gems that are free, and clear of the buttons and the edge of the screen.
Run reachableGems(const tumScript& field) {
  Run gems;
  for (const Handle<tumType>& gem : field.gems()) {
    const float y = gem->object().position.y;
    if (gem->onField() && !gem->mergeFlag && y > -2 && y < 4.2f) gems.push_back(gem.get());
  }
  return gems;
}

/// `head` and all that a run of its kind connects with it. A diamond pairs with a diamond, or else any gem.
Run runFrom(tumType& head, const Run& gems) {
  Run run{&head};
  // The run grows while it is searched, so each gem found is searched from in turn. The index
  // stays valid when push_back moves the storage, where an iterator would not.
  for (std::size_t i = 0; i < run.size(); ++i) {
    for (tumType* gem : gems) {
      const bool isNew = std::find(run.begin(), run.end(), gem) == run.end();
      if (isNew && gem->layerNum == head.layerNum && touching(*run[i], *gem)) run.push_back(gem);
    }
  }
  if (!head.isDiamond()) return run;
  // Two diamonds are enough, so the rest of a longer run is dropped. Only a diamond without such a
  // partner, and with an mNum of 1, goes on to look for any other gem.
  if (run.size() > 1) return {run[0], run[1]};
  for (tumType* gem : gems) {
    if (gem != &head && head.mNum == 1 && touching(head, *gem)) return {&head, gem};
  }
  return run;
}

int worth(const Run& run) {
  int merges = 0;
  // A gem counts by its mNum: a pair with 3 and 1 is worth 4 and beats three single gems, worth 3.
  // A lone gem is worth nothing.
  for (const tumType* gem : run) merges += gem->mNum;
  return run.size() > 1 ? merges : 0;
}

}  // namespace

tumScript& fieldOf(const Game& game) { return game.stage().play.descendant("field").get<tumScript>(); }

void ScriptedPlayer::act() {
  // The order of these branches matters: the wait after the last gem runs out before the finger
  // lifts, and a new plan starts only once it is up.
  if (wait_ > 0) {
    --wait_;
  } else if (!route_.empty()) {
    follow();
  } else if (down_) {
    game_.engine().input().release();
    down_ = false;
    wait_ = kFramesToThink;
  } else if (field_.startFlag && !field_.isTap()) {
    plan();
  }
}

void ScriptedPlayer::playUntilTimeUp() {
  for (int frame = 0; !field_.endFlag; ++frame) {
    if (frame == kLongestGame) throw std::runtime_error("the game does not end");
    act();
    game_.step();
  }
  route_.clear();
  down_ = false;
  game_.release();
}

void ScriptedPlayer::plan() {
  const Run gems = reachableGems(field_);
  const auto stone = std::find_if(gems.begin(), gems.end(), [](tumType* gem) { return gem->isRawStone(); });
  const bool itemHeld = game_.stage().playCanvas.get<UIScript>().itemReady();
  // An item that cannot act stays in its slot, so it gets every other turn at most.
  triedItem_ = itemHeld && !triedItem_;
  if (triedItem_) return tapAt(game_.object("play/itemSlot").worldPosition());
  if (stone != gems.end()) return tapAt((*stone)->object().position);

  Run best;
  for (tumType* head : gems) {
    Run run = runFrom(*head, gems);
    // The comparison is strict, so the first of equal runs wins, and a lone gem never replaces the
    // empty start.
    if (worth(run) > worth(best)) best = std::move(run);
  }
  if (!best.empty()) {
    route_.assign(best.begin(), best.end());
    return;
  }
  // With 50 gems on the field, 46 within reach are enough to shake at once. With fewer, it shakes
  // only if this frame's number is a multiple of 120.
  const bool allArrived = gems.size() + 4 >= field_.gems().size();
  if (allArrived || game_.engine().frame() % 120 == 0) {
    tapAt(game_.object("play/shake").worldPosition());
    // Replaces the shorter wait that tapAt has just set, so it has to follow the tap.
    wait_ = kFramesToSettle;
  }
}

void ScriptedPlayer::follow() {
  const Handle<tumType> gem = route_.front();
  route_.pop_front();
  // The gem may have gone since the plan was made. Its stop is skipped without a wait.
  if (!gem) return;
  const Vec2 point = game_.scene().camera().worldToScreen(gem->object().position);
  // The exchange returns the old state: the first gem gets a press, and later ones a move with the
  // finger still down.
  if (std::exchange(down_, true)) {
    game_.engine().input().move(point);
  } else {
    game_.engine().input().press(point);
  }
  // This call uses one frame itself, so 4 more make 5 per gem.
  wait_ = kFramesPerGem - 1;
}

void ScriptedPlayer::tapAt(Vec3 world) {
  game_.engine().input().press(game_.scene().camera().worldToScreen(world));
  game_.engine().input().release();
  wait_ = kFramesToThink;
}

}  // namespace quill::test
