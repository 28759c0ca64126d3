/*
 * Builds the login page and ties together its view, the rules in logInScript and one animator.
 * Taps call the script, triggers start clips on the animator's layers, and some clips call the
 * script back when they end. The view has to come first, because the script is given references to
 * its texts, input and buttons; animate and bindButtons come last, as they need all three.
 * Triggers are matched by name, so a new spelling must be carried through to wherever the trigger
 * is set.
 */
#include "scenes/login/login_scene.h"

#include "data/system_script.h"
#include "data/texts/common_texts.h"
#include "online/log_in_script.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/logo.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/sounds.h"
#include "scenes/login/login_steps.h"
#include "scenes/texts/login_texts.h"

namespace quill {
namespace {

/// The logo stands in the middle, and moves up to make room for the steps of a registration.
constexpr Vec2 kLogoMiddle{0, 300};
// At this scale the logo, some 720 high, takes up about 390 units, which leaves the canvas below
// about y 460 to the steps.
constexpr Vec2 kLogoTop{0, 655};
constexpr float kLogoTopScale = 0.54f;

/// Shows the state of the login that has no clip: whether it would register, and a wait for the backend.
class LoginStatus : public Component {
 public:
  LoginStatus(logInScript& login, Button& registerButton, GameObject& loadingMark)
      : login_(login), registerButton_(registerButton), loadingMark_(loadingMark) {}

 private:
  /// A quicker answer comes without the mark, which would only flicker.
  static constexpr float kPatience = 0.4f;

  void onUpdate() override {
    // Asked anew at every update, so the button follows the input without being told of changes.
    registerButton_->interactable = login_->canRegister();
    // The count goes back to 0 as soon as the script stops waiting, so several short waits do not
    // add up to one long one. The same 0 switches the mark off below.
    waited_ = login_->waiting() ? waited_ + kFrameTime : 0;
    loadingMark_->setActive(waited_ > kPatience);
  }

