#pragma once

#include "collection/customize/grade_stars.h"
#include "messages/set_gem_recieve_message.h"

namespace quill {

class customizeScript;
class GemView;
class Image;
class systemScript;
class Text;
struct Gems_s;

/// The panel of one line-up gem, and the only place where coins buy gem levels. Its button raises the level
/// or, at a cap, breaks the cap; each payment is covered by the balance and saved at once.
class setGemScript : public Component, public SetGemRecieveMessage {
 public:
  /// What the button does.
  enum class Offer { kLevelUp, kCapBreak, kNothing };

  struct Setup {
    Ref<systemScript> systemCash;
    /// The screen that the panel reports to.
    Ref<customizeScript> customObjCash;

    Ref<GemView> gemImg;
    /// The same gem, for the scene to raise above the screen.
    Ref<GameObject> GemObj;
    Ref<GemView> GemSprite;
    Ref<Image> skillIconImg;
    GradeStars stars;
    /// The mark of a gem that stands at a cap.
    Ref<GameObject> capImg;

    Ref<Text> nowlevelTxt;
    Ref<Text> nowBaseScoreTxt;
    /// The word for the skill rank, and the rank.
    Ref<Text> skillTxt;
    Ref<Text> skillRankTxt;

    /// The button's label, price and coin.
    Ref<Text> LVUPorCapTxt;
    Ref<Text> nextCoinsTxt;
    Ref<GameObject> coinImg;

    /// The parent of the two effects.
    Ref<GameObject> gemObj;
    Template lvUpEff;
    Template lvCapEff;
  };

  explicit setGemScript(Setup setup) : setup_(std::move(setup)) {}

  /// The button.
  void LevelUpCalc();
  /// A tap on the gem.
  void buttonCalc();

  /// Also stops the gem at a cap that it has newly reached. It saves nothing.
  void drawGems(int gemId) override;
  void returnSortingOrder() override { setup_.GemObj->setActive(false); }

  Offer offer() const;
  bool affordable() const;

 private:
  void onEnable() override;

  Gems_s& gem() const;
  /// The price of what the button offers.
  int nextNum() const;
  void breakCap();
  void levelUp();
  void drawFigures();
  void drawButton();
  void save(int code);

  Setup setup_;
  /// The gem id.
  int kind = 0;
};

}  // namespace quill
