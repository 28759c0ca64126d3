#pragma once

#include <vector>

#include "platform/engine/game_object.h"

namespace quill {

/// A fixed number of ready-made objects. One is free while it is switched off, and has to switch itself off
/// when it is done.
class ObjectPool {
 public:
  ObjectPool(Template recipe, int size) : recipe_(std::move(recipe)), size_(size) {}

  /// Makes the members as children of `parent`, and destroys them.
  void fill(GameObject& parent);
  void empty();

  /// Switches the first free member on. With none free, the request is dropped.
  void play(Vec3 position = Vec3(0), Vec3 scale = Vec3(1));

 private:
  Template recipe_;
  int size_;
  std::vector<Handle<GameObject>> members_;
};

}  // namespace quill
