#pragma once

#include <map>
#include <string>

#include "platform/math.h"

namespace quill {

/// A fragment shader with the values of its uniforms. Images that share one change together.
struct Material {
  /// "ring" is assets/shaders/ring.frag.
  std::string shader;
  std::map<std::string, float> floats;
  /// By texture name; the image's own sprite is "_MainTex", and repeats.
  std::map<std::string, Vec2> textureOffsets;
};

}  // namespace quill
