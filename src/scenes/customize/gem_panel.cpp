/*
 * Builds the panel of one line-up gem: a card whose upper part opens the details and whose lower
 * part is the buying button. The visible parts are made first and handed to a `setGemScript`,
 * which both buttons call. The lights of the buying button follow that script's offer, so they are
 * added after it. A second gem, drawn above everything in the panel, stands in for the first while
 * a broken cap is celebrated.
 */
#include "scenes/customize/gem_panel.h"

#include "collection/customize/customize_script.h"
#include "collection/customize/set_gem_script.h"
#include "data/system_script.h"
#include "scenes/customize/celebrations.h"
#include "scenes/customize/set_stars.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/followers.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill::customize {
namespace {

using Offer = setGemScript::Offer;

constexpr Vec2 kGemPlace{0, 91};
constexpr float kGemRadius = 50;
constexpr Vec2 kButtonSize{216, 92};
constexpr int kRaisedGemOrder = 30;

Text& addLine(GameObject& parent, std::string name, Vec2 at, const TextStyle& style, Colour colour) {
  return kit::label(parent, std::move(name), at, style.coloured(colour).unwrapped());
}

/// Centres the label of a button that has no price under it.
class LabelPlacer : public Component {
 public:
  explicit LabelPlacer(GameObject& coin) : coin_(coin) {}

 private:
  void onAnimate() override {
    // With a coin the label moves up to leave room for the price line at -19; without one it sits
    // in the middle, a little larger. This is set anew every time, so switching the coin is
    // enough.
    object().position.y = coin_->activeSelf() ? 20 : 0;
    object().scale = Vec3(coin_->activeSelf() ? 1 : 1.1f);
  }

