/*
 * Runs the whole game frame by frame for a test. A Run holds what ends with the program, while the
 * folder, device, audio and logged failures belong to Game and outlast a restart. Each step opens
 * a Frame on the backend, lets the ads catch up, runs the engine and then moves the sounds and the
 * clock on. Pointer, waiting and tapping are built on step, and objects are looked up by path in
 * the scene's tree.
 */
#include "support/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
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
#include "support/forwarding_backend.h"
#include "support/screenshot.h"

namespace quill::test {
namespace {

// Sixty frames to the second, rounded to the nearest: 0.05 s is 3 frames, and 0.008 s is none.
int framesIn(float seconds) { return int(std::lround(seconds * 60)); }

// Goes depth first, a parent before its children. Below a child that matches the head of the path
// only the rest is sought, at any depth, so "title/close" also finds title/panel/close. Each
// object is visited once and so found at most once.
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

/// Holds the answers of the client beneath it for the frames of `Game::step`: a frame's dispatch hands over
/// exactly those that had come before the frame began. The request of a tap, made while the touches are
/// routed just before the dispatch, is answered in the next frame however soon its answer comes; left to the
/// client's own thread, that would be the same frame or the next by chance.
class FramedBackend final : public ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;

  /// Until it goes, `dispatch` hands over only what had been answered when it came.
  class Frame {
   public:
    // Waits out the requests under way, collects their answers in held_ and fixes the number that
    // this frame may hand over. With three held, due_ is 3, and a fourth that comes during the
    // frame stays for the next. Without waiting, due_ stays unset and dispatch hands over whatever
    // has come.
    Frame(FramedBackend& backend, bool waitForAnswers) : backend_(backend) {
      if (!waitForAnswers) return;
      while (backend_.real().busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
      backend_.real().dispatch();
      backend_.due_ = backend_.held_.size();
    }
    // Runs also when the frame ends by an exception, so a dispatch between frames is not held to
    // an old limit.
    ~Frame() { backend_.due_.reset(); }
    // A copy would lift the limit when it went, with the frame still under way.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

   private:
    FramedBackend& backend_;
  };

  void signUp(const std::string& userName, const std::string& password, Done done) override {
    real().signUp(userName, password, held(std::move(done)));
  }
  void logIn(const std::string& userName, const std::string& password, Done done) override {
    real().logIn(userName, password, held(std::move(done)));
  }
  void create(const std::string& className, const BackendFields& fields, Created done) override {
    real().create(className, fields, held(std::move(done)));
  }
  void update(const std::string& className, const std::string& objectId, const BackendFields& fields,
              Done done) override {
    real().update(className, objectId, fields, held(std::move(done)));
  }
  void findById(const std::string& className, const std::string& objectId, Found done) override {
    real().findById(className, objectId, held(std::move(done)));
  }
  void findHighest(const std::string& className, const std::string& field, int limit, Found done) override {
    real().findHighest(className, field, limit, held(std::move(done)));
  }
  void countAbove(const std::string& className, const std::string& field, int value, Counted done) override {
    real().countAbove(className, field, value, held(std::move(done)));
  }

  /// Between frames, as in a test that settles the backend itself, whatever has been answered.
  void dispatch() override {
    // The count goes by reference, so a second dispatch in the same frame gets only what the first
    // left. The real client is not asked here, which keeps answers to this frame's requests out of
    // it.
    if (due_) return handOver(*due_);
    real().dispatch();
    // Counted before any ending runs, so answers that the endings add to held_ wait for the next
    // dispatch.
    std::size_t all = held_.size();
    handOver(all);
  }

 private:
  /// One at a time, so that an ending that throws leaves the others for the next dispatch.
  void handOver(std::size_t& left) {
    // The check for an empty queue is needed because an ending may itself call dispatch and drain
    // it.
    while (left > 0 && !held_.empty()) {
      --left;
      // Taken out of the queue before it runs, since it may change the queue, and so that one that
      // throws is not run again.
      const std::function<void()> ending = std::move(held_.front());
      held_.pop_front();
      ending();
    }
  }

  /// Keeps the answer instead of handing it over.
  template <class... Result>
  std::function<void(const BackendError&, Result...)> held(
      std::function<void(const BackendError&, Result...)> done) {
    // The error and results are copied, as they have to outlast the call that brought them. An
    // empty callback takes a place in held_ too and is skipped at its turn.
    return [this, done = std::move(done)](const BackendError& error, Result... result) {
      held_.emplace_back([done, error, ... result = result] {
        if (done) done(error, result...);
      });
    };
  }

