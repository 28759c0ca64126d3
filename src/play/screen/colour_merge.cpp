/*
 * Merges the gems of one layer into a single gem, one pair at a time. start() collects them and
 * locks them with mergeFlag. Each step() first drops members that have left or changed layer, and
 * after the opening wait folds the first member into the second, until fewer than two remain.
 * stop() then frees whoever is left, and zone mode ends the run early in the same way.
 */
#include "play/screen/colour_merge.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "play/field/tum_script.h"
#include "play/gem/tum_type.h"

namespace quill {
namespace {

/// The gems show themselves for this long before the first step.
constexpr float kWaitSeconds = 0.7f;
constexpr float kStepSeconds = 0.1f;
constexpr std::size_t kFewestGems = 2;

}  // namespace

// A gem object can be switched on again for a new life, so the handle alone is not enough: the
// life number must still be the one noted in start().
bool ColourMerge::Member::onField() const { return gem && gem->onField() && gem->life == life; }

bool ColourMerge::holds(const tumType& gem) const {
  return std::any_of(removableBallList_.begin(), removableBallList_.end(),
                     [&](const Member& member) { return member.gem == &gem && member.onField(); });
}

bool ColourMerge::start(tumScript& field, int layer) {
  std::vector<Member> found;
  for (const auto& gem : field.gems()) {
    if (gem && gem->onField() && gem->object().layer == layer) found.push_back({gem, gem->life});
  }
  // Nothing has been locked or replaced yet, so a refusal leaves the gems and the present list
  // untouched.
  if (found.size() < kFewestGems) return false;

  removableBallList_ = std::move(found);
  layer_ = layer;
  itemStartTimer_ = mergeTimer_ = 0;
  for (const Member& member : removableBallList_) {
    member.gem->mergeFlag = true;
    member.gem->animate("spMerge");
  }
  return true;
}

void ColourMerge::step(tumScript& field) {
  if (!running() || field.endFlag) return;
  if (field.feeverFlag) {
    stop();
    return;
  }
  keepRemainingGems();
  itemStartTimer_ += kFrameTime;
  if (itemStartTimer_ <= kWaitSeconds) return;

  mergeTimer_ += kFrameTime;
  // mergeTimer_ starts only after the wait, so five gems need four merges, the first a little over
  // 0.8 seconds after the start.
  if (removableBallList_.size() >= kFewestGems && mergeTimer_ > kStepSeconds) {
    mergeFirstIntoSecond(field);
    mergeTimer_ = 0;
  }
  if (removableBallList_.size() < kFewestGems) stop();
}

void ColourMerge::stop() {
  for (const Member& member : removableBallList_) {
    if (!member.onField()) continue;
    // A gem on its way to becoming a diamond is freed by that change, when it is done.
    if (!member.gem->changing()) member.gem->mergeFlag = false;
    member.gem->AnmCash->setEnabled(true);
  }
  removableBallList_.clear();
}

void ColourMerge::keepRemainingGems() {
  // The end of a chain and the time-up unlock gems that still wait here, so the locks are renewed.
  for (const Member& member : removableBallList_) {
    // The flag doubles as the mark for the removal below: a gem that now lies on another layer is
    // unlocked and leaves the list.
    if (member.onField()) member.gem->mergeFlag = member.gem->object().layer == layer_;
  }
  std::erase_if(removableBallList_,
                [](const Member& member) { return !member.onField() || !member.gem->mergeFlag; });
}

void ColourMerge::mergeFirstIntoSecond(tumScript& field) {
  tumType& giver = *removableBallList_[0].gem;
  tumType& receiver = *removableBallList_[1].gem;
  // The references are to the gems and not to list entries, so they outlive this erase. The
  // receiver moves to the front and is the giver of the next step.
  removableBallList_.erase(removableBallList_.begin());

  send(field.object(), &MainRecieveMessage::PoolObjectCalc, giver.object());
  receiver.mNum += giver.mNum;
  receiver.CurrentArea += giver.CurrentArea;
  // mergeCalc is given the new total and not the area added, so the sum has to be made first.
  send(receiver.object(), &IRecieveMessage::mergeCalc, receiver.CurrentArea);
  field.scene().instantiate(MergeSE_);
  send(field.object(), &MainRecieveMessage::CreateTumPool);
  field.mission.countItemMergeStep(receiver.GemNum);
}

}  // namespace quill
