#pragma once

#include <array>

#include "data/system_script.h"
#include "platform/animation/animator.h"

namespace quill {

/// The three items that can be bought for the next game. The store's item flags say which are chosen. A
/// choice only sets coins aside, and never more than there are; they are taken when the game starts.
class PreGameItems {
 public:
  static constexpr std::size_t kCount = 3;

  /// What an item is called in the store and in the title's animator.
  struct Item {
    bool systemScript::*chosen;
    const char* trigger;
    const char* boolean;
  };
  static constexpr std::array<Item, kCount> kItems{{
      {&systemScript::item1Flag, "item1", "item1_bool"},
      {&systemScript::item2Flag, "item2", "item2_bool"},
      {&systemScript::item3Flag, "item3", "item3_bool"},
  }};

  struct Setup {
    /// Their animators have the booleans "Flag", one more item can be paid for, and "On", this one is chosen.
    std::array<Ref<GameObject>, kCount> itemButton;
    /// Plays on a button when its item is chosen, and removes itself.
    Template selEff;
  };

  PreGameItems(Setup setup, systemScript& store, Animator& title)
      : setup_(std::move(setup)), sysCash_(store), AnmCash_(title) {}

  /// The balance that the title shows and spends from: the player's coins less those set aside.
  int coinNum() const { return sysCash_->QuillCoins - useCoin; }

  /// Drops a chosen item, and chooses any other if it can be paid for.
  void toggle(std::size_t item);
  /// Drops them all.
  void clear();
  /// Takes the coins that were set aside. The items stay chosen, for the game to find.
  void charge();

  /// Shows on the buttons whether one more item can be paid for.
  void itemFlagCalc();
  /// Shows no button as chosen.
  void dimButtons();

 private:
  bool itemFlag() const;
  void setChosen(std::size_t item, bool chosen);

  Setup setup_;
  Ref<systemScript> sysCash_;
  Ref<Animator> AnmCash_;
  int useCoin = 0;
};

}  // namespace quill
