#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>
#include <sstream>

#include "support/disk_faults.h"

namespace quill::test {

VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_({.arguments = {"/usr/bin/Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir",
                             folder_.path(), "-screen", "0", fmt::format("{}x{}x24", width, height)},
               .log = folder_.path() / "server.log"}) {
  // The server takes the first free number and prints it when it is ready.
  server_.waitUntil([this] {
    std::istringstream log(server_.log());
    while (std::getline(log, number_) && !log.eof()) {
      if (!number_.empty() && number_.find_first_not_of("0123456789") == std::string::npos) return true;
    }
    return false;
  });
}

VirtualDisplay::~VirtualDisplay() {
  // Asked nicely, it takes its socket with it.
  server_.signal(SIGTERM);
  server_.wait();
}

Bitmap VirtualDisplay::picture() const {
  // The file ends with the rows from the top, four bytes to a pixel, blue first.
  const std::string file = readBytes(folder_.path() / "Xvfb_screen0");
  Bitmap screen(width_, height_);
  std::size_t at = file.size() - 4 * screen.pixels.size();
  for (Pixel& pixel : screen.pixels) {
    pixel = {std::uint8_t(file[at + 2]), std::uint8_t(file[at + 1]), std::uint8_t(file[at]), 255};
    at += 4;
  }
  return screen.upsideDown();
}

void VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "/usr/bin/xdotool");
  Daemon tool({.arguments = arguments, .log = folder_.path() / "xdotool.log", .environment = {variable()}});
  if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.log());
}

}  // namespace quill::test
