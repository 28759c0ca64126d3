#pragma once

#include "messages/title_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

/// Passes the taps of the three item buttons on to the title.
class ItemButtonScript : public Component {
 public:
  explicit ItemButtonScript(GameObject& titleRoot) : title(titleRoot) {}

  void item1Enable() { send(title, &TitleRecieveMessage::item1Calc); }
  void item2Enable() { send(title, &TitleRecieveMessage::item2Calc); }
  void item3Enable() { send(title, &TitleRecieveMessage::item3Calc); }

 private:
  Ref<GameObject> title;
};

}  // namespace quill
