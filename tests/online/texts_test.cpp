/*
 * Walks through login, registration, ranking and a video in one language after another, checking
 * at each stop that the texts fit and are readable. The steps depend on each other: closing one
 * box leads to the next, so their order matters.
 */
#include <gtest/gtest.h>

#include "online/ad_controller_script.h"
#include "online/ranking_data_script.h"
#include "support/backend_faults.h"
#include "support/player.h"
#include "support/readable_texts.h"

namespace quill::test {
namespace {

class OnlineTexts : public testing::TestWithParam<int> {};

TEST_P(OnlineTexts, FitTheirBoxesAtAReadableSize) {
  BackendFaults faults;
  Game game(faults.options());
  // Wide letters, a score of ten digits and a Japanese name of twelve characters strain the width
  // of the rows.
  addRivals(game, {{"WWWWWWWWWWWW", 1000000000, kManIcon, 999}, {"宝石の魔法使いさくらんぼ"}});
  game.store().language = GetParam();
  // Login must start offline to bring up the connection error. The network returns before that box
  // is closed, which leads to the success box.
  faults.reachable = false;
  game.jumpTo(game.stage().login);
  expectReadableAfter(0.5f, game);
  faults.reachable = true;
  game.tap("connectionError/close");
  expectReadableAfter(0.5f, game);
  game.tap("connectionSuccess/close");
  expectReadableAfter(1, game);
  game.tap("language" + std::to_string(GetParam()));
  expectReadableAfter(1, game);

  game.type("MMMMMMMMMMMM");
  game.tap("noButton");
  for (const std::string_view refusal : {kNameTaken, std::string_view("other")}) {
    faults.errors[BackendFaults::kSignUp] = refusal;
    game.tap("register");
    expectReadableAfter(0.5f, game);
    game.tap("nameError/close");
  }
  faults.errors.clear();
  game.tap("register");
  expectReadableAfter(0.5f, game);
  game.tap("registered/close");
  game.stage().rankingData.get<rankingDataScript>().worldRankingCalc();
  expectReadableAfter(1, game);
  game.jumpTo(game.stage().ranking);
  expectReadableAfter(1, game);

  auto& ads = game.stage().ads.get<adControllerScript>();
  ads.RequestRewardedVideoB();
  game.step();
  ads.showAdTestB();
  // Samples 5.25 seconds in steps, to catch the texts of successive stages.
  for (int second = 0; second < 5; ++second) expectReadableAfter(1.05f, game);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, OnlineTexts, testing::Range(0, kLanguageCount));

}  // namespace
}  // namespace quill::test
