#pragma once

#include <optional>

#include "host/render/renderer.h"

namespace quill {

/// The real renderer with neither a window nor a display, for screenshots, tests and benchmarks. It works on
/// the thread that made it. Without OpenGL ES 3, making one is a `FatalError`.
class OffscreenRenderer {
 public:
  /// Draws `list` at its own screen size, and waits until the last pixel is done.
  void draw(const DrawList& list);
  /// Draws `list` as `Renderer::drawAside` does, and waits.
  void drawAside(const DrawList& list);
  /// Draws `list` and reads it back.
  Bitmap picture(const DrawList& list);
  /// Draws `list` aside and reads it back: nothing in it is drawn from a picture of what stood still.
  Bitmap pictureAside(const DrawList& list);

  const Renderer& renderer() const { return renderer_; }

  ~OffscreenRenderer() { context_.makeCurrent(); }

 private:
  class Context {
   public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void makeCurrent() const;

   private:
    void* display_;
    void* context_ = nullptr;
  };

  void draw(const DrawList& list, bool aside);
  Bitmap readBack(Vec2 size) const;

  Context context_;
  Renderer renderer_;
  std::optional<gl::Framebuffer> target_;
};

}  // namespace quill
