/*
 * Builds the settings dialog and connects it to two scripts: `configScript`, which sits on the
 * dialog's root and takes the sliders and the looks of the choices, and the title's script, which
 * handles languages and closing. `addSettingsPanel` must run first, since `bindSettingsPanel`
 * finds the `configScript` on the panel it returns. A tap on a choice turns that choice gold by
 * itself. Turning the others off is not done here, which is why their animators go to the
 * `configScript`.
 */
#include "scenes/settings/settings_panel.h"

#include "menus/settings/config_button_script.h"
#include "menus/settings/config_script.h"
#include "menus/title/title_script.h"
#include "platform/engine/scene.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/sounds.h"
#include "scenes/texts/settings_texts.h"

namespace quill {
namespace {

/// The panel shows the settings this long after it opens; until then its controls stay out of sight and
/// reach.
constexpr float kSettleTime = 0.12f;

/// A button that turns gold when it is tapped or gets "Pressed", and stays so until it gets "Off".
kit::TextButton addChoice(GameObject& parent, std::string name, Vec2 at, Vec2 size) {
  const kit::TextButton choice = kit::button(parent, std::move(name), at, size);
  choice.label.style.size = 40;
  choice.label.style.wrap = false;
  // The button is captured by value because `choice` ends with this function while the clips live
  // on. Its copy still refers to the same ground and label.
  const auto look = [choice](const char* ground, Colour letters) {
    return Clip().set(0, [choice, ground, letters] {
      choice.ground.sprite = ground;
      choice.label.style.colour = letters;
    });
  };
  auto& animator = choice.object.add<Animator>();
  animator.state("off", look("ui/pill", kit::kIvory)).on("Off");
  animator.state("pressed", look("ui/pill_gold", kit::kInk)).on("Pressed");
  // This is the first of several handlers on the button. Callers add their own with further calls
  // of `onTap`, and the look changes without their help.
  choice.button.onTap([&animator, tick = kit::sound("select")] {
    animator.setTrigger("Pressed");
    animator.scene().instantiate(tick);
  });
  return choice;
}

std::vector<Ref<Button>> addLanguages(GameObject& parent, float top) {
  constexpr int kColumns = 3;
  constexpr Vec2 kPitch{292, 124};
  std::vector<Ref<Button>> buttons;
  // The position in the returned list is the language index, and the binding of the taps relies on
  // that.
  for (int language = 0; language < kLanguageCount; ++language) {
    const int row = language / kColumns;
    // Language 5 is in row 1 and column 2, so it stands at x = 292 and, with `top` at 428, at y =
    // 304. Twelve languages fill four rows down to y = 56; a fifth row would stand at -68, beyond
    // the divider at -46.
    const Vec2 at{kPitch.x * float(language % kColumns - 1), top - kPitch.y * float(row)};
    const std::string tag(kLocaleTags.in(language).value_or(""));
    const kit::TextButton choice = addChoice(parent, tag, at, {278, kit::kTouchHeight});
    setText(choice.label, kLanguageNames, language);
    // Each name is written in its own language, so its label takes that language's locale and not
    // the one the player has chosen.
    choice.label.style.locale = tag;
    buttons.emplace_back(choice.button);
  }
  return buttons;
}

struct RowLabel {
  float y;
  float width;
};

/// At the left edge of the controls.
Text& addRowLabel(GameObject& parent, std::string name, RowLabel row) {
  const auto y = row.y;
  const auto width = row.width;
  // The place given is the middle of the label, so half the width is added to keep the left edge
  // at -420: a width of 250 is centred on -295, one of 400 on -220.
  return kit::label(parent, std::move(name), {width / 2 - 420, y},
                    kit::heading({width, 110}, 46).aligned(Align::kLeft));
}

/// Lets the player hear the effects volume as the knob moves, without a rattle.
class VolumeSample : public Component {
 public:
  explicit VolumeSample(Slider& slider) : slider_(slider) {}

 private:
  static constexpr float kStep = 0.08f;

  void onUpdate() override {
    // While the pointer is held, nothing happens until the value is a full step from the last one
    // heard: from 0.5, a drag to 0.55 is silent and one to 0.6 sounds. Without a held pointer the
    // method goes on and only stores the value, so a volume set by code makes no sound and the
    // next drag is measured from there.
    if (std::abs(slider_->value() - heard_) < kStep && pointer().held) return;
    if (pointer().held) object().instantiate(sample_);
    heard_ = slider_->value();
  }

