/*
 * Runs a scene's physics and the components that take part in it. Components enter and leave the
 * world's lists as they are switched on and off; Box2D bodies and fixtures are made later, by the
 * next step that needs them. A step copies objects into Box2D, advances it, copies the results
 * back, and then tests triggers by comparing circles. Contacts from both sources share one queue,
 * which is delivered last, when Box2D is no longer stepping.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/scene.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigid_body.h"

namespace quill {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }

// Only the x scale counts, and its sign is dropped so that a mirrored object keeps a positive
// radius.
float worldRadius(const Collider& collider) {
  return collider.radius * std::abs(collider.object().worldScale().x);
}

}  // namespace

/// Box2D moves the solids. Triggers and picking are a few circle tests and need none of it.
struct Physics::World : b2ContactListener {
  /// A collider during one switching-on.
  struct Party {
    // The visit number is copied at the time of the contact. A collider switched off and on again
    // before delivery has a new number, so the old contact no longer fits it.
    Party(Collider& c) : collider(c), visit(c.visit_) {}
    bool stillThere() const { return collider && collider->running() && collider->visit_ == visit; }

    Handle<Collider> collider;
    unsigned long visit;
  };
  struct Contact {
    Party receiver;
    Party other;
  };

  World() {
    box2d.SetAllowSleeping(false);
    box2d.SetContinuousPhysics(false);
    box2d.SetContactListener(this);
  }

  // A collider without a `RigidBody` depends on nothing else; one with a body vanishes while that
  // body is off or not simulated.
  static bool exists(const Collider& collider) {
    return collider.body_ == nullptr || (collider.body_->running() && collider.body_->simulated_);
  }

  static bool setsOffTriggers(const Collider& collider) {
    const bool sensed = collider.role == ColliderRole::kSolid || collider.role == ColliderRole::kGhost;
    // Boxes have no radius, so they never set off triggers.
    return sensed && collider.radius > 0 && exists(collider);
  }

  // Reads back the pointer that `createFixture` stored. It stays valid because a collider destroys
  // its fixture when it is switched off.
  static Collider& owner(b2Fixture* fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
  }

  // Box2D calls this in the middle of its step, when bodies and fixtures must not be created or
  // destroyed, so it only queues. Each side is queued once as the receiver.
  void BeginContact(b2Contact* contact) override {
    Collider& a = owner(contact->GetFixtureA());
    Collider& b = owner(contact->GetFixtureB());
    contacts.push_back({a, b});
    contacts.push_back({b, a});
  }

  // The fixtures have no density, so the mass is set by hand, with the inertia of a disc: mass 2
  // and radius 3 give 2 * 9 / 2 = 9.
  static void setMass(const RigidBody& body, float radius) {
    const float mass = body.setup_.mass;
    const b2MassData disc{mass, {0, 0}, mass * radius * radius / 2};
    body.body_->SetMassData(&disc);
  }

  void prepare(RigidBody& body) {
    const GameObject& object = body.object();
    const bool isNew = body.body_ == nullptr;
    if (isNew) {
      b2BodyDef definition;
      definition.type = b2_dynamicBody;
      definition.gravityScale = body.setup_.gravityScale;
      definition.linearDamping = body.setup_.linearDamping;
      definition.angularDamping = body.setup_.angularDamping;
      body.body_ = box2d.CreateBody(&definition);
      // A radius of 1 stands in until a fixture brings the real one.
      setMass(body, 1);
    }
    // The object's place is written only when it differs from what `readBack` left, so an
    // undisturbed body keeps Box2D's own state.
    if (isNew || object.position != body.syncedPosition_ || object.rotation.z != body.syncedAngle_) {
      body.body_->SetTransform(toBox2d(object.worldPosition()), glm::radians(object.rotation.z));
    }
    // Taking the impulse out applies it once. Impulses added while there is no body wait here for
    // the first step that has one.
    body.body_->ApplyLinearImpulseToCenter(toBox2d(std::exchange(body.impulse_, {0, 0})), true);
  }

  void apply(const PointEffector& effector) {
    const b2Vec2 centre = toBox2d(effector.object().worldPosition());
    for (RigidBody* body : bodies) {
      const int layer = body->object().layer;
      if (body->body_ == nullptr || layer < effector.firstLayer || layer > effector.lastLayer) continue;
      const b2Vec2 away = body->body_->GetPosition() - centre;
      // Beyond the fade radius this is the distance, so the force has full strength; within it the
      // force shrinks in proportion. With magnitude 10 and fade radius 2, a body at distance 5
      // gets 10 and one at 0.5 gets 2.5. The epsilon prevents a division by zero at the very
      // centre.
      const float length = std::max({away.Length(), effector.fadeRadius, b2_epsilon});
      body->body_->ApplyForceToCenter(effector.forceMagnitude / length * away, true);
    }
  }

  void createFixture(Collider& solid) {
    const GameObject& object = solid.object();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (solid.radius > 0) {
      circle.m_radius = worldRadius(solid);
      definition.shape = &circle;
    } else {
      // `SetAsBox` takes half the width and half the height.
      const Vec2 half = solid.box * Vec2(object.worldScale()) / 2.f;
      box.SetAsBox(half.x, half.y);
      definition.shape = &box;
    }
    definition.friction = solid.friction;
    definition.restitution = solid.restitution;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&solid);

    if (solid.body_ != nullptr) {
      solid.fixture_ = solid.body_->body_->CreateFixture(&definition);
      setMass(*solid.body_, circle.m_radius);
    } else {
      b2BodyDef fixed;
      fixed.position = toBox2d(object.worldPosition());
      fixed.angle = glm::radians(object.rotation.z);
      // A body definition is static by default. This body belongs to the one fixture and is
      // destroyed along with it.
      solid.fixture_ = box2d.CreateBody(&fixed)->CreateFixture(&definition);
    }
  }

  void prepare(Collider& solid) {
    if (solid.fixture_ == nullptr) return createFixture(solid);
    if (solid.body_ == nullptr) return;
    // Resizing in place keeps the contacts, so a growing gem pushes its neighbours smoothly.
    const float radius = worldRadius(solid);
    // The exchange stores the new radius and yields the old one, so the inertia is recomputed only
    // after a change of size.
    if (std::exchange(solid.fixture_->GetShape()->m_radius, radius) != radius) setMass(*solid.body_, radius);
  }

  static void readBack(RigidBody& body) {
    GameObject& object = body.object();
    const b2Vec2 at = body.body_->GetPosition();
    // Writing a world position with z = 0 would lose the object's own depth, so that is put back
    // afterwards.
    const float depth = object.position.z;
    object.setWorldPosition({at.x, at.y, 0});
    object.position.z = depth;
    object.rotation.z = glm::degrees(body.body_->GetAngle());
    // Recorded after the write, so that the next `prepare` does not take the physics' own move for
    // somebody else's.
    body.syncedPosition_ = object.position;
    body.syncedAngle_ = object.rotation.z;
  }

  void findTriggerEntries() {
    circles.clear();
    for (Collider* collider : colliders) {
      if (setsOffTriggers(*collider)) {
        circles.push_back({collider, collider->object().worldPosition(), worldRadius(*collider)});
      }
    }
    for (Collider* trigger : colliders) {
      if (trigger->role != ColliderRole::kTrigger) continue;
      // The swap hands over last step's visits and lets both vectors reuse their memory.
      wasInside.swap(trigger->inside_);
      trigger->inside_.clear();
      // Leaving here with an empty list makes the trigger report everything inside it afresh once
      // it exists again.
      if (!exists(*trigger)) continue;
      const Vec2 centre = trigger->object().worldPosition();
      const float radius = worldRadius(*trigger);
      for (const Circle& circle : circles) {
        if (&circle.collider->object() == &trigger->object()) continue;
        // Circles that merely touch do not count: radii 1 and 2 need centres less than 3 apart.
        if (glm::length(circle.centre - centre) >= radius + circle.radius) continue;
        const unsigned long visit = trigger->inside_.emplace_back(circle.collider->visit_);
        if (std::find(wasInside.begin(), wasInside.end(), visit) == wasInside.end()) {
          contacts.push_back({*trigger, *circle.collider});
        }
      }
    }
  }

  void deliverContacts() {
    for (const Contact& contact : contacts) {
      // Checked for each contact in turn, because an earlier handler may have switched off or
      // destroyed either party.
      if (!contact.receiver.stillThere() || !contact.other.stillThere()) continue;
      const auto handler = contact.receiver.collider->role == ColliderRole::kTrigger
                               ? &Component::onTriggerEnter
                               : &Component::onCollisionEnter;
      GameObject& other = contact.other.collider->object();
      contact.receiver.collider->object().deliver([&](Component& component) { (component.*handler)(other); });
    }
    contacts.clear();
  }

  void destroyBody(RigidBody& body) {
    if (body.body_ == nullptr) return;
    // Box2D frees the fixtures together with their body, so the colliders must forget them first.
    // A null fixture also tells the next step to create a new one.
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture != nullptr;
         fixture = fixture->GetNext()) {
      owner(fixture).fixture_ = nullptr;
    }
    box2d.DestroyBody(std::exchange(body.body_, nullptr));
  }

  void destroyFixture(Collider& solid) {
    b2Fixture* fixture = std::exchange(solid.fixture_, nullptr);
    // Nothing is left to do if the body was switched off first, as `destroyBody` has cleared the
    // pointer.
    if (fixture == nullptr) return;
    if (solid.body_ == nullptr) return box2d.DestroyBody(fixture->GetBody());
    fixture->GetBody()->DestroyFixture(fixture);
    // Box2D recalculates the mass from the remaining fixtures when one is destroyed, which would
    // discard the mass set by hand.
    setMass(*solid.body_, 1);
  }

  struct Circle {
    Collider* collider;
    Vec2 centre;
    float radius;
  };

  b2World box2d{{0, -9.81f}};
  std::vector<RigidBody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<PointEffector*> effectors;
  std::vector<Contact> contacts;
  unsigned long nextVisit = 1;
  // Scratch space of findTriggerEntries.
  std::vector<Circle> circles;
  std::vector<unsigned long> wasInside;
};

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::setGravity(Vec2 gravity) { world_->box2d.SetGravity(toBox2d(gravity)); }

// The order matters: bodies must exist before fixtures are attached to them and forces applied,
// and objects must have their new places before the triggers are tested.
void Physics::step() {
  World& world = *world_;
  for (RigidBody* body : world.bodies) {
    if (body->simulated_) world.prepare(*body);
  }
  for (Collider* collider : world.colliders) {
    if (collider->role == ColliderRole::kSolid && World::exists(*collider)) world.prepare(*collider);
  }
  for (const PointEffector* effector : world.effectors) world.apply(*effector);

  world.box2d.Step(kFrameTime, kVelocityIterations, kPositionIterations);

  for (RigidBody* body : world.bodies) {
    if (body->simulated_) World::readBack(*body);
  }
  world.findTriggerEntries();
  world.deliverContacts();
}

Handle<GameObject> Physics::pick(const Scene& scene, Vec2 screenPoint, float reach) const {
  const Vec3 point = scene.camera().screenToPlane(screenPoint);
  // The reach is measured from the camera to where its ray meets the plane, not to the collider.
  if (glm::length(point - scene.camera().object().worldPosition()) > reach) return nullptr;

  GameObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Collider* collider : world_->colliders) {
    const bool touchable = collider->role == ColliderRole::kTouch || collider->role == ColliderRole::kGhost;
    if (!touchable || !World::exists(*collider)) continue;
    const float distance = glm::length(Vec2(collider->object().worldPosition() - point));
    if (distance <= worldRadius(*collider) && distance < nearestDistance) {
      nearest = &collider->object();
      nearestDistance = distance;
    }
  }
  return nearest;
}

// Uses the objects' present places and leaves the trigger's own record alone, so the next step
// still reports any newcomers.
std::vector<Handle<GameObject>> Physics::inside(const Collider& trigger) const {
  std::vector<Handle<GameObject>> found;
  if (!trigger.running() || !World::exists(trigger)) return found;
  const Vec2 centre = trigger.object().worldPosition();
  const float radius = worldRadius(trigger);
  for (const Collider* collider : world_->colliders) {
    if (!World::setsOffTriggers(*collider) || &collider->object() == &trigger.object()) continue;
    const Vec2 at = collider->object().worldPosition();
    if (glm::length(at - centre) < radius + worldRadius(*collider)) found.emplace_back(collider->object());
  }
  return found;
}

void RigidBody::onEnable() { scene().physics().world_->bodies.push_back(this); }

void RigidBody::onDisable() {
  auto& world = *scene().physics().world_;
  world.destroyBody(*this);
  std::erase(world.bodies, this);
  // An impulse that was never applied must not carry over into the next switching-on.
  impulse_ = {0, 0};
}

void RigidBody::setSimulated(bool simulated) {
  simulated_ = simulated;
  // The velocity goes with the body; a later step builds a new one at rest.
  if (!simulated) scene().physics().world_->destroyBody(*this);
}

Vec2 RigidBody::velocity() const {
  // There is no body before the first step after switching on, nor while it is not simulated.
  if (body_ == nullptr) return {0, 0};
  return {body_->GetLinearVelocity().x, body_->GetLinearVelocity().y};
}

void Collider::onEnable() {
  auto& world = *scene().physics().world_;
  // Looked up once per switching-on, so the `RigidBody` must already be on the object by then.
  body_ = object().find<RigidBody>();
  visit_ = world.nextVisit++;
  inside_.clear();
  world.colliders.push_back(this);
}

void Collider::onDisable() {
  auto& world = *scene().physics().world_;
  world.destroyFixture(*this);
  std::erase(world.colliders, this);
}

void PointEffector::onEnable() { scene().physics().world_->effectors.push_back(this); }
void PointEffector::onDisable() { std::erase(scene().physics().world_->effectors, this); }

}  // namespace quill
