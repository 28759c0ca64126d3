#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "support/game.h"

namespace quill::test {

using Journal = std::vector<std::string>;

/// Writes each of its steps into a journal, as "name:step", and then does what the test has put in `hooks`.
class Probe : public Component {
 public:
  explicit Probe(Journal& journal) : journal_(journal) {}

  using Component::after;
  std::map<std::string, std::function<void()>> hooks;

 private:
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onTriggerEnter(GameObject& other) override { note("trigger " + other.name); }
  void onCollisionEnter(GameObject& other) override { note("bump " + other.name); }

  void note(const std::string& step) {
    journal_.push_back(object().name + ':' + step);
    if (hooks.contains(step)) hooks.at(step)();
  }

  Journal& journal_;
};

/// The real engine with an empty scene.
class EngineFixture : public ::testing::Test {
 protected:
  GameObject& root() const { return game.scene().root(); }

  GameObject& switchedOff(const std::string& name) const {
    GameObject& object = root().addChild(name);
    object.setActive(false);
    return object;
  }

  Probe& probe(GameObject& parent, const std::string& name) {
    return parent.addChild(name).add<Probe>(journal);
  }
  Journal takeJournal() { return std::exchange(journal, {}); }

  Journal journal;
  Game game{{.start = StartAt::kEmptyScene}};
};

}  // namespace quill::test
