#pragma once

#include <functional>
#include <string>

namespace quill {

class GameObject;

/// A recipe for an object tree: `build` fills a fresh object called `name`. The instance comes to life once
/// it is complete, unless `build` has switched it off.
struct Template {
  Template(std::string name, std::function<void(GameObject&)> build)
      : name(std::move(name)), build(std::move(build)) {}

  std::string name;
  std::function<void(GameObject&)> build;
};

}  // namespace quill
