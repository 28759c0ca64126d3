// Whole games, played through the pointer alone.

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "platform/graphics/camera.h"
#include "play/screen/ui_script.h"
#include "support/environment.h"
#include "support/game_in_play.h"
#include "support/scripted_player.h"

namespace quill::test {
namespace {

/// Every gem's place, kind and size, and the score, in each second of a scripted game.
std::vector<float> recordGame(std::uint64_t seed) {
  Game game({.seed = seed});
  game.jumpTo(game.stage().play);
  const tumScript& field = fieldOf(game);
  ScriptedPlayer player(game);
  std::vector<float> record;
  while (!field.endFlag) {
    player.act();
    game.step();
    // Takes one frame in sixty, which is one sample a second.
    if (game.engine().frame() % 60 != 0) continue;
    record.push_back(field.score);
    // Place, kind and size go in gem by gem in the field's own order, so a change in that order
    // shows up as a difference too.
    for (const auto& gem : field.gems()) {
      const Vec3 at = gem->object().position;
      record.insert(record.end(), {at.x, at.y, float(gem->lastKind), gem->CurrentArea});
    }
  }
  return record;
}

TEST(WholeGames, TheSameSeedAndInputGiveTheSameGame) {
  const std::vector<float> record = recordGame(7);
  EXPECT_TRUE(record == recordGame(7));
  // A different seed has to give a different record, or the equality above would also hold for a
  // record that notices nothing.
  EXPECT_FALSE(record == recordGame(8));
}

TEST(WholeGames, OrdinaryPlayWithTheFirstLineUpReachesEveryTier) {
  // One game object for the whole test, so that the counts of sounds add up over the games played.
  Game game;
  const char* const tierSounds[] = {"deathSE",      "gemSkill0SE",  "diaChangeSE", "inTheZoneSE",
                                    "zoneFire_sSE", "zoneFire_mSE", "zoneFire_lSE"};
  const auto heard = [&game](const char* sound) { return game.audio().plays(sound) > 0; };
  // The rarest, a zone skill, comes in about one game of four.
  for (int i = 0; i < 25 && !std::all_of(std::begin(tierSounds), std::end(tierSounds), heard); ++i) {
    game.jumpTo(game.stage().play);
    ScriptedPlayer(game).playUntilTimeUp();
  }
  for (const char* sound : tierSounds) EXPECT_TRUE(heard(sound)) << sound;
}

/// One game with a random line-up. Stretches of sensible play, which reach the big bursts, take turns with a
/// finger that does anything at all.
class SoakGame {
 public:
  // Made anew for each game while the Game and the chance live on outside it, so that the score,
  // the frame count and the gem records start afresh.
  explicit SoakGame(Game& game, Random& chance) : game_(game), chance_(chance), field_(fieldOf(game)) {}

  void play() {
    // Before the jump, so that the scene starts with the new line-up.
    drawLineUp();
    game_.jumpTo(game_.stage().play);
    playUntilTimeUp();
    // About one game in three takes the video and plays on through the extra time. Each tap waits
    // until its button can be used, however long the video or the animation lasts.
    if (chance_.between(0, 2) == 0) {
      tap("offer/video");
      tap("play/extraStart");
      while (alive() && field_.endFlag) step();
      playUntilTimeUp();
    }
    tap("timeUp/end");
    while (alive() && game_.stage().play.active()) step();
  }

  long frames() const { return frames_; }

 private:
  void drawLineUp() {
    systemScript& store = game_.store();
    std::vector<int> left(kGemIds.begin(), kGemIds.end());
    // Clears the old slots first; otherwise a gem of the last line-up that is not drawn again
    // would keep its place.
    for (const int id : left) store.gemData[id].position = kNoSlot;
    for (int slot = 0; slot < kSlotCount;) {
      // Draws until a gem of the slot's family turns up. The slot advances only then, and a gem
      // that has been taken leaves the list, so none appears twice.
      const int id = left[chance_.between(0, int(left.size()) - 1)];
      if (familyOfGem(id) != familyOfSlot(slot)) continue;
      std::erase(left, id);
      const int rank = chance_.between(1, kMaxSkillRank);
      // Rank 1 gives 1.0, rank 2 gives 1.1 and so on in tenths, but the highest rank jumps to 2.
      store.gemData[id].magnification = rank == kMaxSkillRank ? 2 : 0.9f + 0.1f * float(rank);
      store.gemData[id].position = slot;
      store.set[slot++] = id;
    }
    store.item1Flag = chance_.between(0, 1) == 0;
    store.item2Flag = chance_.between(0, 1) == 0;
    store.missionFlag = chance_.between(0, kMissionKindCount - 1);
  }

  void playUntilTimeUp() {
    while (alive() && !field_.endFlag) {
      // A new player for each stretch, as the finger was lifted at the end of the one before.
      ScriptedPlayer player(game_);
      const bool sensible = chance_.between(0, 1) == 0;
      for (int left = chance_.between(20, 240); left > 0 && alive() && !field_.endFlag; --left) {
        if (sensible) {
          player.act();
        } else {
          scribble();
        }
        step();
      }
      // The finger stays down through time-up.
      for (int i = 0; i < 20 && field_.endFlag; ++i) step();
      // Lifts the finger between stretches, so that neither kind of play begins with the other's
      // press.
      game_.engine().input().release();
    }
  }

