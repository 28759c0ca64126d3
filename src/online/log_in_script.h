#pragma once

#include <string>
#include <vector>

#include "online/player_icon.h"
#include "platform/animation/animator.h"
#include "platform/backend_client.h"
#include "platform/ui/text_input.h"

namespace quill {

class systemScript;

/// The screen between the logo and the title. It registers a new player or logs a known one in, and keeps
/// offering a retry while the backend cannot be reached. The steps and panels are states of the animator on
/// the same object.
class logInScript : public Component {
 public:
  /// In UTF-16 units.
  static constexpr int kMaxNameLength = 12;

  struct Setup {
    Ref<GameObject> titleRoot;
    Ref<GameObject> sysObj;
    /// The object of the ranking data.
    Ref<GameObject> rankingRoot;
    /// The texts of the connection-error, connection-success, name-error and registration-success panels.
    Ref<Text> infoText;
    Ref<Text> enableInfoText;
    Ref<Text> errorInfoText;
    Ref<Text> registInfoText;
    Ref<TextInput> nameInput;
    Ref<Text> nameInputPlaceholder;
    Ref<Text> selectIconText;
    /// By language index. Each takes "On".
    std::vector<Ref<Animator>> languageButtons;
    /// For icons 1 to 3. Each takes "On" and "Off".
    std::vector<Ref<Animator>> iconButtons;
    Template particle;
    Template clickSE;
    Template startSE;
  };

  explicit logInScript(Setup setup) : setup_(std::move(setup)) {}

  /// Whether the register button would sign the player up now.
  bool canRegister() const;
  /// Whether a sign-up or a login is under way.
  bool waiting() const { return waiting_; }

  /// Closes the connection-error panel.
  void ConnectErrorInfoTapCalc();
  /// Looks for the network again and says what it found.
  void ReConnectCalc();
  /// Goes on from the connection-success panel.
  void ConnectEnableTapCalc() { isUserRegCalc(); }
  /// Answers whichever panel was opened last.
  void nameErrorEndCalc();

  /// A language button. Only the first one tapped counts.
  void buttonCalc(int language);
  /// Opens the step that asks for a name and an icon.
  void enterNameCalc();
  void menButtonCalc() { chooseIcon(kManIcon); }
  void womenButtonCalc() { chooseIcon(kWomanIcon); }
  void noButtonCalc() { chooseIcon(kNeutralIcon); }
  /// The register button.
  void getInputField();
  /// Closes the registration-success panel.
  void RegistEndCalc();

  /// The start prompt, and the end of the clip that it starts.
  void startChangeAnimCalc();
  void titaleStartCalc();

 private:
  enum class Panel { kNone, kConnectionError, kConnectionSuccess, kSignUpError };
  enum class NameError { kTaken, kConnectionFailed };

  void onEnable() override;
  void onDisable() override { destroy(particleCash_); }

  void fire(std::string_view trigger) const;
  bool registered() const;
  void saveAccount() const;

  /// Registration or login, by the stored name.
  void isUserRegCalc();
  void chooseIcon(int icon);
  /// Signs the new player up.
  void signInCalc();
  void Login();
  /// Opens the start prompt.
  void forTitleCalc() const { fire("titleDraw"); }

  /// Marks a request as under way and makes the callback that passes its outcome to `handler`.
  BackendClient::Done awaitAnswer(void (logInScript::*handler)(const BackendError&));
  void signUpAnswered(const BackendError& error);
  void logInAnswered(const BackendError& error);
  void createRecord() const;

  void NoConnectionInfo();
  void ConnectionEnableInfo();
  void nameErrorStartCalc(NameError nameErrorNum);
  void RegistStartCalc() const;

  Setup setup_;
  Handle<systemScript> sysCash_;
  Handle<GameObject> particleCash_;
  Panel errorNum_ = Panel::kNone;
  /// A language has been chosen since the language step opened.
  bool buttonFlag_ = false;
  bool waiting_ = false;
  /// The name being signed up.
  std::string nameCash_;
};

}  // namespace quill
