#pragma once

#include "platform/graphics/gem_view.h"
#include "platform/graphics/image.h"

namespace quill {

class tumScript;
class tumType;

/// Lights one gem by its state, and eases from one state to the next. While a chain is traced, the gems that
/// cannot join it sink into shadow; a gem that waits to burst shows how long it has left.
class GemLighting : public Component {
 public:
  struct Setup {
    Ref<GemView> mesh;
    Ref<GemView> stone;
    /// Silhouettes, which follow the gem that `mesh` shows.
    Ref<GemView> litRim;
    Ref<GemView> chainRim;
    Ref<Image> aura;
    Ref<Image> fuse;
    /// Is scaled and shaken.
    Ref<GameObject> body;
    /// Holds the `tumScript`.
    Ref<GameObject> field;
  };

  explicit GemLighting(Setup setup) : parts_(std::move(setup)) {}

  /// Light from within, 0 to 1, that the gem's clips add: one value for each layer that does.
  struct Glow {
    float pulse = 0;
    float blink = 0;
    float heat = 0;
  };
  Glow glow;

 private:
  void onCreate() override;
  void onEnable() override;
  void onAnimate() override;

  void showFuse(Colour light);

  Setup parts_;
  Handle<tumType> gem_;
  Handle<tumScript> field_;
  /// Each 0 to 1.
  float shadow_ = 0;
  float lit_ = 0;
  float held_ = 0;
  float arrived_ = 0;
};

}  // namespace quill