  Ref<Slider> slider_;
  Template sample_ = kit::sound("tapSE");
  float heard_ = 1;
};

}  // namespace

SettingsPanel addSettingsPanel(GameObject& titleRoot, systemScript& store) {
  const kit::Popup popup = kit::dialog(titleRoot, "settings", {980, 1560});
  kit::label(popup.card, "heading", {0, 680}, kit::heading({700, 100}), texts::kSettings);
  kit::divider(popup.card, {0, 605}, 820);

  // The controls have their own node so that they can fade in late, while the heading and the
  // close button on the card are there from the start.
  GameObject& controls = popup.card.addChild("controls");
  playOnEnable(controls, Clip().fade(controls, 0, 1, {kSettleTime, kSettleTime + 0.15f}));

  Text& languageTxt = kit::label(controls, "languageTxt", {0, 538}, kit::heading({700, 70}, 46));
  const std::vector<Ref<Button>> languages = addLanguages(controls, 428);
  kit::divider(controls, {0, -46}, 820);

  Text& bgmTxt = addRowLabel(controls, "bgmTxt", {.y = -140, .width = 250});
  Slider& music = kit::slider(controls, "music", {135, -140}, 520);
  Text& seTxt = addRowLabel(controls, "seTxt", {.y = -270, .width = 250});
  Slider& effects = kit::slider(controls, "effects", {135, -270}, 520);
  effects.object().add<VolumeSample>(effects);

  Text& pushTxt = addRowLabel(controls, "pushTxt", {.y = -412, .width = 400});
  const kit::TextButton on = addChoice(controls, "pushOn", {105, -412}, {206, kit::kTouchHeight});
  const kit::TextButton off = addChoice(controls, "pushOff", {325, -412}, {206, kit::kTouchHeight});
  // The two push buttons reach the title through this forwarding script. Their gold look is
  // already handled by `addChoice`.
  auto& forward = controls.add<configButtonScript>(titleRoot);
  on.button.onTap(forward, &configButtonScript::pushOnCalc);
  off.button.onTap(forward, &configButtonScript::pushOffCalc);

  kit::divider(controls, {0, -520}, 820);
  const kit::TextButton close = kit::button(popup.card, "close", {0, -645}, {420, 120});

  // The animators are collected in the order of the buttons, so the language index fits both
  // lists.
  std::vector<Ref<Animator>> languageLooks;
  languageLooks.reserve(languages.size());
  for (const auto& button : languages) languageLooks.emplace_back(button->object().get<Animator>());
  auto& config = popup.root.add<configScript>({.sysCash = store,
                                               .languageButtons = std::move(languageLooks),
                                               .pushOn = on.object.get<Animator>(),
                                               .pushOff = off.object.get<Animator>(),
                                               .bgmGage = music,
                                               .seGage = effects});
  // The sliders report only from here on, because the callbacks need the finished script. They
  // refer to the component on the dialog's root, not to a local object.
  music.onChanged = [&config] { config.changedBGMVolume(); };
  effects.onChanged = [&config] { config.changedSEVolume(); };

  return {popup.root, {languageTxt, bgmTxt, seTxt, pushTxt, on.label, off.label, close.label},
          languages,  on.object,
          off.object, close.button};
}

void bindSettingsPanel(const SettingsPanel& panel, Animator& animator, titleScript& title) {
  auto& config = panel.root.get<configScript>();
  for (int language = 0; language < kLanguageCount; ++language) {
    // A tap passes the same index to both scripts: the title gets the chosen language, and the
    // `configScript` deals with the choices. `at` throws if the panel has fewer buttons than there
    // are languages.
    panel.languages.at(std::size_t(language))
        ->onTap(title, &titleScript::languageButtonCalc, language)
        .onTap(config, &configScript::DisableSelected, language);
  }
  panel.close.onTap(title, &titleScript::configOffButtonCalc);

  Animator::Layer& layer = animator.layer("Settings");
  // The clip blocks taps for as long as the controls are still out of sight, so a quick second tap
  // after opening cannot change a setting.
  layer.state("configOn", Clip().show(panel.root, 0).lasting(kSettleTime).blockingTaps()).on("configOn");
  layer.state("configOff", Clip().hide(panel.root, 0)).on("configOff");
}

}  // namespace quill
