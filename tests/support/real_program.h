#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/daemon.h"

namespace quill::test {

/// A program that was built beside the tests.
inline std::filesystem::path builtProgram(const char* name = "quillgems") {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

/// Starts it with `home` for its files and its log, and with nothing of the desktop that the tests run on.
inline Daemon::Command programCommand(const std::filesystem::path& home, std::vector<std::string> environment,
                                      const std::filesystem::path& program = builtProgram()) {
  environment.insert(environment.end(),
                     {"XDG_DATA_HOME=" + home.string(), "XDG_RUNTIME_DIR=" + home.string(),
                      "XDG_CURRENT_DESKTOP=", "DISPLAY=", "WAYLAND_DISPLAY=none", "SDL_AUDIODRIVER=dummy"});
  return {.arguments = {program}, .log = home / "game.log", .environment = environment};
}

}  // namespace quill::test