  Ref<logInScript> login_;
  Ref<Button> registerButton_;
  Ref<GameObject> loadingMark_;
  float waited_ = 0;
};

/// Gold dust that rises far behind the page.
Template dust() {
  // Nothing is emitted yet: the template is handed to the script.
  return {"dust", [](GameObject& object) {
            object.order = -1;
            object.add<ParticleSystem>({.sprite = "fx/spark",
                                        .colours = {kit::kGold, kit::kIce, kit::kViolet},
                                        .rate = 9,
                                        .area = {1900, 3200},
                                        .direction = {75, 105},
                                        .speed = {30, 90},
                                        .life = {3, 6},
                                        .size = {30, 90},
                                        .fadeIn = 0.3f,
                                        .spin = {-30, 30}});
          }};
}

kit::Notice notice(GameObject& canvas, const char* name, const char* icon, const Localized& buttonText) {
  const kit::Notice added = kit::notice(canvas, name, icon);
  // Keeps the button's text on one line. The label is held by reference, so this reaches the real
  // one although `added` is const.
  added.close.label.style.wrap = false;
  kit::localize(added.close.label, buttonText);
  return added;
}

/// Gives something that opens and closes a layer of its own.
void addLayer(Animator& animator, const std::string& openTrigger, Clip open,
              const std::vector<std::string>& closeTriggers, Clip close) {
  // A layer of its own lets this run beside the page's other clips. The closing state can be
  // entered from the open one alone, so a closing trigger that comes while the thing is shut plays
  // nothing. "ConnectError" relies on this: it closes the name step, but may also come when that
  // step is not showing.
  Animator::Layer& layer = animator.layer(openTrigger);
  layer.state(openTrigger, std::move(open)).on(openTrigger);
  Animator::State& closed = layer.state(openTrigger + "Closed", std::move(close));
  for (const std::string& trigger : closeTriggers) closed.on(trigger, {openTrigger});
}

void addNoticeLayer(Animator& animator, const kit::Notice& notice, const std::string& openTrigger,
                    const std::string& closeTrigger, const char* sound) {
  // The clips switch the root at once and carry no fades, since the popup eases its own view in
  // and out.
  addLayer(animator, openTrigger, Clip().show(notice.root, 0).sound(sound, 0), {closeTrigger},
           Clip().hide(notice.root, 0));
}

Clip stepExit(GameObject& step, float delay) {
  // The step is hidden at the moment the fade ends: with a delay of 0.25 that is 0.45 seconds in.
  const float end = delay + 0.2f;
  return Clip().fade(step, 1, 0, {delay, end}).hide(step, end).blockingTaps();
}

// Both clips begin from a fixed place, not from where the logo happens to be. The lists of states
// to come from keep that right: a second "languageSet" while the logo is up would otherwise make
// it jump to the middle and rise again.
void addLogoLayer(Animator& animator, GameObject& logo) {
  const Span glide{0, 0.45f, Ease::kInOut};
  Animator::Layer& layer = animator.layer("Logo");
  layer
      .state("logoUp",
             Clip().move(logo, kLogoMiddle, kLogoTop, {0, 0.3f}).scale(logo, 1, kLogoTopScale, {0, 0.3f}))
      .on("languageSet", {"rest", "logoDown"});
  layer
      .state("logoDown", Clip().move(logo, kLogoTop, kLogoMiddle, glide).scale(logo, kLogoTopScale, 1, glide))
      .on("registEnd", {"logoUp"});
}

// The parts that are built once and then needed by the animator, the script and the buttons. It
// refers to objects in the tree and is itself a local of buildLogin, so whatever runs later must
// hold on to the objects and not to this struct.
struct LoginView {
  GameObject& page;
  kit::Logo logo;
  /// The firework with which the logo goes.
  GameObject& farewell;
  LanguageStep language;
  NameStep name;
  StartPrompt prompt;
  kit::Notice offline;
  kit::Notice online;
  kit::Notice refused;
  kit::Notice registered;
};

// The steps and the prompt go under the page, while the notices go under the root. The page's
// fades and scaling therefore leave the notices alone.
LoginView addView(GameObject& root, systemScript& store) {
  GameObject& page = root.addChild("page");
  const kit::Logo logo = kit::logo(page, kLogoMiddle);
  // As a child of the logo, at the gems' place of (0, 10), it follows wherever the logo is moved.
  GameObject& farewell = logo.object.addChild("farewell", logo.gem.position);
  kit::firework(farewell, 620, kit::kGold);
  return {.page = page,
          .logo = logo,
          .farewell = farewell,
          .language = languageStep(page),
          .name = nameStep(page),
          .prompt = startPrompt(page, store),
          .offline = notice(root, "connectionError", "online/offline", texts::kTryAgain),
          .online = notice(root, "connectionSuccess", "online/connected", texts::kGoOn),
          .refused = notice(root, "nameError", "online/name_refused", texts::kClose),
          .registered = registeredNotice(root, store)};
}

void animate(const LoginView& view, Animator& animator, logInScript& login) {
  constexpr float kFarewellTime = 0.6f;
  // The prompt and the firework are hidden from the first moment; later states show them when they
  // are due.
  animator.state("arrive", kit::arrive(view.page).hide(view.prompt.object, 0).hide(view.farewell, 0));
  // The firework has the page to itself at first: the fade runs from 0.3 to 0.6 seconds, and the
  // script is called at its end. Coming from "arrive" alone, the state is not started over by a
  // second "start".
  animator
      .state("start",
             Clip()
                 .show(view.farewell, 0)
                 .fade(view.page, 1, 0, {kFarewellTime - kit::kLeaveTime, kFarewellTime, Ease::kInOut})
                 .scale(view.page, 1, 1.06f, {0, kFarewellTime, Ease::kIn})
                 .call(kFarewellTime, login, &logInScript::titaleStartCalc)
                 .blockingTaps())
      .on("start", {"arrive"});
  addLogoLayer(animator, view.logo.object);
  // Either trigger brings the prompt: one is its own, the other also closes the notice of a
  // finished registration and sends the logo back down.
  animator.layer("Prompt").state("prompt", view.prompt.entrance).on("titleDraw").on("registEnd");

  Clip languageExit = stepExit(view.language.object, 0.25f);
  // The name step is asked for at the end of this clip, so the two steps do not overlap.
  languageExit.call(languageExit.length(), login, &logInScript::enterNameCalc);
  addLayer(animator, "languageSet", view.language.entrance, {"languageSetEnd"}, languageExit);
  // The triggers that close this step are the ones that open the registered and offline notices,
  // so it leaves as either of them comes. The entrance is copied before the call that focuses the
  // input is added.
  addLayer(animator, "entryName",
           Clip(view.name.entrance).call(0.1f, view.name.field.input, &TextInput::focus),
           {"regist", "ConnectError"}, stepExit(view.name.object, 0));
  addNoticeLayer(animator, view.offline, "ConnectError", "ConnectErrorEnd", "refuse");
  addNoticeLayer(animator, view.online, "connectEnableStart", "connectEnableEnd", "select");
  addNoticeLayer(animator, view.refused, "nameError", "nameErrorEnd", "refuse");
  addNoticeLayer(animator, view.registered, "regist", "registEnd", "rankUpSE");
}

void bindButtons(const LoginView& view, Animator& animator, logInScript& login) {
  // The button's index is what buttonCalc receives, so the order of the buttons is part of the
  // rules.
  for (int index = 0; index < kLanguageCount; ++index) {
    view.language.languages.buttons.at(index)->onTap(login, &logInScript::buttonCalc, index);
  }
  // The icon buttons are told apart by position alone. Reordering them in the name step means
  // reordering these lines.
  view.name.icons.buttons.at(0)->onTap(login, &logInScript::menButtonCalc);
  view.name.icons.buttons.at(1)->onTap(login, &logInScript::womenButtonCalc);
  view.name.icons.buttons.at(2)->onTap(login, &logInScript::noButtonCalc);
  view.name.registerButton.onTap(login, &logInScript::getInputField);
  // Submitting the field takes the same path as the register button.
  view.name.field.input.onSubmit = [script = Handle(login)] { script->getInputField(); };
  view.offline.close.button.onTap(login, &logInScript::ConnectErrorInfoTapCalc)
      .onTap(login, &logInScript::ReConnectCalc);
  // This button sets its closing trigger on the animator itself, where the other notices' buttons
  // leave the closing to the script.
  view.online.close.button.onTap(animator, &Animator::setTrigger, "connectEnableEnd")
      .onTap(login, &logInScript::ConnectEnableTapCalc);
  // The second action puts the player back in the name field, ready to type another name.
  view.refused.close.button.onTap(login, &logInScript::nameErrorEndCalc)
      .onTap(view.name.field.input, &TextInput::focus);
  view.registered.close.button.onTap(login, &logInScript::RegistEndCalc);
  view.prompt.button.onTap(login, &logInScript::startChangeAnimCalc);
}

}  // namespace

void buildLogin(const Stage& stage) {
  GameObject& root = stage.login;
  const LoginView view = addView(root, stage.system.get<systemScript>());
  // registeredNotice builds this one, not the helper above, so its button gets its text here.
  kit::localize(view.registered.close.label, texts::kGoOn);

  auto& animator = root.add<Animator>();
  auto& login = root.add<logInScript>({.titleRoot = stage.title,
                                       .sysObj = stage.system,
                                       .rankingRoot = stage.rankingData,
                                       .infoText = view.offline.message,
                                       .enableInfoText = view.online.message,
                                       .errorInfoText = view.refused.message,
                                       .registInfoText = view.registered.message,
                                       .nameInput = view.name.field.input,
                                       .nameInputPlaceholder = view.name.field.placeholder,
                                       .selectIconText = view.name.iconLabel,
                                       .languageButtons = view.language.languages.animators,
                                       .iconButtons = view.name.icons.animators,
                                       .particle = dust(),
                                       .clickSE = kit::sound("clickSE"),
                                       .startSE = kit::sound("startSE")});
  kit::music(root, "kankyo");
  // The status is given the mark's root, the object whose switching opens and closes it.
  root.add<LoginStatus>(login, view.name.registerButton, kit::loadingMark(root, "connecting"));

  animate(view, animator, login);
  bindButtons(view, animator, login);
}

}  // namespace quill