  /// Answers that the client beneath has handed over, in their order.
  std::deque<std::function<void()>> held_;
  /// In a frame, how many of them its dispatch may still hand over.
  std::optional<std::size_t> due_;
};

// Stacks the clients from the bottom: the real one, the FramedBackend, then whatever wrapBackend
// adds. With wrapTransport the built-in service is used, and makeBackend is not asked.
std::unique_ptr<BackendClient> backendFor(const GameOptions& options, const std::filesystem::path& folder,
                                          FramedBackend*& framed) {
  auto client = std::make_unique<FramedBackend>(
      options.wrapTransport
          ? std::make_unique<ServiceClient>(options.wrapTransport(std::make_unique<BuiltInTransport>(
                folder / kBackendFileName, backend::kCheapestPasswordCost)))
          : makeBackend(options.settings, folder, backend::kCheapestPasswordCost));
  // Taken before the client is moved on. The move passes on ownership and leaves the object where
  // it is, so the pointer holds as long as the wrapper keeps the client.
  framed = client.get();
  return options.wrapBackend ? options.wrapBackend(std::move(client)) : std::move(client);
}

}  // namespace

/// What lives from one start of the program to its end.
struct Game::Run {
  explicit Run(Game& game)
      : saves(game.folder(), game.options_.settings.savePassword),
        backend(backendFor(game.options_, game.folder(), framed)),
        engine({.settings = game.options_.settings,
                .device = game.device_,
                .audio = game.audio_,
                .backend = *backend,
                .ads = ads,
                .saves = saves},
               game.options_.seed) {}

  // The order of these members matters. backendFor writes framed while backend is initialised, so
  // framed must come first, or its null initialiser would wipe the pointer out. The engine is
  // built from the others, so it comes last and is destroyed first.
  SaveFile saves;
  /// Beneath the backend that the game is given, or is itself that backend.
  FramedBackend* framed = nullptr;
  std::unique_ptr<BackendClient> backend;
  BuiltInAds ads{BuiltInAds::Pace::kStepped};
  Engine engine;
};

// The parameter has been moved from by the time device_ is built, which is why that reads
// options_. A sound counts as rendered if its file exists: "tap" needs sounds/tap.wav in the asset
// folder.
Game::Game(GameOptions options)
    : options_(std::move(options)), device_(options_.now, options_.screen), audio_([](std::string_view name) {
        return std::filesystem::exists(assetFolder() / "sounds" / (std::string(name) + ".wav"));
      }) {
  restart();
}

// Each failure still in the list is reported on its own, whichever run logged it.
Game::~Game() {
  for (const std::string& failure : failures_) ADD_FAILURE() << "the engine logged: " << failure;
}

void Game::restart(const std::function<void()>& whileQuit) {
  // The old run has to go first: a plain assignment would build the new one while the old still
  // had its save file and backend on the same folder. It also lets whileQuit change the files with
  // no game running.
  run_.reset();
  if (whileQuit) whileQuit();
  run_ = std::make_unique<Run>(*this);
  // Set before the scenes are added, so that failures from there on are kept.
  engine().onFailure = [this](const std::string& message) { failures_.push_back(message); };
  addScenes(engine());
  // The scenes have been added even so, and a test can still open one by name.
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
    // Has to come before the engine's step, whose dispatch hands over what is collected here, and
    // to live until the end of the pass.
    const FramedBackend::Frame frame(*run_->framed, waitsForBackend);
    ads().catchUp();
    options_.runFrame ? options_.runFrame(*this) : engine().step();
    audio_.advanceFrame();
    // The clock moves in whole seconds, once every 60 engine frames: 150 frames move it by two or
    // three, depending on where the count stood.
    if (engine().frame() % 60 == 0) device_.clock += std::chrono::seconds(1);
  }
}

void Game::runFor(float seconds) { step(framesIn(seconds)); }

// The condition is asked before each frame and once after the last: 0.05 s allows three frames and
// four questions, and 0 s one question and no frame.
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

// A match counts if it is active, its middle is on the screen and the touch area found there is
// its own, not a child's or one lying over it. If one match fails, the next is tried.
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
  // There is a point to take, as no frame has passed since canTap said so.
  engine().input().press(*tapPoint(path));
  step();
  // The finger follows a button that is still sliding into place.
  if (const auto point = tapPoint(path)) engine().input().move(*point);
  // The move has no frame of its own but shares this one. If the button can no longer be reached,
  // the finger lifts where it went down.
  release();
}

void Game::type(const std::string& text) {
  // The whole text is one key event in one frame, not one for each letter.
  engine().input().key({KeyEvent::Kind::kText, text});
  step();
}

std::vector<GameObject*> Game::matches(std::string_view path) const {
  std::vector<GameObject*> found;
  collect(scene().root(), path, found);
  // Active matches move to the front and both groups keep their tree order, so object() gives an
  // inactive one only when none is active.
  std::stable_partition(found.begin(), found.end(), [](const GameObject* match) { return match->active(); });
  return found;
}

GameObject& Game::object(std::string_view path) const {
  const auto found = matches(path);
  if (found.empty()) throw std::runtime_error("there is no " + std::string(path));
  return *found.front();
}

// The alphas of the object and its ancestors are multiplied: 1 under a parent at 0 is not showing,
// while 0.5 under 0.5 is. Each match is asked, since the first may be faded out while another
// shows.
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

// Draws the scene as it stands without a step, so a screenshot does not shift the frames after it.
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

// The target is among the screens switched off, so it has to be switched on last. One that was on
// already goes off and on again.
void Game::jumpTo(GameObject& screen) {
  for (GameObject* other : stage().screens()) other->setActive(false);
  screen.setActive(true);
}

}  // namespace quill::test
