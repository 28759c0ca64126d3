/*
 * Shows one line-up gem and sells its next level or cap break. Offer, price and label are worked
 * out afresh from the gem's level and capFlag in the saved game, so they change as soon as the gem
 * does. A payment starts the screen's countdown, takes the coins, changes and saves the gem, saves
 * the player, and then redraws the list cell and this panel.
 */
#include "collection/customize/set_gem_script.h"

#include <cmath>

#include "collection/customize/customize_script.h"
#include "collection/texts/customize_texts.h"
#include "collection/texts/gem_texts.h"
#include "data/system_script.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene.h"
#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"
#include "platform/ui/text.h"

namespace quill {
namespace {

/// A level costs this much for each level that the gem has.
constexpr int kPricePerLevel = 100;
/// The first cap costs two of these, and each later one another.
constexpr int kCapPriceStep = 500;

// The top level counts as a cap as well. The last test comes after both others, so a gem stopped
// just now loses its amount at once.
void applyCap(Gems_s& gem) {
  if (gem.GemLevel >= kMaxGemLevel) gem.capFlag = true;
  if (!gem.capFlag) gem.stopAtNewCap();
  if (gem.capFlag) gem.amount = 0;
}

const Localized& labelOf(setGemScript::Offer offer) {
  if (offer == setGemScript::Offer::kLevelUp) return customize::kLevelUp;
  return offer == setGemScript::Offer::kCapBreak ? customize::kBreakCap : customize::kMaximum;
}

}  // namespace

void setGemScript::onEnable() { returnSortingOrder(); }

// A reference into the saved game: what is changed through it is changed for the whole program,
// though not yet saved.
Gems_s& setGemScript::gem() const { return setup_.systemCash->gemData[kind]; }

setGemScript::Offer setGemScript::offer() const {
  // Tested before capFlag, which applyCap also sets at the top level; the other order would offer
  // a cap break there.
  if (gem().GemLevel >= kMaxGemLevel) return Offer::kNothing;
  return gem().capFlag ? Offer::kCapBreak : Offer::kLevelUp;
}

int setGemScript::nextNum() const {
  const int level = gem().GemLevel;
  // A level at level 7 costs 700. At the first cap the division gives 1, so breaking it costs 500
  // * 2 = 1000, and the second costs 1500. The callers that charge or show the price rule out
  // kNothing first.
  return offer() == Offer::kCapBreak ? kCapPriceStep * (level / kLevelsPerCap + 1) : kPricePerLevel * level;
}

bool setGemScript::affordable() const { return setup_.systemCash->QuillCoins >= nextNum(); }

void setGemScript::drawGems(int gemId) {
  if (!isGemId(gemId)) return;
  kind = gemId;
  // Must precede drawButton, whose label and price depend on capFlag.
  applyCap(gem());
  drawFigures();
  drawButton();
  setup_.gemImg->show(kind);
  setup_.GemSprite->show(kind);
  setup_.skillIconImg->sprite = skillIcon(kind);
  showGrade(setup_.stars, gem().grade);
}

void setGemScript::drawFigures() {
  const int language = setup_.systemCash->language;
  if (!isLanguage(language)) return;
  const auto line = [language](const std::string& word, int value) {
    // Arabic puts the number first: "12 LV" instead of "LV 12".
    return language == kArabic ? std::to_string(value) + ' ' + word : word + ' ' + std::to_string(value);
  };
  setup_.nowlevelTxt->text = line("LV", gem().GemLevel);
  // Rounded up, so 126.25 shows as 127.
  setup_.nowBaseScoreTxt->text = line("Score", int(std::ceil(gem().baseScore * gem().magnification)));
  setText(*setup_.skillTxt, customize::kRank, language);
  setup_.skillRankTxt->text = std::to_string(gem().skillRank);
}

void setGemScript::drawButton() {
  const bool forSale = offer() != Offer::kNothing;
  setText(*setup_.LVUPorCapTxt, labelOf(offer()), setup_.systemCash->language);
  setup_.nextCoinsTxt->text = forSale ? std::to_string(nextNum()) : "";
  setup_.coinImg->setActive(forSale);
  setup_.capImg->setActive(offer() == Offer::kCapBreak);
}

void setGemScript::LevelUpCalc() {
  if (offer() == Offer::kNothing) return;
  GameObject& screen = setup_.customObjCash->object();
  if (!affordable()) {
    send(screen, &CustomizeRecieveMessage::emptyCoinsCalc);
    return;
  }

  // The countdown needs the balance from before the payment, and both uses of the price must come
  // before the gem changes, since that changes the price.
  setup_.customObjCash->countDown.start(setup_.systemCash->QuillCoins, nextNum());
  setup_.systemCash->QuillCoins -= nextNum();
  if (offer() == Offer::kCapBreak) {
    breakCap();
  } else {
    levelUp();
  }
  save(kSavePlayer);
  send(screen, &CustomizeRecieveMessage::levelRefresh, kind);
  drawGems(kind);
}

void setGemScript::breakCap() {
  // The level stays as it is; only the flag that held it goes.
  gem().capFlag = false;
  save(kind);
  setup_.customObjCash->object().get<Animator>().setTrigger("lvUp");
  setup_.gemObj->instantiate(setup_.lvCapEff);
}

void setGemScript::levelUp() {
  gem().raiseLevel();
  // applyCap clears this only at a cap, but a bought level starts from 0 everywhere.
  gem().amount = 0;
  // Before the save, or a restart would let the gem earn its way past the cap.
  applyCap(gem());
  // This saves the gem.
  send(setup_.systemCash->object(), &SysRecieveMessage::nextExpCalc, kind);
  setup_.gemObj->instantiate(setup_.lvUpEff);
}

void setGemScript::buttonCalc() {
  send(setup_.customObjCash->object(), &CustomizeRecieveMessage::DrawInformation, kind);
  // Only the first tap has something to save.
  if (gem().newFlag != 0) return;
  gem().newFlag = 1;
  save(kind);
}

void setGemScript::save(int code) { send(setup_.systemCash->object(), &SysRecieveMessage::SaveCalc, code); }

}  // namespace quill
