/*
 * Plays the game at random from one seed and checks it after every frame. step() runs in a fixed
 * order: mischief, the finger, the game, then the ledger and the checks. Mischief comes first
 * because a restart replaces run_, which the rest of the step uses. checkWayOn() notes the screen
 * and coins that checkWhatIsShown() and leaveTracks() then read. What belongs to one run of the
 * program lives in run_, while the game, the faults and the caller's Tracks outlast it.
 */
#include "game/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/prices.h"
#include "host/ads/built_in_ads.h"
#include "platform/graphics/draw_list.h"
#include "support/player.h"

namespace quill::test {
namespace {

using namespace std::chrono_literals;

// Spans of time in this file are counted in frames, sixty to the second.
constexpr int kSecond = 60;
/// After this long on one screen the mischief stops, so that the finger has a fair chance to leave it.
constexpr int kFairWeatherAfter = 60 * kSecond;
// The first of these six minutes may be full of mischief, which leaves five without backend faults
// to find a way on.
constexpr int kLongestStay = 6 * 60 * kSecond;
constexpr int kLongestWithoutButton = 40 * kSecond;
/// Every count of coins is over by then.
constexpr int kLongestCount = 6 * kSecond;

constexpr std::array<ScreenSize, 3> kScreens{{{576, 1024}, {768, 1024}, {512, 1024}}};
// Each entry is equally likely, so 11 minutes, listed twice, comes up in a third of the jumps.
constexpr std::array<std::chrono::seconds, 6> kClockJumps{11min, 11min, 25h, -3min, -49h, 400 * 24h};
constexpr std::array kTunes = {"titleMusic", "mainBGM", "zoneBGM", "resultMusic", "collectionMusic"};

template <class Counts>
std::string listed(const Counts& counts) {
  std::string text;
  for (const auto& [name, count] : counts)
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
  return text;
}

}  // namespace

std::vector<std::string> Tracks::missing() const {
  std::vector<std::string> names;
  for (const auto& [path, wasSeen] : seen) {
    if (!wasSeen) names.push_back(path);
  }
  // Before the first Monkey has filled `seen`, these kinds alone keep the list from being empty,
  // so a caller that waits for an empty list does not stop at once.
  for (const char* kind : Ledger::kKinds) {
    if (!entries.contains(kind)) names.emplace_back(kind);
  }
  return names;
}

std::string Tracks::summary() const {
  return fmt::format("frames: {}\nbooked: {}\nrestarts: {}\n", listed(frames), listed(entries), restarts);
}

// The seed also picks the screen size: seeds 1, 2 and 3 give widths of 768, 512 and 576. The
// monkey's own chance starts from the inverted seed, so it does not start from the same number as
// the game.
Monkey::Monkey(std::uint64_t seed, Tracks& tracks)
    : tracks_(tracks),
      chance_(~seed),
      game_(faults_.options({.seed = seed, .screen = kScreens.at(seed % kScreens.size())})) {
  addRivals(game_, {{"Ada", 300}, {"Ben", 3'000}, {"Cleo", 10'000}, {"Dev", 30'000}, {"Eve", 100'000}});
  begin();
}

void Monkey::begin() {
  run_ = std::make_unique<Run>(
      Run{game_.stage(), game_.store(), {game_, chance_, presses_}, {game_, tracks_.entries}});
  for (TouchArea* area : touchAreasUnder(game_.scene().root(), false)) {
    // Looking a path up also enters it as not seen, which is how missing() learns of areas that no
    // run has reached.
    if (!tracks_.seen[area->object().path()]) run_->unseen.emplace_back(*area);
  }
}

void Monkey::restart() {
  const SavedGame settled = run_->ledger.settled();
  const SavedGame latest = run_->ledger.latest();
  game_.restart();
  ++tracks_.restarts;
  // The order matters: the store is judged before skipAhead() alters it, and begin() comes last so
  // that the new ledger opens with the altered coins and levels instead of taking them for
  // unexplained changes.
  requireProgressKept(settled, latest, game_.store());
  skipAhead();
  begin();
}

void Monkey::skipAhead() {
  systemScript& store = game_.store();
  if (oneIn(2)) store.QuillCoins = oneIn(3) ? chance_.between(0, 3'000) : chance_.between(0, 30) * 5'000;
  const Mission* mission = findMission(store.missionFlag);
  if (mission != nullptr && oneIn(3)) store.missionNum = mission->target;
  store.SaveCalc(kSavePlayer);

  if (!oneIn(2)) return;
  const int id = store.set[chance_.between(0, kSlotCount - 1)];
  const int level = oneIn(4) ? kMaxGemLevel - 1 : kLevelsPerCap - 1;
  // The target is one level below the top or below the first cap. A gem that is there already, or
  // higher, is left as it is.
  for (Gems_s& gem = store.gemData[id]; gem.GemLevel < level;) {
    gem.stopAtNewCap();
    gem.capFlag = false;
    gem.raiseLevel();
    store.nextExpCalc(id);
  }
}

void Monkey::step() {
  ++frame_;
  makeMischief();
  run_->finger.act();
  game_.step();

  for (const std::string& failure : game_.takeFailures()) require(false, "the engine logged: " + failure);
  const GameObject& screen = screenUp();
  run_->ledger.check(screen);
  checkWayOn(screen);
  checkWhatIsShown();
  leaveTracks();
}

void Monkey::makeMischief() {
  // The count starts at -1, so no restart comes until checkWayOn() sets one. From 2, the third
  // call restarts.
  if (run_->framesToLive-- == 0) restart();
  if (run_->framesOnScreen > kFairWeatherAfter) {
    // This is repeated in every frame while the stay lasts. It clears the backend's faults; the
    // clock and the supply of videos stay as they were last set.
    faults_ = {};
    return;
  }
  if (oneIn(5 * kSecond)) upsetBackend();
  if (oneIn(20 * kSecond)) game_.ads().setVideoAvailable(!oneIn(3));
  if (oneIn(60 * kSecond)) game_.device().clock += kClockJumps.at(chance_.between(0, kClockJumps.size() - 1));
}

void Monkey::upsetBackend() {
  faults_ = {};
  // Of twenty values, two cut the backend off, four stall it, four give random errors, one refuses
  // the log-in and one tampers with results. The other eight leave it without a fault.
  const int whim = chance_.between(0, 19);
  if (whim < 2) {
    faults_.reachable = false;
  } else if (whim < 6) {
    faults_.stalled = true;
  } else if (whim < 10) {
    for (int operation = BackendFaults::kSignUp; operation <= BackendFaults::kCountAbove; ++operation) {
      if (oneIn(2)) faults_.errors[BackendFaults::Operation(operation)] = oneIn(3) ? "?" : kConnectFailure;
    }
  } else if (whim == 10) {
    faults_.errors[BackendFaults::kLogIn] = kWrongNameOrPassword;
  } else if (whim == 11) {
    // Half of the objects, rounded down, remain, and they are blank: five found become two empty
    // ones.
    faults_.tamper = [](std::vector<BackendObject>& found) { found.assign(found.size() / 2, {}); };
  }
}

const GameObject& Monkey::screenUp() const {
  const auto screens = run_->stage.screens();
  const auto isUp = [](const GameObject* screen) { return screen->active(); };
  // The count also guarantees that the search below finds a screen, so its result can be
  // dereferenced.
  require(std::count_if(screens.begin(), screens.end(), isUp) == 1, "no screen is up, or more than one");
  return **std::find_if(screens.begin(), screens.end(), isUp);
}

void Monkey::checkWayOn(const GameObject& screen) {
  Run& run = *run_;
  const int coins = run.store.QuillCoins;
  // A restart only ever follows a step forward, or it would free the monkey from a dead end.
  if ((&screen != run.screen || coins != run.coins) && run.framesToLive < 0 && oneIn(16)) {
    run.framesToLive = chance_.between(0, oneIn(2) ? 30 : 20 * kSecond);
  }
  if (&screen != run.screen) run.framesOnScreen = run.framesWithoutButton = 0;
  // Buttons are looked for once a second, and a stalled backend excuses their absence. That excuse
  // ends when the mischief does.
  if (frame_ % kSecond == 0 && (faults_.stalled || run.finger.buttonInReach())) run.framesWithoutButton = 0;
  run.screen = &screen;
  run.coins = coins;
  if (++run.framesOnScreen > kLongestStay) require(false, "there is no way on from " + screen.name);
  if (++run.framesWithoutButton > kLongestWithoutButton) require(false, "nothing to press on " + screen.name);
}

void Monkey::checkWhatIsShown() {
  Run& run = *run_;
  const auto playing = [this](const char* tune) { return game_.audio().playing(tune); };
  const auto tunes = std::count_if(kTunes.begin(), kTunes.end(), playing);
  require(tunes <= 1, "two tunes play at once");

  // The title takes the chosen items off the balance that it shows.
  const bool onTitle = run.screen == &run.stage.title;
  const int items = int(run.store.item1Flag) + int(run.store.item2Flag) + int(run.store.item3Flag);
  const int balance = run.coins - (onTitle ? items * kPreGameItemPrice : 0);
  const bool video = game_.engine().platform().ads.playback().showing();
  // The exchange has to stay first in this chain: it stores the new balance in every frame, even
  // when a later condition fails.
  const bool atRest = std::exchange(run.balance, balance) == balance && run.framesOnScreen > 1 && !video;
  run.framesAtRest = atRest ? run.framesAtRest + 1 : 0;

  if (frame_ % 20 != 0) return;
  DrawList list;
  // The scene is drawn before the test for rest, so drawing is also exercised while things still
  // move.
  game_.scene().draw(list);
  if (run.framesAtRest < kLongestCount) return;
  if (onTitle || run.screen == &run.stage.customize) {
    require(tunes == 1, "the music has not come back");
    require(game_.number(run.screen->name + "/coins") == balance, "a wrong balance is shown");
  }
}

void Monkey::leaveTracks() {
  ++tracks_.frames[run_->screen->name];
  std::erase_if(run_->unseen, [this](const Handle<TouchArea>& area) {
    // The single = is meant: it marks the path as seen and yields true, which drops the area from
    // the list. An empty handle is dropped without a mark.
    return !area || (area->running() && (tracks_.seen[area->object().path()] = true));
  });
}

}  // namespace quill::test
