#pragma once

#include "messages/title_recieve_message.h"
#include "platform/engine/game_object.h"

namespace quill {

/// Passes the taps of the notification switch on to the title.
class configButtonScript : public Component {
 public:
  explicit configButtonScript(GameObject& titleRoot) : title(titleRoot) {}

  void pushOnCalc() { send(title, &TitleRecieveMessage::pushOnCalc); }
  void pushOffCalc() { send(title, &TitleRecieveMessage::pushOffCalc); }

 private:
  Ref<GameObject> title;
};

}  // namespace quill
