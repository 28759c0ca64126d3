/*
 * Gives a test game its player and rivals, either by touching the login screens or by filling the
 * store and calling the backend directly. The direct way sends requests and then calls settle,
 * which waits for the answers and runs their callbacks. In those callbacks require turns a backend
 * error into an exception, so a failed request surfaces from settle.
 */
#include "support/player.h"

#include <array>
#include <thread>

#include "online/player_record.h"
#include "online/ranking_data_script.h"

namespace quill::test {
namespace {

void require(const BackendError& error) {
  if (error) throw std::runtime_error("the backend said: " + *error);
}

/// Runs the callbacks of all requests, and of those that they make, without stepping a frame.
void settle(BackendClient& backend) {
  // The first round runs the callbacks of the requests made so far, the second those of requests
  // made in the first, and the third one link more. A longer chain would be left unfinished.
  constexpr int kLongestChain = 3;
  for (int link = 0; link < kLongestChain; ++link) {
    while (backend.busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    backend.dispatch();
  }
}

}  // namespace

void submitRegistration(Game& game, const Player& player) {
  constexpr std::array kIconButtons = {"login/menButton", "login/womenButton", "login/noButton"};
  game.waitFor("login/languageStep");
  game.tap("login/language" + std::to_string(player.language));
  game.tap("login/nameInput");
  game.type(player.name);
  // Icon numbers are counted from kManIcon, so that icon gives index 0, the men's button. An icon
  // outside the three buttons makes at() throw.
  game.tap(kIconButtons.at(player.icon - kManIcon));
  game.tap("login/register");
}

void registerByTouch(Game& game, const Player& player) {
  submitRegistration(game, player);
  game.tap("login/registered/close");
  logInByTouch(game);
}

void logInByTouch(Game& game) {
  game.waitFor("login/startPrompt");
  game.tap("login/startPrompt");
  if (!game.runUntil([&] { return game.stage().title.active(); })) throw std::runtime_error("no title came");
}

void registerAtOnce(Game& game, const Player& player) {
  systemScript& store = game.store();
  store.PlayerName = player.name;
  store.iconNum = player.icon;
  store.language = player.language;
  store.SaveCalc(kSaveAccount);
  game.backend().signUp(player.name, store.password, require);
  // The callback holds the game by reference and runs in the settle below, before this function
  // returns.
  createPlayerRecord(store, [&game] { game.stage().rankingData.get<rankingDataScript>().getMyRank(); });
  settle(game.backend());
  if (!hasPlayerRecord(store)) throw std::runtime_error("the player got no record");
}

void addRivals(Game& game, const std::vector<Rival>& rivals) {
  BackendClient& backend = game.backend();
  const systemScript& store = game.store();
  for (const Rival& rival : rivals) {
    backend.signUp(rival.name, store.password, require);
    backend.create(kRecordClass,
                   {{"name", rival.name},
                    {"highScore", rival.highScore},
                    {"iconNum", rival.icon},
                    {"level", rival.level},
                    {"language", 0},
                    {"QuillCoin_free", 0},
                    {"date", "2026/12/24"}},
                   [](const BackendError& error, const std::string&) { require(error); });
    // Settling inside the loop completes one rival before the next is sent, which keeps the
    // backend's order that of the list.
    settle(backend);
  }
  if (hasPlayerRecord(store)) backend.logIn(store.PlayerName, store.password, require);
  settle(backend);
}

BackendFields backendRecord(Game& game) {
  BackendFields fields;
  // Requests still under way are finished first, so the lookup sees what they wrote.
  settle(game.backend());
  game.backend().findById(kRecordClass, game.store().ObjectID,
                          [&](const BackendError& error, const auto& found) {
                            require(error);
                            // An empty answer makes at(0) throw. The local is filled during the
                            // settle below, so it must not be returned before that.
                            fields = found.at(0).fields;
                          });
  settle(game.backend());
  return fields;
}

}  // namespace quill::test
