#pragma once

#include <map>

#include "host/render/gem_painter.h"
#include "host/render/quad_cutter.h"
#include "host/render/sprite_atlas.h"
#include "host/render/sprite_batch.h"
#include "host/render/text_cache.h"

namespace quill {

/// Draws a `DrawList` with OpenGL ES 3, back to front. It needs neither a depth buffer nor multisampling,
/// both of which are slow without a graphics card. A picture or shader that is missing is a `FatalError`.
/// Its context must be current for as long as it lives.
class Renderer {
 public:
  /// Starts rasterising all art in the background.
  void loadAhead() { atlas_.loadAhead(); }

  /// Clears the bound framebuffer and draws `list` over the pixels of `viewport`.
  void draw(const DrawList& list, const Rect& viewport);

  const TextCache& texts() const { return texts_; }

 private:
  /// One command of the list that is being drawn.
  struct Job {
    const DrawList& list;
    const DrawCommand& command;
    Projection projection;
  };

  void draw(const QuadShape& quad, const Job& job);
  void draw(const TextShape& text, const Job& job);
  void draw(const GemShape& gem, const Job& job);
  void drawWithMaterial(const QuadShape& quad, const Job& job);
  void add(const SpriteBatch::State& state, const Patch& patch, const Rect& uv, const Projection& projection,
           Colour tint);
  void clipTo(const std::optional<Rect>& clip, Vec2 screenSize, const Rect& viewport);

  gl::Program plain_{"sprite", "sprite"};
  std::map<std::string, gl::Program> materials_;
  SpriteAtlas atlas_;
  TextCache texts_;
  SpriteBatch batch_;
  GemPainter gems_;
  std::vector<Patch> patches_;
};

}  // namespace quill
