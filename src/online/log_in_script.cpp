/*
 * Takes the player through registration or login as a chain of animator triggers, texts and
 * backend requests. The name in the store decides the path: the unregistered marker leads to
 * language, name, icon and sign-up, and another name to a login. Both requests go through
 * awaitAnswer, and while waiting_ is set neither is started again. Their answers lead to a panel
 * or on to the player's record, and errorNum_ remembers the panel so that nameErrorEndCalc can
 * answer a tap on it.
 */
#include "online/log_in_script.h"

#include "data/system_script.h"
#include "online/player_record.h"
#include "online/ranking_data_script.h"
#include "online/texts/login_texts.h"
#include "platform/engine/scene.h"
#include "platform/log.h"

namespace quill {
namespace {

constexpr Vec3 kParticlePosition{0, 24.88288f, 1216};

/// How a service may word an empty sign-up, besides `kNameOrPasswordEmpty`.
constexpr std::string_view kNameMissing = "Either userName or authData.";

}  // namespace

void logInScript::onEnable() {
  errorNum_ = Panel::kNone;
  sysCash_ = setup_.sysObj->get<systemScript>();
  if (platform().backend.reachable()) {
    isUserRegCalc();
  } else {
    NoConnectionInfo();
  }
  particleCash_ = object().instantiate(setup_.particle, kParticlePosition);
}

void logInScript::fire(std::string_view trigger) const { object().get<Animator>().setTrigger(trigger); }

bool logInScript::registered() const {
  return sysCash_->PlayerName != platform().settings.unregisteredMarker;
}

void logInScript::saveAccount() const {
  send(setup_.sysObj, &SysRecieveMessage::SaveCalc, kSavePlayer);
  send(setup_.sysObj, &SysRecieveMessage::SaveCalc, kSaveAccount);
}

void logInScript::isUserRegCalc() {
  // An answer that is still due moves the screen on by itself; a second login beside it would be
  // answered twice.
  if (waiting_) return;
  if (registered()) return Login();
  buttonFlag_ = false;
  fire("languageSet");
}

void logInScript::Login() {
  platform().backend.logIn(sysCash_->PlayerName, sysCash_->password,
                           awaitAnswer(&logInScript::logInAnswered));
}

void logInScript::buttonCalc(int language) {
  if (!isLanguage(language) || buttonFlag_) return;
  sysCash_->language = language;
  setup_.languageButtons.at(language)->setTrigger("On");
  fire("languageSetEnd");
  buttonFlag_ = true;
}

void logInScript::enterNameCalc() {
  fire("entryName");
  setText(*setup_.nameInputPlaceholder, texts::kNamePlaceholder, sysCash_->language);
  setText(*setup_.selectIconText, texts::kSelectIcon, sysCash_->language);
  // Someone who registers anew still has their icon, and has to see that.
  chooseIcon(sysCash_->iconNum);
}

void logInScript::chooseIcon(int icon) {
  sysCash_->iconNum = icon;
  // Buttons count from 0 and icons from 1, so kWomanIcon (2) is button 1. With kNoIcon no button
  // matches, and all three get "Off".
  for (int each = kManIcon; each <= kNeutralIcon; ++each) {
    setup_.iconButtons.at(each - kManIcon)->setTrigger(each == icon ? "On" : "Off");
  }
}

bool logInScript::canRegister() const {
  const int nameLen = utf16Length(setup_.nameInput->text());
  return !waiting_ && !registered() && nameLen > 0 && nameLen <= kMaxNameLength &&
         sysCash_->iconNum > kNoIcon;
}

void logInScript::getInputField() {
  if (!canRegister()) return;
  // Copied because the answer comes later, when the field may read differently. signUpAnswered
  // stores this copy, the name that was really signed up.
  nameCash_ = setup_.nameInput->text();
  setup_.nameInput->blur();
  signInCalc();
}

void logInScript::signInCalc() {
  platform().backend.signUp(nameCash_, platform().settings.accountPassword,
                            awaitAnswer(&logInScript::signUpAnswered));
}

BackendClient::Done logInScript::awaitAnswer(void (logInScript::*handler)(const BackendError&)) {
  waiting_ = true;
  return [self = Handle(*this), handler](const BackendError& error) {
    if (!self) return;
    // Cleared before the handler runs, because logInAnswered may call isUserRegCalc, which returns
    // at once while waiting_ is set.
    self->waiting_ = false;
    ((*self).*handler)(error);
  };
}

void logInScript::signUpAnswered(const BackendError& error) {
  if (error == kConnectFailure) return NoConnectionInfo();
  if (error) {
    errorNum_ = Panel::kSignUpError;
    if (error == kNameOrPasswordEmpty || error == kNameMissing) return;
    return nameErrorStartCalc(error == kNameTaken ? NameError::kTaken : NameError::kConnectionFailed);
  }

  // The name enters the store only after a successful sign-up. registered() goes by it, so after a
  // failure the player can still try again.
  sysCash_->PlayerName = nameCash_;
  sysCash_->password = platform().settings.accountPassword;
  // An id left from an earlier account would keep the next login from making up for a failed creation.
  forgetPlayerRecord(*sysCash_);
  createRecord();
  // Saves without waiting for the record. If its creation fails, the account is kept without an
  // id, and the next login creates the record.
  saveAccount();
  RegistStartCalc();
}

void logInScript::logInAnswered(const BackendError& error) {
  if (error == kWrongNameOrPassword) {
    // The backend has forgotten the account, and the connection is fine: a new one is made at once.
    sysCash_->PlayerName = platform().settings.unregisteredMarker;
    saveAccount();
    return isUserRegCalc();
  }
  // Other errors keep the stored name, so a retry logs in to the same account instead of starting
  // a registration.
  if (error) return NoConnectionInfo();

  logInPlayerRecord(*sysCash_,
                    [ranking = setup_.rankingRoot] { send(ranking, &rankingDataRecieveMessage::getMyRank); });
  // Does not wait for the record: the start prompt opens even if the lookup fails or is slow.
  forTitleCalc();
}

void logInScript::createRecord() const {
  createPlayerRecord(*sysCash_, [ranking = setup_.rankingRoot] {
    ranking->get<rankingDataScript>().currentScore = 0;
    send(ranking, &rankingDataRecieveMessage::getMyRank);
  });
}

void logInScript::NoConnectionInfo() {
  errorNum_ = Panel::kConnectionError;
  fire("ConnectError");
  setText(*setup_.infoText, texts::kNoConnection, sysCash_->language);
}

void logInScript::ConnectionEnableInfo() {
  errorNum_ = Panel::kConnectionSuccess;
  fire("connectEnableStart");
  setText(*setup_.enableInfoText, texts::kConnectionSuccess, sysCash_->language);
}

void logInScript::ConnectErrorInfoTapCalc() { fire("ConnectErrorEnd"); }

// Only tests the connection. The login or registration itself follows when the success panel is
// tapped.
void logInScript::ReConnectCalc() {
  scene().instantiate(setup_.clickSE);
  if (platform().backend.reachable()) {
    ConnectionEnableInfo();
  } else {
    NoConnectionInfo();
  }
}

void logInScript::nameErrorStartCalc(NameError nameErrorNum) {
  fire("nameError");
  const bool taken = nameErrorNum == NameError::kTaken;
  if (taken) logInfo("ちゃんと動いている");
  setText(*setup_.errorInfoText, taken ? texts::kNameTaken : texts::kConnectionFailed, sysCash_->language);
}

// After a failed login the first tap finds kConnectionError and tests the connection. If that
// works, errorNum_ becomes kConnectionSuccess, and the next tap goes on to isUserRegCalc.
void logInScript::nameErrorEndCalc() {
  switch (errorNum_) {
    case Panel::kConnectionError: return ReConnectCalc();
    case Panel::kConnectionSuccess: return isUserRegCalc();
    case Panel::kSignUpError: return fire("nameErrorEnd");
    case Panel::kNone: return;
  }
}

void logInScript::RegistStartCalc() const {
  fire("regist");
  if (const auto success = texts::kRegistrationSuccess.in(sysCash_->language)) {
    setup_.registInfoText->text = nameCash_ + std::string(*success);
  }
}

void logInScript::RegistEndCalc() { fire("registEnd"); }

void logInScript::startChangeAnimCalc() {
  scene().instantiate(setup_.startSE);
  fire("start");
}

void logInScript::titaleStartCalc() {
  setup_.titleRoot->setActive(true);
  object().setActive(false);
}

}  // namespace quill
