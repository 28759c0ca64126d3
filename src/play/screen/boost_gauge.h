#pragma once

#include "platform/engine/game_object.h"
#include "platform/graphics/image.h"

namespace quill {

/// Times one boost (more diamonds, or more raw stones, among new gems) and shows what is left of it.
class BoostGauge {
 public:
  struct Setup {
    Ref<GameObject> icon;
    Ref<Image> gage;
  };

  explicit BoostGauge(Setup setup) : setup_(std::move(setup)) {}

  bool running() const { return running_; }
  /// The seconds that it was started with, and those that are left.
  float length() const { return length_; }
  float left() const { return left_; }
  /// A boost that is running begins again; lengths are not added.
  void start(float seconds);
  void step();
  void stop();

 private:
  Setup setup_;
  bool running_ = false;
  float length_ = 0;
  float left_ = 0;
};

}  // namespace quill
