#pragma once

#include "platform/date_time.h"

namespace quill {

struct ScreenSize {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

/// The machine the game runs on: its clock, its screen and its keyboard.
class Device {
 public:
  virtual ~Device() = default;

  virtual DateTime now() const = 0;

  /// The size of the picture that is rendered, in pixels.
  virtual ScreenSize screenSize() const = 0;
  /// Sets the size that is rendered. A desktop keeps its display mode and its refresh rate.
  virtual void requestResolution(ScreenSize size, bool fullScreen, int refreshRate) = 0;
  virtual void setTargetFrameRate(int framesPerSecond) = 0;

  /// Starts or stops taking text, with the on-screen keyboard and the input method where there are any.
  /// `caretX` and `caretY` (0 to 1 from the bottom left) say where the text is being typed.
  virtual void startTextInput(float caretX, float caretY) = 0;
  virtual void stopTextInput() = 0;
};

}  // namespace quill
