#pragma once

#include <string>
#include <vector>

#include "host/render/bitmap.h"
#include "support/daemon.h"
#include "support/temp_folder.h"

namespace quill::test {

/// An X server of the test's own, with one screen in memory.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();

  /// The entry of the environment that leads a program here.
  std::string variable() const { return "DISPLAY=:" + number_; }
  /// What the screen shows now.
  Bitmap picture() const;
  /// Runs xdotool on this display, to move the mouse or a window. Throws if it fails.
  void xdotool(std::vector<std::string> arguments) const;

 private:
  int width_;
  int height_;
  TempFolder folder_;
  Daemon server_;
  std::string number_;
};

}  // namespace quill::test
