#pragma once

#include <string>

namespace quill {

/// A picture, by the name of its file: "ui/coin" is assets/art/ui/coin.svg. The empty sprite is plain white.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name)
      : name_(std::move(name)), hash_(name_.empty() ? 0 : std::hash<std::string>()(name_)) {}
  Sprite(const char* name) : Sprite(std::string(name)) {}

  const std::string& name() const { return name_; }
  std::size_t hash() const { return hash_; }
  bool operator==(const Sprite& other) const { return hash_ == other.hash_ && name_ == other.name_; }

 private:
  std::string name_;
  std::size_t hash_ = 0;
};

}  // namespace quill
