#pragma once

#include <cstdlib>
#include <string>

namespace quill::test {

/// For a test that can be made longer, or told where to start.
inline int numberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::stoi(text) : otherwise;
}

}  // namespace quill::test
