/*
 * Sets up an OpenGL ES context without a surface and runs the renderer into a framebuffer of its
 * own. Each draw makes the context current, fits the target to the list's size, draws and waits;
 * the picture methods then read the target back.
 */
#include "host/render/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/log.h"

namespace quill {

OffscreenRenderer::Context::Context()
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
  }
  // `context_` is still null if an earlier step failed, so this one check covers them all.
  if (context_ == EGL_NO_CONTEXT) throw FatalError("OpenGL ES 3 is not available without a window.");
  makeCurrent();
}

// The display is the same for the whole process, and stays open for other contexts.
OffscreenRenderer::Context::~Context() {
  // A context that is current is not destroyed until it is released. This runs after the renderer
  // and the target have gone, as `context_` is declared before them.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void OffscreenRenderer::Context::makeCurrent() const {
  if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void OffscreenRenderer::draw(const DrawList& list) { draw(list, false); }

void OffscreenRenderer::drawAside(const DrawList& list) { draw(list, true); }

void OffscreenRenderer::draw(const DrawList& list, bool aside) {
  context_.makeCurrent();
  const ScreenSize size{int(list.screenSize.x), int(list.screenSize.y)};
  // The target is kept between draws and made anew only when the size changes.
  if (!target_ || target_->size() != size) target_.emplace(size);
  target_->bind();
  const Rect viewport{{0, 0}, list.screenSize};
  if (aside) {
    renderer_.drawAside(list, viewport);
  } else {
    renderer_.draw(list, viewport);
  }
  glFinish();
}

Bitmap OffscreenRenderer::picture(const DrawList& list) {
  draw(list, false);
  return readBack(list.screenSize);
}

Bitmap OffscreenRenderer::pictureAside(const DrawList& list) {
  draw(list, true);
  return readBack(list.screenSize);
}

// Reads the framebuffer that is bound, so it has to follow a draw directly. Row 0 of the bitmap is
// the bottom row of the target.
Bitmap OffscreenRenderer::readBack(Vec2 size) const {
  Bitmap bitmap(int(size.x), int(size.y));
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  return bitmap;
}

}  // namespace quill
