#pragma once

#include "platform/device.h"
#include "platform/engine/component.h"

namespace quill {

/// Caps the rendered picture at 1,024 pixels high, keeping its shape.
class resolusionScript : public Component {
 private:
  void onEnable() override {
    constexpr int kTallest = 1024;
    constexpr int kPreferredRefreshRate = 15;
    ScreenSize size = platform().device.screenSize();
    // In whole numbers: a float scale can truncate to 1,023.
    if (size.height > kTallest) size = {size.width * kTallest / size.height, kTallest};
    platform().device.requestResolution(size, true, kPreferredRefreshRate);
  }
};

}  // namespace quill
