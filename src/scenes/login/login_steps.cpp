/*
 * Builds the two panels, the notice after registration and the start prompt as trees of objects.
 * The panels and the prompt are created inactive, each with an entrance clip that switches it on
 * at time 0, so nothing of them shows until the caller plays that clip. The helpers for buttons
 * and gems append their own pop-ins to the same clip, so everything is timed from the moment the
 * step opens. Buttons and animators go back to the caller, which gives them their behaviour. What
 * depends on the store is read on enabling, not on building.
 */
#include "scenes/login/login_steps.h"

#include <fmt/core.h>

#include "data/system_script.h"
#include "online/log_in_script.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/login/player_portrait.h"
#include "scenes/texts/login_texts.h"

namespace quill {
namespace {

// Both panels share this frame. Positions inside a panel count from its centre, so its top edge is
// at y 620 and its bottom edge at -620.
constexpr Vec2 kPanelPlace{0, -240};
constexpr Vec2 kPanelSize{960, 1240};

// Copies the name each time the label is enabled, which picks up a name stored after the scene was
// built. A change while the label is on shows only at the next enabling.
class NameFollower : public Component {
 public:
  struct Setup {
    Ref<systemScript> store;
  };

  explicit NameFollower(Setup setup) : setup_(std::move(setup)) {}

 private:
  void onEnable() override { object().get<Text>().text = setup_.store->PlayerName; }

  Setup setup_;
};

/// "7 / 12". It turns red when the name is too long, which explains the dimmed register button.
class LengthCounter : public Component {
 public:
  explicit LengthCounter(TextInput& input) : input_(input) {}

 private:
  void onUpdate() override {
    // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
    // two. An empty field shows no counter, and a name of exactly the maximum length keeps the
    // normal colour.
    const int length = utf16Length(input_->text());
    Text& label = object().get<Text>();
    label.text = length > 0 ? fmt::format("{} / {}", length, logInScript::kMaxNameLength) : "";
    label.style.colour = length > logInScript::kMaxNameLength ? kit::kRose : kit::kMist;
  }

