/*
 * Audits the store after each frame: it works out which change of the balance the screen that is
 * up allows, and throws when the store shows another. check() first handles a change of screen,
 * then asks that screen's due function for the expected change, and last compares the store with
 * latest_ and takes it over. gameUnderWay_ links the screens: it is set when items are paid for or
 * play begins, cleared when the game is credited or has earned nothing, and keeps settled_ where
 * it was meanwhile. After a restart, requireProgressKept() judges the store by these two copies.
 */
#include "game/monkey/ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "platform/ads_client.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

constexpr int kWelcomeBonus = 30'000;
constexpr int kVideoReward = 200;
constexpr int kMissionReward = 500;
constexpr int kItemPrice = 1'500;
constexpr int kBoxPrice = 10'000;
constexpr std::size_t kGemsWithoutItem = 27;

/// Each draw adds a gem or a rank, until the gem is at its top rank.
int prizesIn(const SavedGame& game) {
  int prizes = 0;
  // A new gem adds one through Enable and a rank adds one through skillRank. Gems that are not
  // owned count too, with their rank, so the sum means something only as a difference between two
  // stores.
  for (const int id : kGemIds) prizes += game.gemData[id].Enable + game.gemData[id].skillRank;
  return prizes;
}

void requireSoundLineUp(const SavedGame& game) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int id = game.set[slot];
    // This comes first because the id indexes gemData in the next two checks. A gem in two slots
    // fails the last of them, since its position can match just one.
    require(isGemId(id) && familyOfGem(id) == familyOfSlot(slot), "a slot holds no gem of its family");
    require(game.gemData[id].Enable == 1, "a slot holds a gem that is not owned");
    require(game.gemData[id].position == slot, "a gem of the line-up thinks that it is elsewhere");
  }
  for (const int id : kGemIds) {
    const Gems_s& gem = game.gemData[id];
    // The loop above goes from slot to gem, this one from gem to slot, so a gem that left the
    // line-up but kept its position is caught.
    require(gem.position == kNoSlot || game.set[gem.position] == id, "a gem claims the slot of another");
    require(gem.GemLevel >= 1 && gem.GemLevel <= kMaxGemLevel, "a gem's level is out of range");
    require(gem.skillRank >= 1 && gem.skillRank <= kMaxSkillRank, "a gem's rank is out of range");
  }
}

void requireNoStepBack(const SavedGame& before, const SavedGame& after) {
  require(after.highScore >= before.highScore, "the high score has fallen");
  require(after.level >= before.level, "the player's level has fallen");
  require(after.firstBonus >= before.firstBonus, "the welcome bonus is on offer again");
  for (const int id : kGemIds) {
    const Gems_s& was = before.gemData[id];
    const Gems_s& is = after.gemData[id];
    require(is.Enable >= was.Enable && is.GemLevel >= was.GemLevel && is.skillRank >= was.skillRank,
            "a gem, or a level or rank of it, is lost");
  }
}

}  // namespace

void require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

void requireProgressKept(const SavedGame& settled, const SavedGame& latest, const SavedGame& found) {
  // Called once in each direction, this puts the store between the two copies: with a level of 4
  // settled and 6 latest, 4, 5 and 6 pass.
  requireNoStepBack(settled, found);
  requireNoStepBack(found, latest);
  // Coins have no values in between: a payment or credit has either been saved whole or not at
  // all.
  require(found.QuillCoins == settled.QuillCoins || found.QuillCoins == latest.QuillCoins,
          fmt::format("a restart has turned {} coins into {}", latest.QuillCoins, found.QuillCoins));
  require(found.PlayerName == latest.PlayerName && found.ObjectID == latest.ObjectID, "the account is lost");
  require(found.set == latest.set, "the line-up is lost");
  require(found.nextTime == latest.nextTime, "the wait for the next video is lost");
  require(found.daylyMissionFlag == settled.daylyMissionFlag, "the missions that were done are others now");
}

Ledger::Ledger(Game& game, Entries& entries)
    : game_(game),
      entries_(entries),
      stage_(game.stage()),
      store_(game.store()),
      screen_(&stage_.logo),
      latest_(store_),
      settled_(store_),
      boxesOpened_(game.audio().plays("boxOpenSE")) {
  // The handler holds its own share of the counter and not the ledger, so it can still count after
  // a restart has replaced the ledger.
  game.engine().platform().ads.rewardedVideo().addHandler([watched = videosWatched_](auto event) {
    if (event == RewardedVideo::Event::kRewarded) ++*watched;
  });
}

