#pragma once

#include <array>
#include <functional>

#include "messages/ranking_bar_recieve_message.h"
#include "online/player_icon.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {

/// One row of the ranking panel.
class rankingBarScript : public Component, public rankingBarRecieveMessage {
 public:
  struct Setup {
    Ref<Image> BarImg;
    Ref<Image> IconImg;
    /// For icons 1 to 3.
    std::array<Sprite, kPlayerIconCount> barSprites;
    std::array<Sprite, kPlayerIconCount> iconSprites;
    Ref<Text> rankingNumText;
    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Text> hiscoreText;
    Ref<Text> dateText;
    /// Lets the scene decorate the row for its rank, which is 0 for an empty place.
    std::function<void(int rank)> decorate;
  };

  explicit rankingBarScript(Setup setup) : setup_(std::move(setup)) {}

  /// An unknown icon leaves the pictures as they are.
  void drawRankingBarCalc(int icon, int rank, int level, const std::string& name, int score,
                          const std::string& date) override;

 private:
  Setup setup_;
};

}  // namespace quill
