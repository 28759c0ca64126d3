#pragma once

#include "platform/device.h"

namespace quill::test {

/// A device whose clock and screen are whatever the test says.
class FakeDevice : public Device {
 public:
  FakeDevice(DateTime time, ScreenSize size) : clock(time), screen(size) {}

  DateTime now() const override { return clock; }
  ScreenSize screenSize() const override { return screen; }
  void requestResolution(ScreenSize size, bool /*fullScreen*/, int /*refreshRate*/) override {
    screen = size;
  }
  void setTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
  void startTextInput(float /*caretX*/, float /*caretY*/) override { keyboardShown = true; }
  void stopTextInput() override { keyboardShown = false; }

  DateTime clock;
  ScreenSize screen;
  int frameRate = 0;
  bool keyboardShown = false;
};

}  // namespace quill::test
