#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

class rankingDataScript;
class systemScript;

/// The ranking panel. It draws what the ranking data hold once, in the first frame after it is switched on.
class rankingScript : public Component {
 public:
  /// Where the rows lie in the marker's parent.
  static constexpr float kFirstRowY = 2030;
  static constexpr float kRowPitch = 140;
  static constexpr float rowY(int index) { return kFirstRowY - kRowPitch * static_cast<float>(index); }

  struct Setup {
    Ref<GameObject> sysObj;
    Ref<GameObject> rankingObj;
    Ref<Text> closeText;
    /// The marker on the player's place in the list.
    Ref<GameObject> flashingObj;
    Ref<GameObject> worldRankObj;
    Ref<GameObject> MyRankingBar;
    /// The list's rows, from the top.
    std::vector<Ref<GameObject>> world;
  };

  explicit rankingScript(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onCreate() override;
  void onEnable() override;
  void onUpdate() override;

  void drawOwnRow() const;
  void drawWorldList() const;

  Setup setup_;
  Handle<systemScript> sysCash_;
  Handle<rankingDataScript> rankCash_;
  bool myDrawFlag_ = false;
  bool worldDrawFlag_ = false;
};

}  // namespace quill