  Ref<TextInput> input_;
};

/// A panel under the logo, with a heading.
GameObject& stepPanel(GameObject& page, const char* name, const Localized& heading) {
  GameObject& panel = kit::panel(page, name, kPanelPlace, kPanelSize);
  panel.setActive(false);
  kit::label(panel, "heading", {0, 490}, kit::heading({780, 110}, 64), heading);
  kit::divider(panel, {0, 410}, 720);
  return panel;
}

// The slide starts together with the show, so the panel is never seen at rest before it moves. The
// clip is returned unfinished: the button helpers still add to it.
Clip panelEntrance(GameObject& panel) {
  Clip clip = Clip().show(panel, 0).sound("panelOpen", 0);
  return kit::slideIn(clip, panel, {0, -70}, 0);
}

// Two columns, even languages on the left and odd ones on the right, with rows 152 apart going
// down. Language 5 gets row 2 and lands at {215, -14}.
void addLanguageButton(LanguageStep& step, int language) {
  constexpr Vec2 kSize{400, 124};
  const int row = language / 2;
  const Vec2 at{language % 2 == 0 ? -215 : 215, 290 - 152 * row};
  const kit::TextButton button = kit::button(step.object, "language" + std::to_string(language), at, kSize);
  // The name is looked up for this button's own language, not for the one in use. Text, locale and
  // wrapping must be set before the gilding below, which copies the finished label.
  setText(button.label, kLanguageNames, language);
  button.label.style.locale = kLocaleTags.in(language).value_or("");
  button.label.style.wrap = false;

  // The chosen one turns to gold until the step closes.
  GameObject& gilding = button.face.addChild("gilding");
  // The gold pill has the button's full size and border, so the label is repeated on it in ink at
  // the same position.
  kit::picture(gilding, "ui/pill_gold", {0, 0}, kSize).border = button.ground.border;
  kit::label(gilding, "label", button.label.object().position, button.label.style, button.label.text)
      .style.colour = kit::kInk;
  kit::sparks(gilding, {.radius = 260, .colour = kit::kGold, .count = 18});
  auto& animator = button.object.add<Animator>();
  animator.state("plain", Clip().hide(gilding, 0));
  animator.state("chosen", Clip().show(gilding, 0).fade(gilding, 0, 1, {0, 0.1f}).sound("select", 0))
      .on("On");

  // The pop-ins run in a quick wave: language 0 starts at 0.08 s, language 4 at 0.18 s.
  kit::popIn(step.entrance, button.object, 0.08f + 0.025f * float(language));
  // Both lists grow together, so the same index in either one means the same language. This holds
  // because the caller counts up from 0.
  step.languages.buttons.emplace_back(button.button);
  step.languages.animators.emplace_back(animator);
}

void addIconButton(NameStep& step, int index) {
  constexpr std::array kNames = {"menButton", "womenButton", "noButton"};
  constexpr float kDiameter = 232;
  constexpr float kChosenScale = 1.14f;
  // Index 0, 1 and 2 give x -285, 0 and 285. The checked lookup throws if there are ever more
  // icons than names.
  const kit::Pressable button =
      kit::pressable(step.object, kNames.at(index), {285 * (index - 1), -130}, Vec2(kDiameter));

  GameObject& halo = button.face.addChild("halo");
  kit::light(halo, "fx/glow", {0, 0}, Vec2(520), withAlpha(kit::kGold, 0.55f));
  kit::rays(halo, {0, 0}, 230, withAlpha(kit::kGold, 0.6f));
  kit::sparks(halo, {.radius = 240, .colour = kit::kGold, .count = 14});
  GameObject& portrait =
      kit::picture(button.face, playerIconSprites().at(index), {0, 0}, Vec2(kDiameter)).object();
  // As a child of the portrait, the tick grows and shrinks with it, on top of its own scaling.
  GameObject& tick = kit::picture(portrait, "online/tick", {80, -84}, Vec2(68)).object();

  const Span quick{0, 0.2f};
  auto& animator = button.object.add<Animator>();
  // Scaling from 1 to 1 moves nothing, but it writes the resting size even if the portrait was
  // last left enlarged.
  animator.state("plain", Clip().hide(halo, 0).hide(tick, 0).scale(portrait, 1, 1, quick));
  // "On" is taken only from the two unchosen states, so a second "On" does not replay the sound
  // and the pop.
  animator
      .state("chosen", Clip()
                           .show(halo, 0)
                           .show(tick, 0)
                           .sound("select", 0)
                           .fade(halo, 0, 1, quick)
                           .scale(tick, 0, 1, {0.05f, 0.3f, Ease::kOutBack})
                           .scale(portrait, 1, kChosenScale, {0, 0.3f, Ease::kOutBack}))
      .on("On", {"plain", "released"});
  // A state apart from "plain", which hides the halo and tick at once: here they fade for 0.2 s
  // and are hidden only when that is over. Since "Off" is taken only from "chosen", icons that
  // were not chosen stay still when they receive it.
  animator
      .state("released", Clip()
                             .fade(halo, 1, 0, quick)
                             .scale(tick, 1, 0, quick)
                             .scale(portrait, kChosenScale, 1, quick)
                             .hide(halo, quick.end)
                             .hide(tick, quick.end))
      .on("Off", {"chosen"});

  kit::popIn(step.entrance, button.object, 0.12f + 0.06f * float(index));
  step.icons.buttons.emplace_back(button.button);
  step.icons.animators.emplace_back(animator);
}

/// The first seven gems, hung in a curve like a necklace.
void addGarland(StartPrompt& prompt, Vec2 at) {
  // Position and size follow the distance from the middle gem. The middle one (i = 3) hangs
  // lowest, is 62 wide and pops in first, at 0.1 s. The outermost (i = 0 and 6) are 420 to the
  // side, 99 higher, 41 wide and start at 0.31 s.
  constexpr std::array kGems = {6, 1, 2, 0, 3, 4, 5};
  for (int i = 0; i < int(kGems.size()); ++i) {
    const auto fromMiddle = float(i - 3);
    const float distance = std::abs(fromMiddle);
    GameObject& link = prompt.object.addChild("link", at + Vec2(140 * fromMiddle, 11 * distance * distance));
    GameObject& gem = kit::gem(link, {0, 0}, 62 - 7 * distance, kGems.at(i)).object();
    // Each gem has slightly longer periods than the one before, so the chain drifts out of step
    // instead of moving as one block.
    kit::sway(gem, {.degrees = 18, .period = 4 + 0.4f * float(i)});
    kit::bob(*gem.parent(), {.height = 12, .period = 3 + 0.3f * float(i)});
    kit::popIn(prompt.entrance, link, 0.1f + 0.07f * distance);
  }
}

}  // namespace

LanguageStep languageStep(GameObject& page) {
  GameObject& panel = stepPanel(page, "languageStep", texts::kChooseLanguage);
  // Half the panel's height puts the globe's centre on the top edge.
  kit::picture(panel, "online/globe", {0, kPanelSize.y / 2}, Vec2(140));
  LanguageStep step{panel, panelEntrance(panel), {}};
  for (int language = 0; language < kLanguageCount; ++language) addLanguageButton(step, language);
  return step;
}

NameStep nameStep(GameObject& page) {
  GameObject& panel = stepPanel(page, "nameStep", texts::kWelcome);
  NameStep step{
      panel,
      panelEntrance(panel),
      kit::textField(panel, "nameInput", {0, 265}, {800, 170}),
      kit::label(panel, "selectIconText", {0, 75}, kit::heading({780, 80}, 48)),
      {},
      kit::button(panel, "register", {0, -445}, {640, 140}, kit::ButtonStyle::kGold, texts::kRegister)
          .button};
  // Added after the step exists, because the counter reads the step's own input. It sits just
  // below the field, whose lower edge is at y 180, and ends at x 380, inside the field's right
  // edge at 400.
  kit::label(panel, "nameLength", {290, 152}, kit::caption({180, 46}, 32, Align::kRight))
      .object()
      .add<LengthCounter>(step.field.input);
  for (int index = 0; index < kPlayerIconCount; ++index) addIconButton(step, index);
  return step;
}

kit::Notice registeredNotice(GameObject& canvas, systemScript& store) {
  constexpr Vec2 kPortraitPlace{0, 210};
  const kit::Popup dialog = kit::dialog(canvas, "registered", {900, 980});
  kit::light(dialog.card, "fx/glow", kPortraitPlace, Vec2(760), withAlpha(kit::kGold, 0.4f));
  kit::rays(dialog.card, kPortraitPlace, 380, withAlpha(kit::kGold, 0.6f));
  kit::firework(dialog.card.addChild("cheer", kPortraitPlace), 480, kit::kGold);
  playerPortrait(dialog.card, store, kPortraitPlace, 340);
  kit::glitter(dialog.card, kPortraitPlace, {.area = {640, 400}, .starSize = 70, .perSecond = 6});
  // The message and the button get no words here, so the caller sets them through the returned
  // notice.
  return {dialog, kit::label(dialog.card, "message", {0, -110}, kit::heading({760, 200}, 60)),
          kit::button(dialog.card, "close", {0, -340}, {480, 130}, kit::ButtonStyle::kGold)};
}

StartPrompt startPrompt(GameObject& page, systemScript& store) {
  GameObject& object = page.addChild("startPrompt");
  object.setActive(false);
  // The button sits on the prompt's root object, so it is switched on and off with the prompt. The
  // garland needs this struct first, as it adds to the entrance.
  StartPrompt prompt{object, Clip().show(object, 0), object.add<Button>(Canvas::kCover)};
  addGarland(prompt, {0, -270});

  GameObject& invitation = object.addChild("invitation", {0, -510});
  kit::light(invitation, "fx/glow", {0, 0}, {1100, 300}, withAlpha(kit::kViolet, 0.35f));
  kit::blink(
      kit::label(invitation, "label", {0, 0}, kit::heading({920, 120}, 72), texts::kTapToStart).object(),
      {.lowestAlpha = 0.45f, .period = 1.8f});
  kit::divider(invitation, {0, -85}, 640);
  kit::slideIn(prompt.entrance, invitation, {0, -40}, 0.15f);

  // The portrait is 150 wide on a pill 110 high, so it overhangs the left end. It reaches to x
  // -175, and the name's box starts at -160, clear of it.
  GameObject& player = kit::pill(object, "player", {20, -760}, {560, 110});
  playerPortrait(player, store, {-250, 0}, 150);
  kit::label(player, "name", {40, 0}, {.box = {400, 84}, .size = 50, .colour = kit::kIvory, .wrap = false})
      .object()
      .add<NameFollower>({store});
  kit::slideIn(prompt.entrance, player, {0, -40}, 0.25f);
  return prompt;
}

}  // namespace quill
