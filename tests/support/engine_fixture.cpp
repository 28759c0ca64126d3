/*
 * Steps the real engine over fakes frame by frame, and collects its failures and the probes'
 * journal until the test takes them. What is left of the failures is reported when the fixture is
 * destroyed.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <utility>

namespace quill::test {

EngineFixture::EngineFixture()
    : device(std::chrono::local_days(std::chrono::year(2027) / 3 / 9) + std::chrono::hours(12), {576, 1024}),
      engine({.device = device, .audio = audio, .backend = backend, .ads = ads, .saves = saves}, 1) {
  engine.onFailure = [this](const std::string& message) { failures_.push_back(message); };
}

EngineFixture::~EngineFixture() {
  for (const std::string& failure : failures_) ADD_FAILURE() << "the engine logged: " << failure;
}

void EngineFixture::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine.step();
    audio.advanceFrame();
    // This goes by the engine's own frame count, so sixty calls of step() move the clock just as
    // step(60) does.
    if (engine.frame() % kFramesPerSecond == 0) device.clock += std::chrono::seconds(1);
  }
}

// Rounding keeps a float product just under a whole number from losing a frame.
void EngineFixture::runFor(float seconds) { step(int(std::lround(seconds * kFramesPerSecond))); }

std::vector<std::string> EngineFixture::takeFailures() { return std::exchange(failures_, {}); }

GameObject& EngineFixture::switchedOff(const std::string& name) const {
  GameObject& object = root().addChild(name);
  object.setActive(false);
  return object;
}

Probe& EngineFixture::probe(GameObject& parent, const std::string& name) {
  return parent.addChild(name).add<Probe>(journal);
}

Journal EngineFixture::takeJournal() { return std::exchange(journal, {}); }

}  // namespace quill::test
