#pragma once

#include <array>

#include "data/system_script.h"
#include "menus/texts/how_to_texts.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quill {

/// The how-to pages, laid over the title. Every opening starts on the first page, and the first close has the
/// title pay the welcome bonus. Its object's animator turns the pages: the clips of "nextPage" and
/// "previousPage" call `drawTutorial`.
class howToScript : public Component {
 public:
  struct Setup {
    Ref<systemScript> sysCash;
    Ref<GameObject> titleRoot;
    /// The frame, and the picture of each page that goes into it.
    Ref<GameObject> hotoImg;
    std::array<Template, kHowToPageCount> pictures;
    Ref<Text> howToText;
    Ref<Text> numText;
    Ref<Text> closeText;
  };

  explicit howToScript(Setup setup) : setup_(std::move(setup)) {}

  bool hasNextPage() const { return pageNum < kHowToPageCount - 1; }
  bool hasPreviousPage() const { return pageNum > 0; }

  void nextPageCalc();
  void previousPageCalc();
  void closeCalc();
  void drawTutorial();

 private:
  void onEnable() override;
  void howToTextCalc(int page) const;
  void closeButtonTextDraw() const;

  Setup setup_;
  /// The page that the buttons act on. What is shown catches up in the middle of the turn.
  int pageNum = 0;
  Handle<GameObject> picture_;
};

}  // namespace quill
