/*
 * Opens an SDL window with an OpenGL ES context and runs the game's loop in it. `run` sleeps until
 * a step is due, passes on the waiting events, takes the steps and gives the scene's draw list to
 * `show`. `show` draws straight into the window unless the picture has to be enlarged; then it
 * draws into a framebuffer first and scales that. Drawing, pointer positions and the caret all go
 * through `letterbox`, so they agree on where the picture lies.
 */
#include "host/window/window.h"

#include <SDL.h>
#include <unistd.h>

#include <ctime>
#include <thread>
#include <utility>

#include "host/memory.h"
#include "host/window/frame_pacer.h"
#include "host/window/input_translator.h"
#include "host/window/letterbox.h"
#include "platform/engine/engine.h"
#include "platform/log.h"

namespace quill {
namespace {

constexpr const char* kTitle = "Quill Gems";
constexpr ScreenSize kPictureSize{576, 1024};
constexpr ScreenSize kSmallestWindow{180, 320};
/// Kept free on the display for the window's title bar.
constexpr int kTitleBarHeight = 40;
/// The line being typed, which an input method's candidates must not cover.
constexpr int kTextLineHeight = 48;

[[noreturn]] void failWithoutGraphics() {
  throw FatalError(std::string("Quill Gems needs OpenGL ES 3, which this display does not offer (") +
                   SDL_GetError() + ").");
}

// Never larger than the picture itself. A usable height of 808 leaves 768 under the title bar, and
// the window opens at 432 by 768 if the width allows it.
Vec2 sizeThatFitsDisplay() {
  const Vec2 wanted(kPictureSize.width, kPictureSize.height);
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
  const Rect area = letterbox(wanted, glm::min(wanted, Vec2(usable.w, usable.h - kTitleBarHeight)));
  return area.max - area.min;
}

void setIcon(SDL_Window* window) {
  // The surface only borrows these pixels, so `icon` is declared first and outlives it.
  Bitmap icon = Artwork::load("icon").levels.front().upsideDown();
  const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window, surface.get());
}

// The attributes come before the window, because SDL chooses its pixel format by them when it
// creates it.
SDL_Window* openWindow() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = sizeThatFitsDisplay();
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) failWithoutGraphics();
  return window;
}

SDL_GLContext openContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) failWithoutGraphics();
  // Makes the swap wait for the display. A refusal is ignored, since `run` paces the steps by the
  // clock anyway.
  SDL_GL_SetSwapInterval(1);
  return context;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  // Otherwise SDL would also make mouse events out of touches, and the translator would get each
  // touch twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, which the translator handles as
  // well.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // From here on, SIGINT and SIGTERM arrive as SDL_QUIT.
  const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
  // Where it finds no display, SDL falls back on a driver that shows nothing.
  const bool unseen = started && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
                      SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
  if (!started || unseen) {
    // The destructor does not run for an object whose constructor throws, so SDL is shut down
    // here.
    SDL_Quit();
    throw FatalError("Quill Gems needs a display, and none could be opened.");
  }
}

Window::VideoSystem::~VideoSystem() { SDL_Quit(); }

// The order of the members matters: SDL has to be up before the window, and the window before its
// context. They are destroyed in reverse, so SDL goes last.
Window::Window() : window_(openWindow()), context_(openContext(window_.get())), pictureSize_(kPictureSize) {
  renderer_.loadAhead();
  // Meanwhile the art of the first screen is rasterised.
  renderer_.warmUpBasics();
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  setIcon(window_.get());
  SDL_StopTextInput();
}

void Window::run(Engine& engine, const std::function<bool()>& done) {
  InputTranslator translator(engine.input());
  FramePacer pacer(FramePacer::Clock::now());
  DrawList list;
  // An empty `done` means to run until SDL_QUIT. Otherwise it is asked once per pass, before the
  // wait.
  while (!done || !done()) {
    std::this_thread::sleep_until(pacer.nextStep());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_QUIT) return;
      translator.translate(event, size(), picture());
    }
    // Steps follow the events, so they see the newest input. `takeSteps` counts its steps as
    // taken, which is why it is called once and not in the condition.
    for (int steps = pacer.takeSteps(FramePacer::Clock::now()); steps > 0; --steps) engine.step();

    // A hidden game goes on stepping and only skips the drawing. The wait at the top of the loop
    // keeps this from spinning.
    if ((SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) continue;
    engine.scene().draw(list);
    show(list);
  }
}

