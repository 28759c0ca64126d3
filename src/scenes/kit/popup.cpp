/*
 * Builds what is laid over a screen as two siblings: a root that is switched at once, and a view
 * that is seen. PopupSwitch passes the switching on, so that the view can outlast the root while
 * its closing clip runs. popup, dialog and notice build on one another, and loadingMark goes to
 * layOver directly for a slower, silent entrance.
 */
#include "scenes/kit/popup.h"

#include "data/gem_ids.h"
#include "platform/ui/canvas.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"

namespace quill::kit {
namespace {

class PopupSwitch : public Component {
 public:
  explicit PopupSwitch(GameObject& view) : view_(view) {}

 private:
  void onEnable() override {
    // Off first, in case it is still easing out.
    view_->setActive(false);
    view_->setActive(true);
  }

  void onDisable() override {
    // What has hardly begun to show would flash up if it eased out.
    if (view_->active() && view_->alpha > 0.5f) {
      // The view stays active here; the closing clip hides it at its end, after 0.2 seconds.
      view_->get<Animator>().setTrigger("close");
    } else {
      view_->setActive(false);
    }
  }

  Ref<GameObject> view_;
};

Popup layOver(GameObject& parent, const std::string& name, float darkness, Span fadeIn, bool heard) {
  GameObject& root = parent.addChild(name + "Switch");
  GameObject& view = parent.addChild(name);
  // Both are switched off before the component is added, so that building a popup does not open
  // it.
  root.setActive(false);
  view.setActive(false);
  root.add<PopupSwitch>(view);

  view.order = kPopupOrder;
  cover(view, withAlpha(kNight, darkness));
  view.add<TouchArea>(Canvas::kCover);
  GameObject& card = view.addChild("card");

  // The scale is on the card alone, since the backdrop belongs to the view and has to go on
  // filling the screen.
  Clip open = Clip().fade(view, 0, 1, fadeIn).scale(card, 0.85f, 1, {0, 0.3f, Ease::kOutBack});
  Clip close =
      Clip().fade(view, 1, 0, {0, 0.2f}).scale(card, 1, 0.92f, {0, 0.2f}).hide(view, 0.2f).blockingTaps();
  if (heard) {
    open.sound("panelOpen", 0);
    close.sound("panelClose", 0);
  }
  auto& animator = view.add<Animator>();
  // This state has no trigger: it is where the animator begins when the view is switched on.
  animator.state("open", open);
  animator.state("close", close).on("close");
  return {root, card};
}

}  // namespace

Popup popup(GameObject& parent, const std::string& name) {
  return layOver(parent, name, 0.84f, {0, 0.2f}, true);
}

Popup dialog(GameObject& parent, const std::string& name, Vec2 size) {
  const Popup added = popup(parent, name);
  // The panel goes into the card, so it grows and shrinks with the contents.
  panel(added.card, "panel", {0, 0}, size);
  return added;
}

Notice notice(GameObject& parent, const std::string& name, const Sprite& icon) {
  const Popup added = dialog(parent, name, {900, 660});
  light(added.card, "fx/glow", {0, 195}, Vec2(320), withAlpha(kViolet, 0.45f));
  picture(added.card, icon, {0, 195}, Vec2(kNoticeIconSize));
  return {added, label(added.card, "message", {0, -14}, body({760, 200}, 50)),
          button(added.card, "close", {0, -205}, {420, 120}, ButtonStyle::kGold)};
}

GameObject& loadingMark(GameObject& parent, const std::string& name) {
  // It starts slowly, so that a quick answer passes unseen.
  const Popup added = layOver(parent, name, 0.5f, {0, 0.4f, Ease::kIn}, false);
  light(added.card, "fx/glow", {0, 0}, Vec2(620), withAlpha(kViolet, 0.5f));
  picture(added.card, "ui/disc", {0, 0}, Vec2(260));
  spin(picture(added.card, "ui/spinner", {0, 0}, Vec2(180)).object(), -1);
  pulse(gem(added.card, {0, 0}, 44, gem_id::kDiamond).object(), {.peakScale = 1.12f, .period = 1});
  return added.root;
}

}  // namespace quill::kit