  void scribble() {
    Input& input = game_.engine().input();
    const Camera& camera = game_.scene().camera();
    // The finger wanders by up to half a unit a frame on each axis, unless one of the whims below
    // puts it somewhere else.
    finger_ += Vec3(chance_.within(-0.5f, 0.5f), chance_.within(-0.5f, 0.5f), 0);
    const int whim = chance_.between(0, 99);
    if (whim < 8) {
      finger_ = {chance_.within(-2, 2), chance_.within(-1, 3.4f), 0};
    } else if (whim < 10) {
      finger_ = game_.object(whim == 8 ? "play/itemSlot" : "play/shake").worldPosition();
    } else if (whim == 10) {
      finger_ = {chance_.within(-9, 9), chance_.within(-9, 9), 0};
    }
    // In a hundred frames about 11 lift the finger and press anew, 3 only lift it and 86 only
    // drag. The release comes before the press, so that a jump starts a new touch instead of
    // dragging a chain across the field.
    if (whim < 14) input.release();
    if (whim < 11) input.press(camera.worldToScreen(finger_));
    input.move(camera.worldToScreen(finger_));
  }

  void tap(std::string_view path) {
    while (alive() && !game_.canTap(path)) step();
    if (alive()) game_.tap(path);
  }

  // A failed ASSERT returns only from the function it stands in. The loops therefore ask here
  // whether to go on; without that, a failure in step() would leave them running.
  bool alive() const { return !testing::Test::HasFailure(); }

  // Advances one frame and then checks the rules that hold throughout a game. The loops of this
  // class move the game on through here, so the frame limit also ends a wait for a button that
  // never comes.
  void step() {
    game_.step();
    ASSERT_LT(++frames_, kLongestGame) << "the game does not end";
    ASSERT_GE(field_.score, score_);
    score_ = field_.score;
    // Stays set once time has been up, even when extra time clears the field's flag, because
    // checkGem() is laxer from then on.
    timeWasUp_ = timeWasUp_ || field_.endFlag;
    for (const auto& gem : field_.gems()) checkGem(*gem);

    const bool inHand = field_.isTap() || field_.isTap2();
    // Counts frames in a row in which a chain is in hand though no finger is down. A merge may
    // take a while after the release, hence the allowance of 300 frames, or five seconds.
    unattended_ = inHand && !game_.engine().input().pointer().held ? unattended_ + 1 : 0;
    ASSERT_LE(unattended_, 300) << "the clock runs by itself";
  }

  void checkGem(tumType& gem) {
    const auto& waiting = field_.pool.waiting();
    // Counts instead of searching, so that a gem which was returned to the pool twice is caught as
    // well.
    const auto pooled = std::count(waiting.begin(), waiting.end(), &gem);
    const auto places = pooled + (gem.onField() ? 1 : 0);
    // A gem is either on the field or in the pool, never both. It may be in neither only after
    // time has been up.
    ASSERT_TRUE(places == 1 || (places == 0 && timeWasUp_)) << "gem " << gem.object().name << ": " << places;

    bool inMerge = false;
    for (const Chain* chain : {&field_.chain1, &field_.chain2}) {
      const std::vector<tumType*> held = chain->gems();
      const auto times = std::count(held.begin(), held.end(), &gem);
      ASSERT_LE(times, gem.onField() ? 1 : 0) << "a chain holds a gem twice, or one that has left";
      inMerge = inMerge || (times > 0 && chain->mergeComboFlag);
    }
    // What is left is a gem on the field that is locked although neither chain is merging it.
    if (!gem.onField() || !gem.mergeFlag || inMerge) return;
    // Keyed by life as well as by gem, so that a gem which bursts and returns gets a new
    // allowance. Within one life it may spend just under 120 frames locked while changing; after
    // that only a colour merge excuses the lock.
    int& changingFor = changing_[{&gem, gem.life}];
    const bool changing = gem.changing() && ++changingFor < 120;
    ASSERT_TRUE(changing || game_.stage().playCanvas.get<UIScript>().colourMergeHolds(gem))
        << "gem " << gem.object().name << " is locked without a merge";
  }

  Game& game_;
  Random& chance_;
  tumScript& field_;
  Vec3 finger_{0, 0, 0};
  long frames_ = 0;
  float score_ = 0;
  bool timeWasUp_ = false;
  int unattended_ = 0;
  std::map<std::pair<const tumType*, unsigned>, int> changing_;
};

// QUILL_SOAK_GAMES and QUILL_SOAK_SEED, the first of the seeds, make it longer or repeat one of its
// stretches.
TEST(WholeGames, Soak) {
  constexpr int kGamesPerSeed = 5;
  const int games = numberFromEnvironment("QUILL_SOAK_GAMES", kGamesPerSeed);
  const int firstSeed = numberFromEnvironment("QUILL_SOAK_SEED", 1);
  long frames = 0;
  int zones = 0;
  // Whole seeds are played, so the number of games is rounded up: 7 games take two seeds, or 10
  // games.
  for (int seed = firstSeed; (seed - firstSeed) * kGamesPerSeed < games && !HasFailure(); ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Game game({.seed = std::uint64_t(seed)});
    // The complement of the seed keeps the tester's draws apart from the game's own, while one
    // number still repeats both.
    Random chance(~std::uint64_t(seed));
    // The games of a seed share one Game, so that leftovers of one can trouble the next.
    for (int i = 0; i < kGamesPerSeed && !HasFailure(); ++i) {
      SoakGame soak(game, chance);
      soak.play();
      frames += soak.frames();
    }
    // Added once per seed, because the count of plays already covers its five games.
    zones += game.audio().plays("inTheZoneSE");
  }
  std::cout << frames << " frames, " << zones << " zones\n";
}

}  // namespace
}  // namespace quill::test
