#pragma once

#include <SDL_video.h>

#include <functional>
#include <optional>

#include "host/c_handle.h"
#include "host/render/renderer.h"
#include "platform/device.h"

namespace quill {

class Engine;

/// The game's window on a desktop. The picture keeps its size in pixels and its shape however the window is
/// resized. Without a display or without OpenGL ES 3, opening it is a `FatalError`.
class Window final : public Device {
 public:
  Window();

  /// Steps and shows `engine` until the window is closed, the process is asked to end or `done` holds.
  void run(Engine& engine, const std::function<bool()>& done = {});
  /// Puts one frame on the display. The first few dozen take longer: they get the renderer ready meanwhile.
  void show(const DrawList& list);

  DateTime now() const override;
  ScreenSize screenSize() const override { return pictureSize_; }
  void requestResolution(ScreenSize size, bool fullScreen, int refreshRate) override;
  /// The game always takes sixty steps a second, and each is shown if the display can keep up.
  void setTargetFrameRate(int /*framesPerSecond*/) override {}
  void startTextInput(float caretX, float caretY) override;
  void stopTextInput() override;

 private:
  struct VideoSystem {
    VideoSystem();
    ~VideoSystem();
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
  };

  Vec2 picture() const { return {pictureSize_.width, pictureSize_.height}; }
  /// In the units of mouse events, which are larger than pixels on a dense display.
  Vec2 size() const;

  VideoSystem video_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<void, SDL_GL_DeleteContext> context_;
  Renderer renderer_;
  /// Holds the picture while the window is larger than it.
  std::optional<gl::Framebuffer> enlarged_;
  ScreenSize pictureSize_;
  bool warmingUp_ = true;
  /// The pictures that the sprites had taken in from the art loader after the frame before, and whether any
  /// have been taken in since free pages were last handed back.
  std::size_t picturesTaken_ = 0;
  bool handBack_ = false;
};

/// Tells the player why the game has to end: in the log, and in a dialog if it was started from a desktop,
/// where nobody sees the log.
void reportFailure(const char* message);

}  // namespace quill
