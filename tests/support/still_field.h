#pragma once

#include <string_view>
#include <vector>

#include "support/game_in_play.h"

namespace quill::test {

/// A real game in which nothing pulls on the gems, so that a test can put them where it wants them. The
/// others wait far above the screen; they, and all that respawn, are of the last colour.
class StillField : public GameInPlay {
 public:
  using Gems = std::vector<tumType*>;

  static constexpr int kSpareKind = 6;
  /// The distance between single gems that touch.
  static constexpr float kPitch = 0.72f;

  /// `beforehand` is what happens before the game starts.
  explicit StillField(GameOptions options = {}, const std::function<void(Game&)>& beforehand = {});

  struct Placement {
    int kind = 0;
    Vec2 at{0, 1};
    int mergeCount = 1;
  };
  /// Brings one of the spare gems in. Nothing is paid for its merges.
  tumType& place(const Placement& placement);
  /// Single gems of those kinds that touch, from the left.
  Gems row(const std::vector<int>& kinds, float y = 1);

  /// Presses on the first gem and passes over the others.
  void drag(const Gems& gems);
  /// The same, and lifts the finger.
  void trace(const Gems& gems);
  /// Steps until neither chain is in hand.
  void finishMerges();
  /// Steps until `gem` has burst, and returns the frames that took.
  int awaitBurst(tumType& gem);

  /// The field's live effects, popups and items of that name.
  std::vector<GameObject*> effects(std::string_view name) const;

 private:
  std::size_t placed_ = 0;
};

}  // namespace quill::test