  Ref<GameObject> coin_;
};

/// The button is dark, and lights up while the player can pay: green for a level, red for a cap.
void lightWhenAffordable(GameObject& grounds, const setGemScript& panel) {
  const auto add = [&](const Sprite& sprite, std::function<bool()> condition) {
    kit::showWhile(kit::picture(grounds, sprite, {0, 0}, kButtonSize).object(), std::move(condition));
  };
  // The dark ground is always there. Each picture over it asks for a different offer, so at most
  // one shows, and none does while an offer is too dear.
  kit::picture(grounds, "customize/button_dark", {0, 0}, kButtonSize);
  add("customize/button_level", [&panel] { return panel.offer() == Offer::kLevelUp && panel.affordable(); });
  add("customize/button_cap", [&panel] { return panel.offer() == Offer::kCapBreak && panel.affordable(); });
  add("customize/button_max", [&panel] { return panel.offer() == Offer::kNothing; });
}

// A level-up pulses and spins the gem in its setting, while a cap break leaves that gem alone and
// animates the raised one. Both turns run down to 0, so the gems end upright.
void animateCheers(Animator& animator, GameObject& gem, GameObject& raisedGem, GameObject& level) {
  animator.state("rest");
  animator
      .state("levelUp", Clip()
                            .scale(gem, 1, 1.35f, {0, 0.45f, Ease::kPulse})
                            .turn(gem, 360, 0, {0, 0.55f})
                            .scale(level, 1, 1.5f, {0, 0.45f, Ease::kPulse}))
      .on("levelUp");
  // The raised gem grows to 2.3 by 0.4, holds until 1.1 and is back at 1 when it is hidden at 1.5,
  // matching the gem beneath it.
  const auto grow = [&raisedGem](float size) { raisedGem.scale = Vec3(size); };
  animator
      .state("capBreak", Clip()
                             .show(raisedGem, 0)
                             .keys({{0, 1}, {0.4f, 2.3f, Ease::kOutBack}, {1.1f, 2.3f}, {1.5f, 1}}, grow)
                             .turn(raisedGem, 720, 0, {0, 1.4f})
                             .hide(raisedGem, 1.5f))
      .on("capBreak");
}

void buildGemPanel(GameObject& panel, systemScript& store, customizeScript& screen) {
  kit::picture(panel, "customize/card", {0, 0}, {240, 336});

  const kit::Pressable details = kit::pressable(panel, "details", {0, 56}, {236, 218});
  // Takes back the 56 by which the pressable is raised, so places on the face count from the
  // middle of the panel. That puts the gem right under the raised one in `effects`.
  GameObject& face = details.face.addChild("upper", {0, -56});
  kit::picture(face, "customize/setting", kGemPlace, Vec2(146));
  GemView& gem = kit::gem(face, kGemPlace, kGemRadius);
  // The period depends on where the panel is when it is built, which keeps neighbours out of step:
  // at (400, 0) it is 6 seconds, at the origin 5.
  kit::sway(gem.object(), {.degrees = 14, .period = 5 + panel.position.x / 400 + panel.position.y / 900});
  kit::glitter(face, kGemPlace, {.area = Vec2(80), .starSize = 54, .perSecond = 0.5f});
  GameObject& chains = kit::picture(face, "customize/chains", kGemPlace, Vec2(146)).object();
  chains.name = "chains";
  Clip lock = Clip().fade(chains, 0, 1, {0.2f, 0.35f}).scale(chains, 1.9f, 1, {0.2f, 0.45f, Ease::kIn});
  playOnEnable(chains, lock);
  Image& skill = face.addChild("skillIcon", {-84, 132}).add<Image>({.size = Vec2(60)});
  Text& level = addLine(face, "level", {-54, -8}, kit::heading({104, 48}, 35), kit::kIvory);

  const kit::Pressable buy = kit::pressable(panel, "levelUp", {0, -110}, kButtonSize);
  // Made empty ahead of the coin and the label to keep its place before them; it can only be
  // filled once the script exists.
  GameObject& grounds = buy.face.addChild("grounds");
  GameObject& coin = kit::picture(buy.face, "ui/coin", {-52, -19}, Vec2(36)).object();
  Text& label = addLine(buy.face, "label", {0, 20}, kit::caption({186, 44}, 29), kit::kIvory);
  label.object().add<LabelPlacer>(coin);

  GameObject& effects = panel.addChild("effects", kGemPlace);
  GemView& raisedGem = kit::gem(effects, {0, 0}, kGemRadius);
  // The cheers move the gem's parent, because the sway already turns the gem object itself.
  GameObject& raised = *raisedGem.object().parent();
  // At 2.3 times its radius the gem reaches 91 + 115 = 206 above the middle of a card that ends at
  // 168, so it has to lie over what is around the panel.
  raised.order = kRaisedGemOrder;
  animateCheers(effects.add<Animator>(), *gem.object().parent(), raised, level.object());

  auto& script = panel.add<setGemScript>({
      .systemCash = store,
      .customObjCash = screen,
      .gemImg = gem,
      .GemObj = raised,
      .GemSprite = raisedGem,
      .skillIconImg = skill,
      .stars = addSetStars(face, {0, 32}),
      .capImg = chains,
      .nowlevelTxt = level,
      .nowBaseScoreTxt = addLine(face, "score", {0, -43}, kit::caption({210, 38}, 26), kit::kMist),
      .skillTxt = addLine(face, "rankWord", {37, -10}, kit::caption({64, 36}, 24, Align::kRight), kit::kMist),
      .skillRankTxt = addLine(face, "rank", {92, -8}, kit::heading({34, 44}, 30), kit::kPaleGold),
      .LVUPorCapTxt = label,
      .nextCoinsTxt = addLine(buy.face, "price", {20, -19}, kit::heading({104, 46}, 34), kit::kPaleGold),
      .coinImg = coin,
      .gemObj = effects,
      .lvUpEff = levelUpEffect(),
      .lvCapEff = capBreakEffect(),
  });
  lightWhenAffordable(grounds, script);
  details.button.onTap(script, &setGemScript::buttonCalc);
  buy.button.onTap(script, &setGemScript::LevelUpCalc);
}

}  // namespace

// Both references are kept in the template and must outlive it.
Template gemPanelTemplate(systemScript& store, GameObject& screen) {
  return {"gemPanel", [&store, &screen](GameObject& panel) {
            buildGemPanel(panel, store, screen.get<customizeScript>());
          }};
}

}  // namespace quill::customize
