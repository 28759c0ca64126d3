/*
 * Drives a running game through a fixed script of taps, waits and state changes, and calls the
 * sightseer with a name at each view. The legs run in one sequence, and each starts on the screen
 * the leg before it left open, with the store, clock and backend settings made so far. They steer
 * the outcome from three sides: the store and clock are written directly, the backend is made to
 * fail or stall, and the random engine is rigged for the gem boxes. A state that is not reached in
 * time throws, which ends the walk.
 */
#include "support/tour.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "collection/gem_box/tiers.h"
#include "host/ads/built_in_ads.h"
#include "play/clock/time_script.h"
#include "support/backend_faults.h"
#include "support/player.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

/// Long enough for a panel or a screen to come to rest.
constexpr float kSettleTime = 0.7f;
// Has to match the pages the game shows: howTo() taps next on pages 1 to 19 and close on page 20.
constexpr int kHowToPages = 20;

constexpr Localized kPlayerNames{"Ada",      "さくら",     "小宝",  "하늘",       "Giulia", "Maximiliane",
                                 "Éléonore", "Александра", "Lucía", "Wilhelmina", "अनन्या",  "ياسمين"};

/// Among them the widest names and the largest figures that a row has to hold.
std::vector<Rival> rivals() {
  return {{"WOMBATWOMBAT", 1'204'800'350, kManIcon, 999},
          {"宝石の魔法使いさくらんぼ", 2'871'240, kWomanIcon, 87},
          {"Мирослава", 1'630'900, kWomanIcon, 64},
          {"Bo", 902'115, kManIcon, 41},
          {"نجمة", 488'020, kWomanIcon, 33},
          {"Quartz", 121'700, kManIcon, 18},
          {"별빛", 97'310, kManIcon, 12},
          {"Juniper", 75'480, kWomanIcon, 9},
          {"Tomás", 31'065, kManIcon, 4}};
}

// Holds the game and the means to disturb it for one walk. It keeps a reference to the sightseer,
// which therefore has to outlive it.
class Tour {
 public:
  Tour(int language, ScreenSize screen, const Sightseer& see, const FrameRunner& runFrame)
      : language_(language),
        see_(see),
        game_(faults_.options({.start = StartAt::kLoading, .screen = screen, .runFrame = runFrame})) {}

  void walk() {
    startUp();
    registration();
    title();
    howTo();
    video();
    ranking();
    growCollection();
    play();
    timeUp();
    result();
    resultDialogs();
    customize();
    gemBox();
    laterStart();
  }

 private:
  void startUp();
  void registration();
  void title();
  void howTo();
  void video();
  void ranking();
  void growCollection();
  void play();
  void timeUp();
  void result();
  void resultDialogs();
  void customize();
  void gemBox();
  void laterStart();

  // Lets the game run first and shows it afterwards, so the time given decides which moment of an
  // animation is seen.
  void look(const std::string& sight, float after = kSettleTime) {
    game_.runFor(after);
    see_(sight, game_);
  }
  void tapAndLook(std::string_view button, const std::string& sight, float after = kSettleTime) {
    game_.tap(button);
    look(sight, after);
  }
  void awaitAndLook(std::string_view path, const std::string& sight, float after = kSettleTime) {
    game_.waitFor(path);
    look(sight, after);
  }

  /// Plays until the finger holds a chain of that many gems, on a field that no rebirth dims.
  void traceChain(ScriptedPlayer& player, int gems);
  void openBoxWith(int gemId);
  systemScript& store() const { return game_.store(); }
  // Looked up again at each call, so no reference to the script is kept across a change of screen
  // or a restart.
  timeScript& clock() const { return game_.object("play/clock").get<timeScript>(); }

  int language_;
  const Sightseer& see_;
  // Declared before game_ because the constructor builds the game from faults_.options(), and
  // members are initialised in the order of their declaration.
  BackendFaults faults_;
  Game game_;
};

void Tour::startUp() {
  look("loading", 1.08f);
  game_.waitFor("logoScreen");
  // The rivals, the language and the unreachable backend are set while the logo still shows, ahead
  // of the login screen, whose first sight is the connection error.
  addRivals(game_, rivals());
  store().language = language_;
  faults_.reachable = false;
  look("logo", 1.9f);
}

void Tour::registration() {
  awaitAndLook("login/connectionError", "login-offline");
  faults_.reachable = true;
  tapAndLook("connectionError/close", "login-online");
  tapAndLook("connectionSuccess/close", "login-language", 1);
  tapAndLook("login/language" + std::to_string(language_), "login-name", 1);

  game_.tap("login/nameInput");
  game_.type(std::string(*kPlayerNames.in(language_)));
  tapAndLook("login/womenButton", "login-filled");
  // Each refusal ends in the same nameError dialog. Closing it returns to the form with the name
  // still filled in, so the next round can tap register straight away.
  for (const auto& [refusal, sight] : {std::pair<std::string_view, const char*>{kNameTaken, "login-taken"},
                                       {"no reason", "login-refused"}}) {
    faults_.errors[BackendFaults::kSignUp] = refusal;
    tapAndLook("login/register", sight);
    game_.tap("nameError/close");
  }
  // Without this the sign-up would be refused a third time and login/registered would not appear.
  faults_.errors.clear();
  tapAndLook("login/register", "login-registered");
  tapAndLook("login/registered/close", "login-start", 1.5f);
  logInByTouch(game_);
}

void Tour::title() {
  look("title-first", 1.2f);
  tapAndLook("title/toGemBox", "title-no-coins");
  game_.tap("title/notEnoughCoins/close");
  tapAndLook("title/toSettings", "title-settings");
  game_.tap("settings/close");
}

void Tour::howTo() {
  game_.tap("title/toHowTo");
  for (int page = 1; page <= kHowToPages; ++page) {
    look(fmt::format("how-to-{:02}", page), 1.5f);
    game_.tap(page < kHowToPages ? "howTo/next" : "howTo/close");
  }
  awaitAndLook("title/rewardBanner", "title-bonus");
  awaitAndLook("title/addCoins", "title-bonus-count");
  look("title", 3);
}

void Tour::video() {
  game_.tap("title/watchVideo");
  for (int second = 1; second <= 5; ++second) look(fmt::format("video-{}", second), 1.05f);
  awaitAndLook("title/rewardBanner", "title-video-reward");
  game_.runFor(5);
}

void Tour::ranking() {
  // Set before the tap, so that the request hangs long enough to show the waiting state and then
  // the error. It is lifted before the second tap, which has to reach the ranking.
  faults_.stalled = true;
  tapAndLook("title/toRanking", "title-waiting");
  awaitAndLook("title/errorInfo", "title-offline");
  faults_.stalled = false;
  game_.tap("title/errorInfo/close");
  game_.tap("title/toRanking");
  awaitAndLook("ranking", "ranking", 1.2f);
  game_.tap("ranking/close");
}

/// The collection of somebody who has played for some weeks.
void Tour::growCollection() {
  for (const int id : {7, 9, 11, 13, 15, 16, 204, 206}) store().gemData[id].Enable = 1;
  for (const int id : {9, 11, 204}) store().gemData[id].newFlag = 1;
  constexpr std::array<int, kSlotCount> kLevels{14, 10, 7, 23, 5, 9, 3, 12, kMaxGemLevel, 90, 2};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const int id = store().set[slot];
    Gems_s& gem = store().gemData[id];
    gem.newFlag = 1;
    // Climbs one level at a time, as nextExpCalc() has to follow each raise. Clearing capFlag
    // first lets the climb pass caps on the way, and stopAtNewCap() runs after the last raise too.
    // Slot 1 stops at level 10, where customize() shows the cap break; a gem already at its level
    // is left alone.
    while (gem.GemLevel < kLevels.at(std::size_t(slot))) {
      gem.capFlag = false;
      gem.raiseLevel();
      store().nextExpCalc(id);
      gem.stopAtNewCap();
    }
  }
  store().gemData[kFirstZoneGemId].skillRank = kMaxSkillRank;
  store().level = 9;
  store().levelAmount = 0.7f;
  store().highScore = 64'200;
}

// Returns with the finger still down, so the caller has to release it once the sight is taken. The
// test comes before player.act(), which keeps the player from finishing the chain that was just
// found.
void Tour::traceChain(ScriptedPlayer& player, int gems) {
  const Chain& chain = fieldOf(game_).chain1;
  const auto traced = [&] {
    // Holds at least 12 on the clock in every round, or the game could end while a long enough
    // chain is still being sought.
    clock().nowTime = std::max(clock().nowTime, 12.f);
    // The count is taken as one short of the gems held: for 4 gems the wait ends once count()
    // reaches 3.
    if (chain.tracing() && chain.count() + 1 >= gems && !game_.showing("play/dim")) return true;
    player.act();
    return false;
  };
  if (!game_.runUntil(traced, 120)) throw std::runtime_error("no chain was traced");
}

void Tour::play() {
  game_.tap("title/item1");
  game_.tap("title/item2");
  tapAndLook("title/item3", "title-items");
  game_.tap("title/start");
  awaitAndLook("play", "play-ready", 0.6f);

  tumScript& field = fieldOf(game_);
  ScriptedPlayer player(game_);
  const auto playFor = [&](float seconds) {
    // The time is worked out from the frame number instead of being summed up, so rounding errors
    // do not build up. The player acts before each step.
    for (int frame = 0; float(frame) * kFrameTime < seconds; ++frame, game_.step()) player.act();
  };
  game_.runFor(2);
  field.debugStone();
  playFor(2.5f);
  traceChain(player, 4);
  look("play-chain", 0.1f);

  game_.release();
  game_.runFor(1);
  field.zoneTimeUpdateCalc(field.zone.zoneTime);
  field.feeverFlag = true;
  field.startFever();
  look("play-zone-start", 0.7f);
  playFor(3);
  traceChain(player, 5);
  look("play-zone", 0.1f);
  game_.release();
  look("play-zone-burst", 0.6f);
  // Nobody touches the field here; the game just runs until it drops the flag that was raised
  // above.
  if (!game_.runUntil([&] { return !field.feeverFlag; }, 90)) throw std::runtime_error("the zone never ends");

  field.debugStone();
  field.diamondUpCalc(10);
  field.gemStoneUpCalc(10);
  clock().nowTime = 4.27f;
  field.redrawClock();
  look("play-boosts", 2);
  field.blackFlag = true;
  look("play-black", 2);
}

void Tour::timeUp() {
  clock().nowTime = 0;
  look("play-offer", 1.6f);
  game_.tap("offer/video");
  awaitAndLook("play/extraStart", "play-extra-time", 2);
  game_.tap("play/extraStart", 10);
  game_.runFor(1);
  // The extra time has been used by now, so this second end leads to the time-up panel instead of
  // the offer.
  clock().nowTime = 0;
  look("play-time-up", 1.6f);
  tapAndLook("timeUp/end", "play-gem-experience", 1.6f);
}

void Tour::result() {
  // Just as the play screen hands over, so that every part of the result has something to celebrate.
  if (!game_.runUntil([&] { return game_.stage().result.active(); }))
    throw std::runtime_error("no result came");
  // Hidden while the store is rewritten and the game settled, then shown again, so that the result
  // screen starts afresh from the new figures.
  game_.stage().result.setActive(false);
  // The player as the game found them, to be credited with this game instead.
  const GameOutcome& before = store().lastGame;
  store().highScore = before.highScore;
  store().level = before.level;
  store().levelAmount = before.levelAmount;
  store().nextExp = before.nextExp;
  store().QuillCoins = before.QuillCoins;
  // Twice the 64,200 that growCollection() set as high score, and a little more, so this game
  // counts as a new best.
  store().lastScoreCash = 128'460;
  store().getExp = 200;
  store().getCoins = 146;
  store().item3Flag = true;
  store().missionKind[0] = store().missionFlag = 0;
  store().daylyMissionFlag = {};
  store().missionNum = 812;
  store().settleGame();
  game_.stage().result.setActive(true);

  look("result-score", 1.5f);
  // The waits follow the order in which the result screen plays its parts. The rank-up dialog
  // comes last and is closed before resultDialogs() taps the buttons beneath.
  awaitAndLook("result/levelUp", "result-level-up", 0.5f);
  awaitAndLook("result/clearEff", "result-mission", 0.9f);
  awaitAndLook("result/addCoins", "result-coins", 0.8f);
  awaitAndLook("result/rankUp", "result-rank-up", 1.4f);
  tapAndLook("rankUp/close", "result", 1);
}

void Tour::resultDialogs() {
  tapAndLook("result/toRanking", "result-ranking", 1.2f);
  game_.tap("result/rankingPanel/close");
  faults_.stalled = true;
  game_.tap("result/toRanking");
  awaitAndLook("result/errorInfo", "result-offline");
  faults_.stalled = false;
  game_.tap("result/errorInfo/close");
}

void Tour::customize() {
  game_.tap("result/toCustomize");
  awaitAndLook("customize", "customize", 1);
  tapAndLook("setGemsRoot_0/levelUp", "customize-level-up", 0.3f);
  tapAndLook("setGemsRoot_1/levelUp", "customize-cap-break", 0.5f);
  game_.runFor(2);
  tapAndLook("setGemsRoot_3/details", "customize-gem");
  game_.tap("gemInfo/closeInfo");
  tapAndLook("customize/organize", "customize-line-up", 1);
  tapAndLook("customize/slot2", "customize-slot", 1);
  // Gem 7 is among those growCollection() enabled, so it can be picked for the slot.
  game_.tap("customize/gem_7");
  tapAndLook("customize/return", "customize-changed", 1);
}

// Makes the next box yield the given gem by answering its random rolls. The rig refers to locals
// of this method, so the draw has to happen within the tap, and the rig is removed before
// returning.
void Tour::openBoxWith(int gemId) {
  const Tier& tier = tierNumbered(gemFacts(gemId).grade);
  const int index = int(std::ranges::find(tier.gems, gemId) - tier.gems.begin());
  game_.engine().random().rig = [&](int, int high) {
    // The two rolls are told apart by their upper bound. The one up to kHighestRoll picks the tier
    // and gets the top roll of the wanted one; any other gets the gem's place in the tier's list,
    // so the third gem there is answered with 2.
    return high == kHighestRoll ? tier.highestRoll : index;
  };
  game_.tap("gemBox/tapButton");
  game_.engine().random().rig = nullptr;
}

void Tour::gemBox() {
  // One of each tier: a gem that is owned already, and three new ones.
  constexpr std::array<int, kTierCount> kDrawn{2, 10, 205, 8};
  // Pays for one box per tier and leaves 2,350, which has to stay below the price of a box for the
  // last sight, gem-box-no-coins.
  store().QuillCoins = kTierCount * kGemBoxPrice + 2'350;
  tapAndLook("toGemBox", "gem-box-question");
  tapAndLook("gemBoxConfirm/odds", "gem-box-odds");
  game_.tap("closeOdds");
  game_.tap("gemBoxConfirm/yes");
  awaitAndLook("gemBox", "gem-box", 1.5f);

  for (int tier = 1; tier <= kTierCount; ++tier) {
    openBoxWith(kDrawn.at(std::size_t(tier - 1)));
    // The opening is skipped for all tiers but the last, which plays out in full: 5.4, 2.4 and 1.2
    // seconds, 9 in all, before the card is shown.
    if (tier < kTierCount) {
      game_.tap("gemBox/skip");
    } else {
      look("gem-box-rising", 5.4f);
      look("gem-box-open", 2.4f);
      game_.runFor(1.2f);
    }
    look(fmt::format("gem-box-card-{}", tier), 3);
    game_.tap("gemBox/tapButton");
    game_.runFor(1.2f);
    if (tier == 1) look("gem-box-choices", 0);
    game_.tap("anotherBox");
    // After the last box there is nothing to confirm, as the coins no longer suffice.
    if (tier < kTierCount) game_.tap("gemBoxConfirm/yes");
  }
  look("gem-box-no-coins");
}

void Tour::laterStart() {
  store().daylyMissionFlag = {true, true, true};
  store().missionFlag = kAllMissionsDone;
  // Saved before the restart, since the mission flags set above would otherwise exist in memory
  // alone.
  store().SaveCalc(kSavePlayer);
  game_.device().clock += std::chrono::hours(1);
  game_.restart();
  game_.ads().setVideoAvailable(false);
  awaitAndLook("login/startPrompt", "login-again", 1.5f);
  logInByTouch(game_);
  look("title-missions-done", 1.2f);
}

}  // namespace

// The tour is a temporary, so the game is torn down when the walk ends or throws, while the
// caller's sightseer is still alive.
void walkTour(int language, ScreenSize screen, const Sightseer& see, const FrameRunner& runFrame) {
  Tour(language, screen, see, runFrame).walk();
}

}  // namespace quill::test
