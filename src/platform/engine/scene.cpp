/*
 * Runs a scene's frame: physics, first starts, updates, due timers, animation, particles and at
 * last deletion. The phases share a flat list of running components, rebuilt from the tree when it
 * has been marked as changed. That list holds bare pointers, so doomed objects are erased only in
 * the last step. Starts, phases and timers run through `guard`, so one that throws an ordinary
 * exception does not stop the others. Drawing walks the same tree with an inherited context.
 */
#include "platform/engine/scene.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/touch_router.h"

namespace quill {
namespace {

template <class Visit>
void forEachActive(GameObject& object, const Visit& visit) {
  if (!object.active()) return;
  visit(object);
  for (const auto& child : object.children()) forEachActive(*child, visit);
}

}  // namespace

Scene::Scene(Engine& engine)
    : engine_(engine),
      physics_(std::make_unique<Physics>()),
      touches_(std::make_unique<TouchRouter>(*this)),
      root_(new GameObject(*this, nullptr, "scene")) {
  // Set before the camera is added, so that nothing runs until `wake` clears it.
  root_->dormant_ = true;
  GameObject& cameraObject = root_->addChild("camera");
  cameraObject.tag = "MainCamera";
  cameraObject.position.z = -10;
  camera_ = &cameraObject.add<Camera>();
}

// Defined here, where `Physics` and `TouchRouter` are complete types. Members are destroyed in
// reverse order, so the object tree goes before the touch router and the physics.
Scene::~Scene() = default;

void Scene::wake() {
  root_->dormant_ = false;
  root_->refresh();
}

void Scene::step() {
  physics_->step();
  runStarts();
  runPhase(&Component::onUpdate);
  runTimedActions();
  runPhase(&Component::onAnimate);
  runPhase(&Component::onParticles);
  runDestructions();
}

void Scene::listRunning() {
  if (!std::exchange(runningChanged_, false)) return;
  running_.clear();
  forEachActive(*root_, [this](const GameObject& object) {
    for (const auto& component : object.components()) {
      if (component->running_) running_.push_back(component.get());
    }
  });
}

void Scene::runStarts() {
  listRunning();
  for (Component* component : running_) {
    // Marked before the call, so an `onStart` that throws is not tried again. A component that has
    // stopped is passed over unmarked and can still start later.
    if (!component->running_ || std::exchange(component->started_, true)) continue;
    guard(component->object(), [component] { component->onStart(); });
  }
}

void Scene::runPhase(void (Component::*phase)()) {
  listRunning();
  // A component that begins to run during the starts has to wait for the next frame's `onStart`
  // before it is updated. The later phases do not wait for it.
  const bool needsStart = phase == &Component::onUpdate;
  for (Component* component : running_) {
    if (!component->running_ || (needsStart && !component->started_)) continue;
    guard(component->object(), [component, phase] { (component->*phase)(); });
  }
}

void Scene::runTimedActions() {
  // Sums of frame times are inexact: without the slack, one second would be 60 or 61 frames by chance.
  constexpr float kSlack = kFrameTime / 100;
  // The list is taken out first, so a timer added by an action lands in the new list and first
  // counts down next frame.
  for (TimedAction& timed : std::exchange(timedActions_, {})) {
    if (!timed.owner || timed.owner->stops_ != timed.ownerStops) continue;
    timed.secondsLeft -= kFrameTime;
    if (timed.secondsLeft > kSlack) {
      timedActions_.push_back(std::move(timed));
    } else {
      guard(timed.owner->object(), timed.action);
    }
  }
}

void Scene::runDestructions() {
  // Disable steps may doom more.
  while (!doomed_.empty()) {
    // An object doomed twice, or already deleted with its parent, leaves a handle that tests null
    // and is skipped.
    for (const auto& handle : std::exchange(doomed_, {})) {
      GameObject* object = handle.get();
      if (object == nullptr) continue;
      object->dormant_ = true;
      object->refresh();
      std::erase_if(object->parent_->children_,
                    [object](const auto& child) { return child.get() == object; });
      runningChanged_ = true;
    }
  }
}

void Scene::report(const GameObject& culprit, const std::exception& error) {
  // Thrown from inside the handler, it gets past the `guard` that caught the error.
  if (const auto* fatal = dynamic_cast<const FatalError*>(&error)) throw *fatal;
  const std::string message = culprit.path() + ": " + error.what();
  logError(message);
  if (engine_.onFailure) engine_.onFailure(message);
}

std::vector<Handle<GameObject>> Scene::findAll(std::string GameObject::*field, std::string_view value) const {
  std::vector<GameObject*> found;
  forEachActive(*root_, [&](GameObject& object) {
    if (object.*field == value && !object.doomed_) found.push_back(&object);
  });
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial_ < b->serial_; });
  return {found.begin(), found.end()};
}

std::vector<Handle<GameObject>> Scene::findAllWithTag(std::string_view tag) const {
  return findAll(&GameObject::tag, tag);
}

Handle<GameObject> Scene::findWithTag(std::string_view tag) const {
  const auto found = findAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

Handle<GameObject> Scene::findByName(std::string_view name) const {
  const auto found = findAll(&GameObject::name, name);
  return found.empty() ? nullptr : found.front();
}

void Scene::draw(DrawList& list) const {
  list.commands.clear();
  list.viewProjection = camera_->viewProjection();
  list.screenSize = camera_->screenSize();
  list.reflectionIntensity = reflectionIntensity;
  list.time = engine_.time();
  drawTree(*root_, {.list = &list});
  // Stable, so shapes of equal `order` stay in tree order, with parents beneath their children.
  std::stable_sort(list.commands.begin(), list.commands.end(),
                   [](const DrawCommand& a, const DrawCommand& b) { return a.order < b.order; });
}

// `context` is a copy, so what one child adds to it does not reach its siblings.
void Scene::drawTree(const GameObject& object, DrawContext context) const {
  context.descend(object, *camera_);
  for (const auto& component : object.components()) {
    if (component->running_) component->onDraw(context);
  }
  for (const auto& child : object.children()) {
    if (child->active() && child->alpha > 0) drawTree(*child, context);
  }
}

}  // namespace quill
