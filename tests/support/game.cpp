#include "support/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "host/ads/built_in_ads.h"
#include "host/asset_folder.h"
#include "host/backend/built_in_transport.h"
#include "host/backend/make_backend.h"
#include "host/backend/service_client.h"
#include "host/save/save_file.h"
#include "menus/boot/first_loading.h"
#include "numbers/score_script.h"
#include "platform/graphics/camera.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_router.h"
#include "scenes/scenes.h"
#include "support/screenshot.h"

namespace quill::test {
namespace {

int framesIn(float seconds) { return int(std::lround(seconds * 60)); }

void collect(GameObject& under, std::string_view path, std::vector<GameObject*>& found) {
  const std::size_t slash = path.find('/');
  for (const auto& child : under.children()) {
    if (child->name == path) found.push_back(child.get());
    const bool isHead = slash != std::string_view::npos && child->name == path.substr(0, slash);
    collect(*child, isHead ? path.substr(slash + 1) : path, found);
  }
}

template <class T>
T* firstUnder(const GameObject& object) {
  if (T* own = object.find<T>()) return own;
  for (const auto& child : object.children()) {
    if (T* found = firstUnder<T>(*child)) return found;
  }
  return nullptr;
}

template <class T>
T& shownBy(const GameObject& object) {
  T* found = firstUnder<T>(object);
  return found != nullptr ? *found : object.get<T>();
}

std::unique_ptr<BackendClient> backendFor(const GameOptions& options, const std::filesystem::path& folder) {
  std::unique_ptr<BackendClient> client =
      options.wrapTransport
          ? std::make_unique<ServiceClient>(options.wrapTransport(std::make_unique<BuiltInTransport>(
                folder / kBackendFileName, backend::kCheapestPasswordCost)))
          : makeBackend(options.settings, folder, backend::kCheapestPasswordCost);
  return options.wrapBackend ? options.wrapBackend(std::move(client)) : std::move(client);
}

}  // namespace

/// What lives from one start of the program to its end.
struct Game::Run {
  explicit Run(Game& game)
      : saves(game.folder(), game.options_.settings.savePassword),
        backend(backendFor(game.options_, game.folder())),
        engine({.settings = game.options_.settings,
                .device = game.device_,
                .audio = game.audio_,
                .backend = *backend,
                .ads = ads,
                .saves = saves},
               game.options_.seed) {}

  SaveFile saves;
  std::unique_ptr<BackendClient> backend;
  BuiltInAds ads{BuiltInAds::Pace::kStepped};
  Engine engine;
};

Game::Game(GameOptions options)
    : options_(std::move(options)), device_(options_.now, options_.screen), audio_([](std::string_view name) {
        return std::filesystem::exists(assetFolder() / "sounds" / (std::string(name) + ".wav"));
      }) {
  restart();
}

Game::~Game() {
  for (const std::string& failure : failures_) ADD_FAILURE() << "the engine logged: " << failure;
}

void Game::restart(const std::function<void()>& whileQuit) {
  run_.reset();
  if (whileQuit) whileQuit();
  run_ = std::make_unique<Run>(*this);
  engine().onFailure = [this](const std::string& message) { failures_.push_back(message); };
  addScenes(engine());
  if (options_.start == StartAt::kEmptyScene) return;
  engine().openScene(options_.start == StartAt::kLoading ? kLoadingSceneName : kMainSceneName);
}

Engine& Game::engine() const { return run_->engine; }
BackendClient& Game::backend() const { return *run_->backend; }
BuiltInAds& Game::ads() const { return run_->ads; }
const SaveFile& Game::saves() const { return run_->saves; }
std::vector<std::string> Game::takeFailures() { return std::exchange(failures_, {}); }

void Game::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    while (waitsForBackend && backend().busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    ads().catchUp();
    options_.runFrame ? options_.runFrame(*this) : engine().step();
    audio_.advanceFrame();
    if (engine().frame() % 60 == 0) device_.clock += std::chrono::seconds(1);
  }
}

void Game::runFor(float seconds) { step(framesIn(seconds)); }

bool Game::runUntil(const std::function<bool()>& done, float seconds) {
  for (int left = framesIn(seconds); !done(); --left) {
    if (left == 0) return false;
    step();
  }
  return true;
}

void Game::waitFor(std::string_view path, float seconds) {
  if (!runUntil([&] { return showing(path); }, seconds))
    throw std::runtime_error(std::string(path) + " never showed");
}

void Game::press(Vec3 world) {
  engine().input().press(scene().camera().worldToScreen(world));
  step();
}

void Game::moveTo(Vec3 world) {
  engine().input().move(scene().camera().worldToScreen(world));
  step();
}

void Game::release() {
  engine().input().release();
  step();
}

std::optional<Vec2> Game::tapPoint(std::string_view path) const {
  const Camera& camera = scene().camera();
  for (const GameObject* target : matches(path)) {
    if (!target->active()) continue;
    const Vec2 point = camera.worldToScreen(target->worldPosition());
    if (!Rect{{0, 0}, camera.screenSize()}.contains(point)) continue;
    const TouchArea* area = scene().touches().areaAt(point);
    if (area != nullptr && &area->object() == target && !scene().touches().tapsBlocked()) return point;
  }
  return std::nullopt;
}

bool Game::canTap(std::string_view path) const { return tapPoint(path).has_value(); }

void Game::tap(std::string_view path, float seconds) {
  if (!runUntil([&] { return canTap(path); }, seconds)) {
    throw std::runtime_error("no finger can reach " + std::string(path));
  }
  engine().input().press(*tapPoint(path));
  step();
  // The finger follows a button that is still sliding into place.
  if (const auto point = tapPoint(path)) engine().input().move(*point);
  release();
}

void Game::type(const std::string& text) {
  engine().input().key({KeyEvent::Kind::kText, text});
  step();
}

std::vector<GameObject*> Game::matches(std::string_view path) const {
  std::vector<GameObject*> found;
  collect(scene().root(), path, found);
  std::stable_partition(found.begin(), found.end(), [](const GameObject* match) { return match->active(); });
  return found;
}

GameObject& Game::object(std::string_view path) const {
  const auto found = matches(path);
  if (found.empty()) throw std::runtime_error("there is no " + std::string(path));
  return *found.front();
}

bool Game::showing(std::string_view path) const {
  const auto found = matches(path);
  return std::any_of(found.begin(), found.end(), [](const GameObject* match) {
    float alpha = 1;
    for (const GameObject* up = match; up != nullptr; up = up->parent()) alpha *= up->alpha;
    return match->active() && alpha > 0;
  });
}

std::string Game::text(std::string_view path) const { return shownBy<Text>(object(path)).text; }
long Game::number(std::string_view path) const { return shownBy<scoreScript>(object(path)).shown(); }

void Game::screenshot(const std::filesystem::path& png) const {
  DrawList list;
  scene().draw(list);
  saveScreenshot(list, png);
}

std::vector<std::string> Game::activeScreens() const {
  std::vector<std::string> names;
  for (const GameObject* screen : stage().screens()) {
    if (screen->active()) names.push_back(screen->name);
  }
  return names;
}

void Game::jumpTo(GameObject& screen) {
  for (GameObject* other : stage().screens()) other->setActive(false);
  screen.setActive(true);
}

}  // namespace quill::test