void Ledger::check(const GameObject& screen) {
  // A frame that brings a new screen is judged by the rules of the new one, so this has to come
  // before the due functions.
  if (&screen != screen_) changeScreen(screen);

  const int change = store_.QuillCoins - latest_.QuillCoins;
  // On a screen without a due function, such as the logo, nothing is due and any change of the
  // balance throws.
  int due = 0;
  if (screen_ == &stage_.title) due = dueOnTitle(change);
  if (screen_ == &stage_.play) due = dueOnPlay(change);
  if (screen_ == &stage_.customize) due = dueOnCustomize();
  if (screen_ == &stage_.gemBox) due = dueOnGemBox(change);
  if (change != due) require(false, fmt::format("the balance has changed by {} instead of {}", change, due));
  require(store_.QuillCoins >= 0, "the balance is negative");

  if (latest_ != store_) {
    requireSoundLineUp(store_);
    requireNoStepBack(latest_, store_);
    require(screen_ == &stage_.gemBox || prizesIn(store_) == prizesIn(latest_), "a prize without a box");
    latest_ = store_;
    // While a game is under way, settled_ stays at the store from before its items were paid for.
    if (!gameUnderWay_) settled_ = store_;
  }
}

void Ledger::changeScreen(const GameObject& screen) {
  require(screen_ != &stage_.title || videosSettled_ == *videosWatched_, "a video has not been paid for");
  // A game that earned nothing changes nothing when it ends.
  if (screen_ == &stage_.play && store_.lastGame.coinsEarned() == 0) gameUnderWay_ = false;
  require(screen_ != &stage_.play || !gameUnderWay_, "the earnings of a game were not credited at its end");

  int itemsUsed = 0;
  if (&screen == &stage_.play) {
    // The first item is judged by what it delivers: 28 gems on the field count as one item used,
    // 27 as none.
    const bool moreGems = fieldOf(game_).gems().size() > kGemsWithoutItem;
    itemsUsed = int(moreGems) + int(store_.item2Flag) + int(store_.item3Flag);
    gameUnderWay_ = true;
  }
  // On the way to any screen but play itemsUsed is 0, so items that were paid for must lead
  // straight into a game.
  require(itemsUsed == itemsPaid_, fmt::format("{} items for the price of {}", itemsUsed, itemsPaid_));
  itemsPaid_ = 0;
  screen_ = &screen;
}

int Ledger::dueOnTitle(int change) {
  if (store_.firstBonus == kBonusPaid && latest_.firstBonus != kBonusPaid) {
    return enter("welcome bonus", kWelcomeBonus);
  }
  // One reward is settled per frame. The sign of the change is enough here, as check() compares
  // the amount.
  if (change > 0 && videosSettled_ < *videosWatched_) {
    ++videosSettled_;
    return enter("video reward", kVideoReward);
  }
  if (change < 0 && !gameUnderWay_) {
    // The flags are counted in the frame of the payment: two items chosen make -3,000.
    itemsPaid_ = int(store_.item1Flag) + int(store_.item2Flag) + int(store_.item3Flag);
    gameUnderWay_ = true;
    return enter("items", -kItemPrice * itemsPaid_);
  }
  return 0;
}

// The game is credited, all at once, when it ends.
int Ledger::dueOnPlay(int change) {
  // A video watched during play pays no coins, so it is settled here and the title does not expect
  // a reward for it.
  videosSettled_ = *videosWatched_;
  const bool cleared = store_.daylyMissionFlag != latest_.daylyMissionFlag;
  if (change == 0 && !cleared) return 0;
  require(gameUnderWay_, "a game has been paid twice");
  gameUnderWay_ = false;
  int due = enter("earnings", store_.lastGame.coins);
  if (cleared) due += enter("mission", kMissionReward);
  return due;
}

int Ledger::dueOnCustomize() {
  int due = store_.set == latest_.set ? 0 : enter("line-up change", 0);
  for (const int id : kGemIds) {
    const Gems_s& was = latest_.gemData[id];
    const Gems_s& is = store_.gemData[id];
    // The price follows the level before the break: at level 19 it is 500 * (19 / 10 + 1) = 1,000.
    if (was.capFlag && !is.capFlag) due += enter("cap break", -500 * (was.GemLevel / 10 + 1));
    // Each level costs 100 times the level it starts from, so going from 3 to 5 in one frame takes
    // 300 + 400 = 700.
    for (int level = was.GemLevel; level < is.GemLevel; ++level) {
      require(!was.capFlag, "a gem has been raised past its cap");
      due += enter("level-up", -100 * level);
    }
  }
  return due;
}

// A box is paid for when it is opened, in the same save as its prize.
int Ledger::dueOnGemBox(int change) {
  const int opened = game_.audio().plays("boxOpenSE") - boxesOpened_;
  boxesOpened_ += opened;
  require(prizesIn(store_) - prizesIn(latest_) <= opened, "more prizes than boxes");
  // A change without an opened box passes this line, gets a due of 0 and is then refused by
  // check().
  if (change == 0 && opened == 0) return 0;
  return enter("gem box", -kBoxPrice * opened);
}

int Ledger::enter(const char* kind, int coins) {
  // The map belongs to the caller, so the counts go on over all ledgers that are given the same
  // one.
  ++entries_[kind];
  return coins;
}

}  // namespace quill::test
