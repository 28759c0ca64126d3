/*
 * Keeps the tree of objects: which are active, when their components hear of it, and where they
 * lie. A switch first recomputes active_ down the subtree, then settles the components of the
 * marked objects, parent before children. Building from a template holds the new subtree inactive
 * until it is complete and then takes the same path. Messages settle their target before they are
 * delivered, while destruction just queues the object with the scene.
 */
#include "platform/engine/game_object.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <glm/ext/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "platform/engine/scene.h"

namespace quill {
namespace {

constexpr Vec3 kUnturned{0, 0, 0};

// glm fills matrices by column and a product applies its rightmost factor first, so z comes before
// x and x before y. About z, 90 degrees take (1, 0, 0) to (0, 1, 0).
glm::mat3 rotationMatrix(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const float cosine = std::cos(radians.z);
  const float sine = std::sin(radians.z);
  const glm::mat3 aboutZ{cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return glm::mat3(glm::rotate(glm::rotate(Mat4(1), radians.y, {0, 1, 0}), radians.x, {1, 0, 0})) * aboutZ;
}

// Undoes the outermost ancestor first, and for each one its position, then rotation, then scale.
// With a single parent at x = 10 and scale 2, world x = 14 becomes 2. The scale is divided by, so
// it must not be 0 on any axis.
Vec3 worldToLocal(const GameObject* space, Vec3 point) {
  if (space == nullptr) return point;
  point = worldToLocal(space->parent(), point) - space->position;
  // A vector on the left multiplies by the transpose, which for a rotation is the inverse.
  if (space->rotation != kUnturned) point = point * rotationMatrix(space->rotation);
  return point / space->scale;
}

/// The type as it is written in the code, "quill::systemScript", rather than the compiler's mangled name.
std::string readable(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

GameObject* search(const GameObject& under, std::string_view name) {
  for (const auto& child : under.children()) {
    if (child->name == name) return child.get();
    if (GameObject* found = search(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(Scene& scene, GameObject* parent, std::string objectName)
    : name(std::move(objectName)), scene_(scene), parent_(parent), serial_(scene.nextSerial_++) {}

GameObject::~GameObject() = default;

GameObject& GameObject::addChild(std::string childName, Vec2 at) {
  std::unique_ptr<GameObject> child(new GameObject(scene_, this, std::move(childName)));
  child->position = {at, 0};
  // Copied without a refresh: there are no components yet to tell, and adopt settles each one as
  // it comes.
  child->active_ = active_;
  return *children_.emplace_back(std::move(child));
}

GameObject& GameObject::instantiate(const Template& recipe, Vec3 at, float angle) {
  GameObject& instance = addChild(recipe.name);
  instance.position = at;
  instance.rotation.z = angle;
  // addChild has copied the parent's state. It is cleared so that components the recipe adds are
  // not created or enabled before the refresh below.
  instance.active_ = false;
  instance.dormant_ = true;
  recipe.build(instance);
  instance.dormant_ = false;
  instance.refresh();
  return instance;
}

GameObject& GameObject::descendant(std::string_view wanted) const {
  GameObject* found = search(*this, wanted);
  if (found == nullptr) throw std::logic_error("no \"" + std::string(wanted) + "\" under " + path());
  return *found;
}

std::string GameObject::path() const {
  return parent_ == nullptr || parent_->parent_ == nullptr ? name : parent_->path() + '/' + name;
}

void GameObject::adopt(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Stored before it settles, so onCreate already finds it among the object's components.
  components_.emplace_back(std::move(component))->settle();
}

void GameObject::throwMissing(const std::type_info& type) const {
  throw std::logic_error(path() + " has no component " + readable(type));
}

void GameObject::setActive(bool on) {
  if (on == activeSelf_) return;
  activeSelf_ = on;
  refresh();
}

// The whole subtree is marked before any component hears of it, so that an enable step finds by tag whatever
// is being switched on with it.
void GameObject::refresh() {
  markActive();
  settleTree();
}

void GameObject::markActive() {
  const bool active = activeSelf_ && !dormant_ && (parent_ == nullptr || parent_->active_);
  // The objects below depend on this value, so an unchanged one ends the walk.
  if (active == active_) return;
  active_ = active;
  unsettled_ = true;
  for (const auto& child : children_) child->markActive();
}

// By index: the steps may add components and children.
void GameObject::settleTree() {
  if (!unsettled_) return;
  // Cleared before the steps run, so a switch made inside one can mark the object again.
  unsettled_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->settle();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->settleTree();
}

void GameObject::destroy() {
  if (doomed_) return;
  doomed_ = true;
  scene_.doomed_.emplace_back(*this);
}

void GameObject::deliver(const std::function<void(Component&)>& visit) {
  if (!active_) return;
  settleTree();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    // When the object is in the middle of settling, its mark is already cleared and settleTree
    // returns at once, so a later component may still be waiting for its steps.
    component.settle();
    if (component.running()) scene_.guard(*this, [&] { visit(component); });
  }
}

void GameObject::reportUnheard(const std::type_info& type) const {
  scene_.report(*this, std::logic_error("nothing here takes " + readable(type)));
}

Mat4 GameObject::localMatrix() const {
  Mat4 matrix = rotation == kUnturned ? Mat4(1) : Mat4(rotationMatrix(rotation));
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = {position, 1};
  return matrix;
}

Mat4 GameObject::worldMatrix() const {
  return parent_ == nullptr ? localMatrix() : parent_->worldMatrix() * localMatrix();
}

// Applies each ancestor's scale, rotation and position in turn, from the parent outwards. The
// object's own scale and rotation play no part: x = 1 under a parent at x = 5 with scale 2 gives
// 7.
Vec3 GameObject::worldPosition() const {
  Vec3 point = position;
  for (const GameObject* space = parent_; space != nullptr; space = space->parent_) {
    point *= space->scale;
    if (space->rotation != kUnturned) point = rotationMatrix(space->rotation) * point;
    point += space->position;
  }
  return point;
}

void GameObject::setWorldPosition(Vec3 world) { position = worldToLocal(parent_, world); }

Vec3 GameObject::worldScale() const { return parent_ == nullptr ? scale : parent_->worldScale() * scale; }

}  // namespace quill
