/*
 * Builds the how-to popup under the title screen and connects its parts. A masked window holds the
 * empty object for the picture, with a frame over it and the page's text below. Taps on the
 * buttons go to `howToScript`, which is also asked on each update whether there is a page on
 * either side, and the animator's clips call it in mid-turn to draw the new page.
 */
#include "scenes/how_to/how_to_scene.h"

#include "menus/how_to/how_to_script.h"
#include "scenes/how_to/demo.h"
#include "scenes/how_to/how_to_pictures.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup.h"
#include "scenes/texts/how_to_texts.h"

namespace quill {
namespace {

/// Dims the arrow that leads nowhere.
class PageArrows : public Component {
 public:
  PageArrows(howToScript& pages, Button& previous, Button& next)
      : pages_(pages), previous_(previous), next_(next) {}

 private:
  // Sets the arrows on opening, without waiting for the first update.
  void onEnable() override { onUpdate(); }
  void onUpdate() override {
    previous_->interactable = pages_->hasPreviousPage();
    next_->interactable = pages_->hasNextPage();
  }

  Ref<howToScript> pages_;
  Ref<Button> previous_;
  Ref<Button> next_;
};

/// The page slides out towards `side`, changes while it cannot be seen, and comes in from the other.
Clip turnPage(const std::vector<Ref<GameObject>>& parts, howToScript& pages, float side) {
  constexpr Span kOut{0, 0.1f, Ease::kIn};
  constexpr Span kIn{kOut.end, 0.34f};
  const Vec2 away{side * 50, 0};
  // The page is redrawn at 0.1 seconds, when the parts have faded to 0 and have not yet begun to
  // come back.
  Clip clip = Clip().sound("pageTurn", 0).call(kOut.end, pages, &howToScript::drawTutorial);
  for (const auto& part : parts) {
    // Read while the popup is being built, so the parts must already be in their final places. At
    // 0.1 seconds they jump from one side of `rest` to the other, unseen.
    const Vec2 rest = part->position;
    clip.fade(*part, 1, 0, kOut).move(*part, rest, rest + away, kOut);
    clip.fade(*part, 0, 1, kIn).move(*part, rest - away, rest, kIn);
  }
  return clip;
}

}  // namespace

GameObject& addHowTo(GameObject& titleRoot, systemScript& store) {
  const kit::Popup popup = kit::dialog(titleRoot, "howTo", {1010, 1720});
  GameObject& card = popup.card;
  kit::label(card, "heading", {0, 765}, kit::heading({760, 100}), texts::kHowToPlay);

  constexpr Vec2 kWindowAt{0, 275};
  GameObject& window = kit::picture(card, "how_to/backdrop", kWindowAt, kHowToPictureSize).object();
  window.mask = kHowToPictureSize;
  // Has an object of its own, so that a page turn moves and fades the picture but not the backdrop
  // around it.
  GameObject& picture = window.addChild("hotoImg");
  Image& frame = kit::picture(card, "how_to/frame", kWindowAt, kHowToPictureSize + Vec2(18));
  frame.border = 40;
  // Puts the frame at 5, over the hand at 4.
  frame.object().order = Demo::kHandOrder + 1;
  Text& text = kit::label(card, "pageText", {0, -305}, kit::body({880, 290}, 44));

  const kit::IconButton previous = kit::roundButton(card, "previous", {-300, -545}, "icons/previous", 140);
  const kit::IconButton next = kit::roundButton(card, "next", {300, -545}, "icons/next", 140);
  Text& counter = kit::label(card, "counter", {0, -545}, kit::heading({300, 90}, 60).leftToRight());
  const kit::TextButton close = kit::button(card, "close", {0, -730}, {420, 120});

  auto& pages = popup.root.add<howToScript>({.sysCash = store,
                                             .titleRoot = titleRoot,
                                             .hotoImg = picture,
                                             .pictures = howToPictures(),
                                             .howToText = text,
                                             .numText = counter,
                                             .closeText = close.label});
  popup.root.add<PageArrows>(pages, previous.button, next.button);
  previous.button.onTap(pages, &howToScript::previousPageCalc);
  next.button.onTap(pages, &howToScript::nextPageCalc);
  close.button.onTap(pages, &howToScript::closeCalc);

  auto& animator = popup.root.add<Animator>();
  animator.state("still");
  // A `side` of -1 sends the old page off to the left and brings the next one in from the right.
  animator.state("nextPage", turnPage({picture, text.object()}, pages, -1)).on("nextPage");
  animator.state("previousPage", turnPage({picture, text.object()}, pages, 1)).on("previousPage");
  return popup.root;
}

}  // namespace quill
