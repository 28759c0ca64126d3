#pragma once

namespace quill {

/// What an item on its way to the item slot can be told.
class ItemRecieveMessage {
 public:
  /// Takes the gem of that line-up slot and starts its flight.
  virtual void ItemCalc(int slot) = 0;
  /// It has reached the item slot.
  virtual void ItemCollisionCalc() = 0;

 protected:
  ~ItemRecieveMessage() = default;
};

}  // namespace quill
