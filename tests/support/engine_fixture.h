#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "support/fake_audio.h"
#include "support/fake_device.h"
#include "support/fake_platform.h"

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

/// The real engine with an empty scene, on fakes of everything outside it: nothing of the game's is there.
/// Any failure that the engine logs fails the test, unless the test takes it.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  /// Each frame also moves the fake sounds on, and the clock by a second every sixty frames.
  void step(int frames = 1);
  void runFor(float seconds);
  /// Hands over the failures logged so far, which then no longer fail the test.
  std::vector<std::string> takeFailures();

  Scene& scene() const { return engine.scene(); }
  GameObject& root() const { return scene().root(); }
  GameObject& switchedOff(const std::string& name) const;
  Probe& probe(GameObject& parent, const std::string& name);
  Journal takeJournal();

  Journal journal;
  FakeDevice device;
  FakeAudio audio;
  OfflineBackend backend;
  NoAds ads;
  MemorySaves saves;
  Engine engine;

 private:
  std::vector<std::string> failures_;
};

}  // namespace quill::test