void Window::show(const DrawList& list) {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  const Rect area = letterbox(picture(), pixels);
  // Comparing heights is enough, as the area has the picture's shape. A picture of 576 by 1024 in
  // 1920 by 1536 pixels gets an area of 864 by 1536, so it is drawn at its own size and stretched
  // to x from 528 to 1392.
  if (area.max.y - area.min.y <= picture().y) {
    enlarged_.reset();
    renderer_.draw(list, area);
  } else {
    // Made anew after `requestResolution` has changed the size.
    if (!enlarged_ || enlarged_->size() != pictureSize_) enlarged_.emplace(pictureSize_);
    enlarged_->bind();
    renderer_.draw(list, {{0, 0}, picture()});
    // Only the draw binding moves to the window, since the blit takes its source from the read
    // binding.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The blit covers `area` alone; this clears the bars around it.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, pictureSize_.width, pictureSize_.height, GLint(area.min.x), GLint(area.min.y),
                      GLint(area.max.x), GLint(area.max.y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  SDL_GL_SwapWindow(window_.get());
  // Comes after the swap, so that the finished frame need not wait for it. Once `warmUp` returns
  // false it is not called again.
  if (warmingUp_) warmingUp_ = renderer_.warmUp();
  // A new screen frees much: the pictures that the sprites take in from the art loader, and the texts and
  // objects of the screen before. Small blocks lie among blocks that live on, and the allocator keeps their
  // pages. They go back to the system in the first frame that takes in no more art, after it is on the
  // display: 0.2 to 3 ms.
  const std::size_t taken = renderer_.sprites().taken();
  // If the count runs 5, 9, 9, 9 over four frames, the first two set the flag, the third hands the
  // pages back and the fourth does nothing.
  if (taken != picturesTaken_) {
    picturesTaken_ = taken;
    handBack_ = true;
  } else if (std::exchange(handBack_, false)) {
    handBackFreePages();
  }
}

Vec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

// Local time, stored as if it were universal: noon UTC at an offset of 7200 seconds gives 14:00.
// The value therefore jumps when summer time begins or ends.
DateTime Window::now() const {
  const std::time_t universal = std::time(nullptr);
  std::tm local{};
  localtime_r(&universal, &local);
  return DateTime(std::chrono::seconds(universal + local.tm_gmtoff));
}

// Changes the picture, not the window. Sizes of zero or less are ignored.
void Window::requestResolution(ScreenSize size, bool /*fullScreen*/, int /*refreshRate*/) {
  if (size.width > 0 && size.height > 0) pictureSize_ = size;
}

void Window::startTextInput(float caretX, float caretY) {
  const Rect area = letterbox(picture(), size());
  // The caret comes as fractions of the picture with y upwards, while SDL wants y downwards. In an
  // area from 0 to 800, a `caretY` of 0.25 gives 600, and the 48 units of the line start at 576.
  const Vec2 caret = glm::mix(area.min, area.max, Vec2(caretX, 1 - caretY));
  const SDL_Rect line{int(caret.x), int(caret.y) - kTextLineHeight / 2, 1, kTextLineHeight};
  SDL_SetTextInputRect(&line);
  SDL_StartTextInput();
}

void Window::stopTextInput() { SDL_StopTextInput(); }

void reportFailure(const char* message) {
  logError(message);
  const char* desktop = SDL_getenv("XDG_CURRENT_DESKTOP");
  if (desktop != nullptr && *desktop != 0 && isatty(STDERR_FILENO) == 0) {
    // SDL allows this call even before it is initialised, so the dialog can also report that no
    // window could be opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message, nullptr);
  }
}

}  // namespace quill
