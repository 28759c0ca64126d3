/*
 * Turns a page in two steps: a button moves `pageNum` and fires a trigger, and the clip's call of
 * `drawTutorial` then draws whatever page is current.
 */
#include "menus/how_to/how_to_script.h"

#include <fmt/core.h>

#include "messages/title_recieve_message.h"
#include "platform/animation/animator.h"

namespace quill {

void howToScript::onEnable() {
  pageNum = 0;
  drawTutorial();
  closeButtonTextDraw();
}

void howToScript::closeButtonTextDraw() const {
  setText(*setup_.closeText, kHowToClose, setup_.sysCash->language);
}

void howToScript::nextPageCalc() {
  // This check and its twin below keep `pageNum` within the range that `pictures.at` accepts.
  if (!hasNextPage()) return;
  ++pageNum;
  object().get<Animator>().setTrigger("nextPage");
}

void howToScript::previousPageCalc() {
  if (!hasPreviousPage()) return;
  --pageNum;
  object().get<Animator>().setTrigger("previousPage");
}

void howToScript::drawTutorial() {
  destroy(picture_);
  picture_ = setup_.hotoImg->instantiate(setup_.pictures.at(std::size_t(pageNum)));
  // Pages count from 0 but read from 1, so page 0 shows as "01".
  setup_.numText->text = fmt::format("{:02}/{}", pageNum + 1, kHowToPageCount);
  howToTextCalc(pageNum);
}

void howToScript::howToTextCalc(int page) const {
  setText(*setup_.howToText, howToPageText(page), setup_.sysCash->language);
}

void howToScript::closeCalc() {
  // Moving the mark from earned to paid makes every later closing skip the message.
  if (setup_.sysCash->firstBonus == kBonusEarned) {
    // The title saves this mark together with the coins, so the file never holds one without the other.
    setup_.sysCash->firstBonus = kBonusPaid;
    send(setup_.titleRoot, &TitleRecieveMessage::firstBonusCalc);
  }
  object().setActive(false);
}

}  // namespace quill
