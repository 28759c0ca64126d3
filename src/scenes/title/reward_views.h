#pragma once

// What the title shows of its two coin rewards.

#include "menus/title/reward_count.h"
#include "menus/title/video_offer.h"

namespace quill {

class Animator;
class titleScript;

struct VideoButton {
  VideoOffer::Setup offer;
  Text& text;
};

/// Adds the button "watchVideo" over the plate that shows the "countdown" to it.
VideoButton addVideoButton(GameObject& parent, Vec2 at, adControllerScript& ads);

struct BonusMarker {
  GameObject& object;
  Text& text;
};

/// Adds "bonusMarker", a speech bubble that points up at `tip`.
BonusMarker addBonusMarker(GameObject& parent, Vec2 tip);

/// Adds "addCoins", the pop-up from which a reward rises into the balance above it.
RewardCount::Setup addRewardPopUp(GameObject& parent, Vec2 at);

struct RewardBanner {
  GameObject& view;
  GameObject& prize;
  Text& text;
};

/// Adds "rewardBanner", the shower of coins that announces a reward.
RewardBanner addRewardBanner(GameObject& parent);
void addRewardClips(Animator& animator, const RewardBanner& banner, titleScript& title);

}  // namespace quill
