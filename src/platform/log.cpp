/*
 * Sends both levels through one spdlog logger, built on first use.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace quill {
namespace {

spdlog::logger& logger() {
  // Threads that race here still build it once, and the `_mt` sink locks each write.
  static spdlog::logger instance("quillgems", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  return instance;
}

}  // namespace

void logInfo(std::string_view message) { logger().log(spdlog::level::info, message); }
void logError(std::string_view message) { logger().log(spdlog::level::err, message); }

}  // namespace quill
