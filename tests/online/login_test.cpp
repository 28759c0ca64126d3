/*
 * Takes a player through registration and login, on the built-in backend with faults switched on
 * and off, behind rewritten answers, and against a separate server that can be stopped, killed or
 * frozen. The local store knows the player by name and by the id of their record; the backend
 * holds the account and the record that the ranking reads. The tests break one side or the link
 * between them and check that the player keeps name and progress and ends up with one correct
 * record. Many of them restart the game, because what was not saved is lost and the next login has
 * to repair the rest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/connection.h"
#include "host/backend/make_backend.h"
#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"
#include "support/backend_faults.h"
#include "support/backend_server.h"
#include "support/format_characters.h"
#include "support/player.h"

namespace quill::test {
namespace {

GameOptions hostedOn(const BackendServer& server) {
  GameOptions options;
  options.settings.backendUrl = server.url();
  return options;
}

const rankingDataScript& ranking(Game& game) { return game.stage().rankingData.get<rankingDataScript>(); }

// Closing the error panel tries the connection again, and closing the success panel lets the login
// go on. The success panel has to appear, or the second tap finds nothing.
void retryConnection(Game& game) {
  game.waitFor("login/connectionError");
  game.tap("login/connectionError/close");
  game.tap("login/connectionSuccess/close");
}

class Login : public testing::Test {
 protected:
  // The game is built from the options of `faults`, so `faults` has to be declared first. It is
  // then also destroyed last, after the game that uses it.
  BackendFaults faults;
  Game game{faults.options()};
  const std::string marker = GameOptions().settings.unregisteredMarker;
};

TEST_F(Login, AFirstStartRegistersAndTheNextOneLogsIn) {
  // The new player has 0 points. One rival is ahead and the other is level, and equal scores share
  // a rank, so rank 2 is expected below.
  addRivals(game, {{"Ahead", 500}, {"Level", 0}});
  submitRegistration(game, {.name = "Мира", .icon = kNeutralIcon, .language = kRussian});
  EXPECT_EQ(game.text("selectIconText"), "Выберите значок");
  EXPECT_EQ(game.text("nameInput/placeholder"), "Введите своё имя\n(не более 12 символов)");
  game.waitFor("login/registered");
  EXPECT_EQ(game.text("registered/message"), "Мира\nРегистрация завершена!");

  const BackendFields created = {{"name", "Мира"},    {"highScore", 0},       {"iconNum", 3},
                                 {"level", 1},        {"language", kRussian}, {"QuillCoin_free", 0},
                                 {"date", "2027/3/9"}};
  EXPECT_EQ(backendRecord(game), created);
  EXPECT_EQ(ranking(game).loginTimeRank, 2);
  const std::string objectId = game.store().ObjectID;

  // No title has saved anything yet.
  game.restart();
  EXPECT_EQ(game.store().ObjectID, objectId);
  EXPECT_EQ(game.store().iconNum, kNeutralIcon);
  EXPECT_EQ(game.store().language, kRussian);
  // Forgets the calls of the registration, so the counts below cover only the two logins that
  // follow: one after the restart and one after coming back to this screen.
  faults.calls.clear();
  logInByTouch(game);
  EXPECT_FALSE(game.stage().login.active());
  EXPECT_EQ(ranking(game).loginTimeRank, 2);
  EXPECT_EQ(faults.calls[BackendFaults::kCreate], 0);

  // The result screen can lead back here.
  game.jumpTo(game.stage().login);
  logInByTouch(game);
  EXPECT_EQ(faults.calls[BackendFaults::kLogIn], 2);
}

TEST_F(Login, TheRegisterButtonWorksOnlyForAnIconAndANameOfUpToTwelveUnits) {
  game.waitFor("languageStep");
  game.tap("language0");
  game.waitFor("nameStep");
  // Tries a name in two ways, by the look of the button and by pressing Enter, and both must
  // agree. The count of sign-ups is a running total, so only the last name tried may be an
  // acceptable one.
  const auto accepts = [&](const std::string& name) {
    game.object("nameInput").get<TextInput>().setText(name);
    game.runFor(0.5f);
    const bool looksEnabled = game.object("register").get<Button>().interactable;
    // Enter reaches the rule even while the button is dimmed.
    game.tap("nameInput");
    game.engine().input().key({KeyEvent::Kind::kEnter, ""});
    game.step();
    EXPECT_EQ(faults.calls[BackendFaults::kSignUp], looksEnabled ? 1 : 0) << name;
    return looksEnabled;
  };

  EXPECT_FALSE(accepts("NoIconYet"));
  game.tap("menButton");
  EXPECT_FALSE(accepts(""));
  EXPECT_FALSE(accepts("thirteenunits"));
  // The length counts UTF-16 units, and a gem takes two of them. Six gems and a letter make 13,
  // which is refused. Ten Chinese characters and one gem make exactly 12, which is accepted.
  EXPECT_FALSE(accepts("💎💎💎💎💎💎x"));
  EXPECT_EQ(game.text("nameLength"), "13 / 12");
  EXPECT_TRUE(accepts("宝石宝石宝石宝石宝石💎"));
  game.waitFor("login/registered");
}

TEST_F(Login, TheNameEntryTakesNoneOfTheInvisibleCharactersWithWhichANameCouldPoseAsAnother) {
  game.waitFor("languageStep");
  game.tap("language11");
  game.tap("womenButton");
  game.tap("nameInput");
  TextInput& input = game.object("nameInput").get<TextInput>();
  const auto looksEnabled = [&] {
    game.runFor(0.5f);
    return game.object("register").get<Button>().interactable;
  };

  // The characters are typed as one string. If a single one got through, the text, the length
  // counter or the button would show it.
  std::string invisible;
  for (const char32_t character : kFormatCharacters) invisible += utf8Of(character);
  game.type(invisible);
  EXPECT_EQ(input.text(), "");
  EXPECT_EQ(game.text("nameLength"), "");
  EXPECT_FALSE(looksEnabled());

  // Names with marks must come through unchanged, so the filter may not simply drop whatever has
  // no width of its own.
  for (const std::string name : kNamesWithMarks) {
    input.setText("");
    game.type(name);
    EXPECT_EQ(input.text(), name);
    EXPECT_TRUE(looksEnabled()) << name;
  }

  input.setText("");
  // The name is wrapped in two characters that control the direction of text. They are dropped on
  // entry, so the button, the store and the backend all deal with plain "evil".
  game.type("\u202Eevil\u202C");
  EXPECT_TRUE(looksEnabled());
  game.tap("register");
  game.waitFor("login/registered");
  EXPECT_EQ(game.store().PlayerName, "evil");
  EXPECT_EQ(std::get<std::string>(backendRecord(game).at("name")), "evil");
}

TEST_F(Login, RepeatedTapsChooseOneLanguageAndSignUpOnce) {
  game.waitFor("languageStep");
  game.runFor(1);
  game.tap("language5");
  // The second language is touched right after the first, with no time in between, and must not
  // replace it.
  game.press(game.object("language6").worldPosition());
  game.release();
  EXPECT_EQ(game.store().language, kGerman);

  game.tap("nameInput");
  game.type("Ada");
  game.tap("noButton");
  // Holding the answer back keeps the sign-up under way while the taps go on. Five come before the
  // connecting sign shows and five after it, and only one sign-up may result.
  faults.stalled = true;
  const auto hammer = [&] {
    for (int i = 0; i < 5; ++i) {
      game.press(game.object("register").worldPosition());
      game.release();
    }
  };
  hammer();
  game.waitFor("login/connecting");
  faults.stalled = false;
  hammer();
  game.runFor(1);
  EXPECT_EQ(faults.calls[BackendFaults::kSignUp], 1);
  EXPECT_EQ(game.store().PlayerName, "Ada");
  EXPECT_FALSE(game.showing("login/connecting"));
}

TEST_F(Login, ARefusedSignUpIsExplainedAndTheStepStaysOpen) {
  addRivals(game, {{"Ada"}});
  submitRegistration(game, {.name = "Ada"});
  game.waitFor("nameError");
  EXPECT_EQ(game.text("nameError/message"), "That name is already in use.");
  game.tap("nameError/close");

  faults.errors[BackendFaults::kSignUp] = "something nobody has heard of";
  // The field still holds the refused name, so typing one character makes it "Ada2". The store
  // keeps the marker of an unregistered player until a sign-up succeeds.
  game.type("2");
  game.tap("register");
  game.waitFor("nameError");
  EXPECT_EQ(game.text("nameError/message"), "Connection Failed");
  EXPECT_EQ(game.store().PlayerName, marker);
  game.tap("nameError/close");

  faults.errors.clear();
  game.tap("register");
  game.waitFor("login/registered");
  EXPECT_EQ(game.store().PlayerName, "Ada2");
}

TEST_F(Login, WithoutANetworkTheErrorPanelComesBackUntilThereIsOne) {
  faults.reachable = false;
  game.waitFor("connectionError");
  EXPECT_EQ(game.text("connectionError/message"), "No connection to the server");
  // There is still no network at this point, so closing the panel only brings it back. The
  // language step must not open behind it.
  game.tap("connectionError/close");
  game.runFor(1);
  EXPECT_TRUE(game.showing("connectionError"));
  EXPECT_FALSE(game.showing("languageStep"));

  faults.reachable = true;
  game.tap("connectionError/close");
  game.waitFor("connectionSuccess");
  EXPECT_EQ(game.text("connectionSuccess/message"), "Connection success");
  game.tap("connectionSuccess/close");
  registerByTouch(game);
}

TEST_F(Login, ARecordWhoseCreationFailedIsMadeAtTheNextLoginWithWhatThePlayerHasByThen) {
  addRivals(game, {{"Ahead", 5000}, {"Behind", 100}});
  // Only the creation of the record fails. The account itself is made, so the player counts as
  // registered but has no record.
  faults.errors[BackendFaults::kCreate] = kConnectFailure;
  registerByTouch(game, {.icon = kManIcon, .language = kItalian});
  EXPECT_FALSE(hasPlayerRecord(game.store()));
  systemScript& store = game.store();
  store.highScore = 812.9f;
  store.level = 7;
  store.QuillCoins = 2500;
  // Without this save the restart would lose the progress, and the record would be made from older
  // values.
  store.SaveCalc(kSavePlayer);

  faults.errors.clear();
  game.device().clock += std::chrono::days(3);
  game.restart();
  game.waitFor("startPrompt");
  // The score of 812.9 is cut to 812, and the date is the day of creation, three days after the
  // registration. With 5000 ahead and 100 behind, the rank is 2.
  BackendFields created = {{"name", "Ada"},      {"highScore", 812},     {"iconNum", kManIcon},
                           {"level", 7},         {"language", kItalian}, {"QuillCoin_free", 2500},
                           {"date", "2027/3/12"}};
  EXPECT_EQ(backendRecord(game), created);
  EXPECT_EQ(ranking(game).loginTimeRank, 2);
  game.restart();
  // Read after one more restart, this shows that the id of the new record was saved and not just
  // held in memory.
  EXPECT_TRUE(hasPlayerRecord(game.store()));

  // The record was made with the best, so a later write of the coins does not bring it, nor today's date.
  logInByTouch(game);
  game.device().clock += std::chrono::days(2);
  game.tap("title/toCustomize");
  game.tap("customize/toPlay");
  game.waitFor("title");
  // The clock stands at 14 March by now, but only the coins may change in the record. The date
  // stays at the 12th and the score at 812.
  created["QuillCoin_free"] = game.store().QuillCoins;
  EXPECT_EQ(backendRecord(game), created);
}

TEST_F(Login, AnAccountTheBackendNoLongerKnowsGoesStraightToARegistrationThatKeepsTheProgress) {
  game.store().QuillCoins = 1234;
  registerAtOnce(game);
  game.restart();
  // The built-in ranking was damaged and begun anew, or its file replaced.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    // SQLite may keep commits in the "-wal" file that are not yet in the main one, so the
    // companions go too. Removing a file that does not exist is no error here.
    std::filesystem::remove(game.folder() / (std::string(kBackendFileName) + suffix));
  }
  game.waitFor("languageStep");
  EXPECT_FALSE(game.showing("connectionError"));
  EXPECT_EQ(game.store().PlayerName, marker);

  // The old record's id must not hide that the new record is missing.
  faults.errors = {{BackendFaults::kCreate, std::string(kConnectFailure)}};
  registerByTouch(game, {.name = "Grace", .icon = kManIcon});
  faults.errors.clear();
  game.restart();
  logInByTouch(game);
  EXPECT_EQ(std::get<std::string>(backendRecord(game).at("name")), "Grace");
  EXPECT_EQ(game.store().QuillCoins, 1234);
}

// As the operator of a server does it, in one transaction with the counts of the ranking.
void removeRecordOf(const std::filesystem::path& database, const std::string& name) {
  backend::Connection sql(backend::DatabaseUrl::sqlite(database));
  sql.transaction([&] {
    sql.execute("DELETE FROM records WHERE name = $1", {name});
    // The counts per band are rebuilt from the remaining records, because ranks would otherwise
    // still include the deleted one. A band spans 1024 points, so with only the score of 5000 left
    // there is one row, band 4 with a count of 1.
    sql.execute("DELETE FROM score_bands");
    sql.execute(
        "INSERT INTO score_bands SELECT high_score / 1024, COUNT(*) FROM records GROUP BY high_score / 1024");
    return 0;
  });
}

TEST_F(Login, ARecordTheBackendHasLostIsMadeAgainAtTheNextLoginButNotOnAFailureToFindIt) {
  addRivals(game, {{"Ahead", 5000}});
  registerAtOnce(game);
  systemScript& store = game.store();
  store.highScore = 812;
  // Marks the best score as already sent, so the 812 expected later has to come with the new
  // record and not from a separate write of an unsent best.
  store.sentHighScore = 812;
  store.level = 7;
  store.QuillCoins = 2500;
  store.SaveCalc(kSavePlayer);
  const std::string lostId = store.ObjectID;
  // The record is deleted between the quit and the new start. The account stays, so the login
  // itself still succeeds.
  game.restart([&] { removeRecordOf(game.folder() / kBackendFileName, "Ada"); });
  const auto openRanking = [this] {
    game.runFor(0.7f);
    game.tap("title/toRanking");
    game.waitFor("ranking");
    game.runFor(0.5f);
  };

  // A find that fails says nothing of the record.
  faults.calls.clear();
  // An error is not the same as an empty result. Making a new record on an error would replace the
  // id of one that may well exist, so no creation may be tried here.
  faults.errors[BackendFaults::kFindById] = kConnectFailure;
  logInByTouch(game);
  game.runFor(1);
  EXPECT_EQ(faults.calls[BackendFaults::kCreate], 0);
  EXPECT_EQ(game.store().ObjectID, lostId);

  faults.errors.clear();
  game.restart();
  logInByTouch(game);
  // Now the find works and comes back empty, so a record is made from the saved progress and its
  // new id replaces the lost one.
  EXPECT_NE(game.store().ObjectID, lostId);
  const BackendFields remade = {{"name", "Ada"},     {"highScore", 812},     {"iconNum", kWomanIcon},
                                {"level", 7},        {"language", kEnglish}, {"QuillCoin_free", 2500},
                                {"date", "2027/3/9"}};
  EXPECT_EQ(backendRecord(game), remade);
  openRanking();
  EXPECT_EQ(game.text("ranking/ownRow/rank"), "2");
  EXPECT_EQ(game.text("ranking/ownRow/score"), "812 Pts");
  EXPECT_EQ(game.text("ranking/row1/name"), "Ada");

  // Had the find missed a record that is there, the backend would answer the creation with its id.
  const std::string remadeId = game.store().ObjectID;
  // Empties the result of a find although the record exists. The game then asks for a creation,
  // and the backend answers with the id already in use, so the player does not appear in the
  // ranking twice.
  faults.tamper = [](std::vector<BackendObject>& found) { found.clear(); };
  faults.calls.clear();
  game.restart();
  logInByTouch(game);
  // The ranking opened below has to show the real rows. Row 1 is the player, and the dash in row 2
  // shows that there is no duplicate.
  faults.tamper = nullptr;
  EXPECT_EQ(faults.calls[BackendFaults::kCreate], 1);
  EXPECT_EQ(game.store().ObjectID, remadeId);
  openRanking();
  EXPECT_EQ(game.text("ranking/row1/name"), "Ada");
  EXPECT_EQ(game.text("ranking/row2/name"), "-");
}

TEST(HostileLogin, ASignUpOrLoginAnsweredWithABadTokenIsAFailureAndKeepsNoName) {
  const std::string marker = GameOptions().settings.unregisteredMarker;
  // One token is empty and the other is half a million characters long. Both arrive in well-formed
  // JSON, so it is the token itself that has to be turned down.
  for (const std::string& token : {std::string(), std::string(500'000, 'a')}) {
    HostileAnswers hostile;
    Game game(hostile.options());
    hostile.rewrite = [&token](const backend::Request& request, backend::Response& answer) {
      if (request.path == backend::kSignUpPath) answer.body = nlohmann::json{{"token", token}}.dump();
    };
    submitRegistration(game);
    game.waitFor("login/connectionError");
    EXPECT_FALSE(game.showing("login/registered"));
    EXPECT_EQ(game.store().PlayerName, marker);
  }

  HostileAnswers hostile;
  Game game(hostile.options());
  registerAtOnce(game);
  // The registration above got honest answers, so a good account exists. Only the login is spoiled
  // here, and a failure there must leave the name in the store as it was.
  hostile.rewrite = [](const backend::Request& request, backend::Response& answer) {
    if (request.path == backend::kLogInPath) answer.body = R"({"token":""})";
  };
  game.restart();
  game.waitFor("login/connectionError");
  EXPECT_FALSE(game.showing("login/startPrompt"));
  EXPECT_EQ(game.store().PlayerName, "Ada");
}

TEST(HostedLogin, ARegistrationSurvivesAServerThatStopsMidway) {
  BackendServer server;
  Game game(hostedOn(server));
  game.waitFor("languageStep");
  // The server goes away after the first step has opened, so the failure comes in the middle of
  // the registration and not at the start.
  server.stop();
  submitRegistration(game, {.name = "Ada", .language = kGerman});
  game.waitFor("connectionError");
  EXPECT_EQ(game.text("connectionError/message"), "Keine Verbindung zum Server");

  server.start();
  retryConnection(game);
  // The language can be chosen again; the name and the icon are still there.
  game.tap("language6");
  game.tap("register");
  game.tap("registered/close");
  logInByTouch(game);
  EXPECT_EQ(std::get<int>(backendRecord(game).at("language")), kFrench);
}

TEST(HostedLogin, ADeadOrSlowServerNeverCostsThePlayerTheirName) {
  BackendServer server;
  Game game(hostedOn(server));
  registerByTouch(game);

  server.kill();
  game.restart();
  // The success panel comes up even though the server is dead. The login after it fails, so the
  // error panel is back a second later, and the name must still be there.
  retryConnection(game);
  game.runFor(1);
  EXPECT_TRUE(game.showing("connectionError"));
  EXPECT_EQ(game.store().PlayerName, "Ada");

  server.start();
  // A frozen server is running but gives no answer, so the connecting sign stays up until the
  // thaw. The game must not wait for the backend meanwhile, which is why the flag is off for just
  // that stretch.
  server.freeze();
  game.waitsForBackend = false;
  retryConnection(game);
  game.waitFor("login/connecting");
  server.thaw();
  game.waitsForBackend = true;
  logInByTouch(game);
  // The login that was left hanging completes after the thaw, with the account made before the
  // kill. The player is alone in the ranking and therefore first.
  EXPECT_EQ(ranking(game).loginTimeRank, 1);
}

}  // namespace
}  // namespace quill::test
