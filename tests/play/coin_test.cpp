/*
 * Follows coins from their release to the counter and checks that each is paid once. A burst
 * emitter or a direct call to pool.OnCoin() puts coins in flight, and on arrival they raise the
 * store's total, the number on screen and the mission count. The pool's 31 coins limit how many
 * can fly together, so tests that need every coin counted send them in smaller batches.
 */
#include "messages/coin_gene_recieve_message.h"
#include "platform/physics/collider.h"
#include "play/coins/coin_add_script.h"
#include "play/coins/coin_obj_pool_script.h"
#include "scenes/kit/numbers.h"
#include "scenes/kit/sounds.h"
#include "scenes/play/coin_templates.h"
#include "screen_fixture.h"
#include "support/still_field.h"

namespace quill::test {
namespace {

constexpr int kCoinMission = 13;

class Coins : public ScreenFixture {
 protected:
  Coins() {
    // The mission must be chosen before begin(), or the round would start without counting coins
    // for it.
    store.missionFlag = kCoinMission;
    begin();
  }

  std::vector<Handle<GameObject>> inFlight() const { return game.scene().findAllWithTag("coin"); }

  // Bound before the constructor's body runs begin(), and used again after a second begin(), so
  // the pool's object has to outlive a round while its coins are replaced.
  coinObjPoolScript& pool = game.object("coinPool").get<coinObjPoolScript>();
};

TEST_F(Coins, ABurstScattersACoinEveryThirdFrameAndAllReachTheCounter) {
  const Vec3 centre{-1, 1, 0};
  const Handle<GameObject> emitter = field.spawn(coinBurstTemplate(pool.object()));
  send(emitter, &CoinGeneRecieveMessage::getCoinsCalc, 20, centre);
  // A coin every third frame makes 15 / 3 = 5; all 20 take 60 frames, and the run below leaves
  // time for the last to land.
  game.step(15);
  EXPECT_EQ(inFlight().size(), 5U);
  for (const auto& coin : inFlight()) {
    const Vec3 offset = glm::abs(coin->position - centre);
    EXPECT_LE(std::max(offset.x, offset.y), 0.81f);
  }

  game.runFor(2.2f);
  EXPECT_FALSE(emitter);
  EXPECT_EQ(store.getCoins, 20);
  EXPECT_EQ(game.number("play/coins"), 20);
  EXPECT_EQ(field.mission.missionNum, 20);
  EXPECT_EQ(game.audio().plays("coinGet"), 20);
}

TEST(CoinBurst, WhoseGemLeavesMidwayAndComesBackPaysEachCoinOnce) {
  StillField still;
  tumType& gem = still.place({.mergeCount = 20});
  still.awaitBurst(gem);
  ASSERT_TRUE(still.game.runUntil([&gem] { return gem.onField(); }, 1));
  // Stops partway through the payout, which the next line confirms. Otherwise the gem's second
  // departure would not interrupt anything.
  still.game.step(30);
  const std::size_t released = still.game.scene().findAllWithTag("coin").size();
  ASSERT_TRUE(released > 0 && released < 20) << released;

  still.field.retire(gem);
  ASSERT_TRUE(still.game.runUntil([&gem] { return gem.onField(); }, 1));
  still.game.runFor(3);
  EXPECT_EQ(still.store.getCoins, 20);
}

// Some of these distances make a coin reach the goal in the very frame in which its second is over.
TEST_F(Coins, ACoinCountsOnceFromAnyDistance) {
  const Vec3 goal = game.object("coinRoot").worldPosition();
  int sent = 0;
  for (int tenths = 0; tenths < 120; tenths += 30) {
    // Batches of 30 fit the pool of 31, and 1.3 s brings each batch home before the next. The
    // distances run from 0 to 11.9 in steps of a tenth.
    for (int i = 0; i < 30; ++i, ++sent) pool.OnCoin(goal - Vec3(0, float(tenths + i) / 10, 0));
    game.runFor(1.3f);
    EXPECT_EQ(store.getCoins, float(sent));
  }
}

TEST_F(Coins, AFullPoolDropsTheRestAndEachGameHasAFreshOne) {
  for (int i = 0; i < 40; ++i) pool.OnCoin({0, 0, 0});
  game.runFor(1.3f);
  // Of 40 requests the last 9 find no free coin and are lost, not queued.
  EXPECT_EQ(store.getCoins, 31);

  begin();
  EXPECT_EQ(pool.object().children().size(), 31U);
  EXPECT_EQ(game.object("coinRoot").children().size(), 31U);
}

TEST_F(Coins, AnAdderCollectsTheCoinsThatEnterItAndNothingElse) {
  GameObject& adder = game.stage().play.addChild("adder", {0, 1.4f});
  scoreScript& display = kit::number(adder, "added", {0, 0}, {.size = 1, .width = 1});
  adder.add<Collider>({.role = ColliderRole::kTrigger, .radius = 1});
  adder.add<coinAddScript>(
      {.coinRoot = adder, .coinNum = display.object(), .coinGetEff = kit::sound("coinGet")});
  pool.OnCoin({0, 1.4f, 0});
  game.step(3);
  EXPECT_TRUE(inFlight().empty());
  EXPECT_EQ(display.shown(), 1);
  EXPECT_EQ(store.getCoins, 1);
}

}  // namespace
}  // namespace quill::test
