/*
 * Checks contacts, forces and picking by placing round bodies at known distances and letting
 * frames run. Contacts are read from the journal as entries of the form "receiver:event other".
 * These tests do not clear it, so a count is the total since the test began.
 */
#include "platform/physics/physics.h"

#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_fixture.h"

namespace quill::test {
namespace {

class PhysicsTest : public EngineFixture {
 protected:
  // Without gravity a body moves only for the reason under test; a test that needs a fall sets its
  // own.
  PhysicsTest() { scene().physics().setGravity({0, 0}); }

  GameObject& ball(const std::string& name, Vec2 at) {
    GameObject& object = root().addChild(name, at);
    object.add<RigidBody>({.mass = 0.1f, .linearDamping = 2});
    object.add<Collider>({.radius = 0.5f});
    return object;
  }

  long count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

// A ball of radius 0.5 touches the trigger of radius 1 when their centres are less than 1.5 apart:
// near at 1 does, far at 3 does not. Switching either the trigger or the ball off and on counts as
// a new entry.
TEST_F(PhysicsTest, ATriggerReportsEachEntryOnceAndAllThatIsInsideWhenSwitchedOn) {
  GameObject& near = ball("near", {1, 0});
  ball("far", {3, 0});
  GameObject& area = probe(root(), "area").object();
  auto& trigger = area.add<Collider>({.role = ColliderRole::kTrigger, .radius = 1});
  step(5);
  EXPECT_EQ(count("area:trigger near"), 1);
  EXPECT_EQ(count("area:trigger far"), 0);

  trigger.setEnabled(false);
  trigger.setEnabled(true);
  step(5);
  EXPECT_EQ(count("area:trigger near"), 2);

  near.setActive(false);
  near.setActive(true);
  // The trigger now has radius 3 and reaches a ball up to 3.5 away, so far enters. The growth must
  // not report near again: its third entry comes from its own switching above.
  area.scale = Vec3(3);
  step(5);
  EXPECT_EQ(count("area:trigger near"), 3);
  EXPECT_EQ(count("area:trigger far"), 1);
}

// Both balls overlap the area in the same step. The handler for a removes the two, so the contact
// of b, though already there, must not be reported.
TEST_F(PhysicsTest, AContactHandlerMayRemoveBodiesAndTheirContactsGoWithThem) {
  GameObject& a = ball("a", {1, 0});
  GameObject& b = ball("b", {-1, 0});
  Probe& area = probe(root(), "area");
  area.object().add<Collider>({.role = ColliderRole::kTrigger, .radius = 1});
  area.hooks["trigger a"] = [&] {
    a.destroy();
    b.setActive(false);
  };
  step(2);
  EXPECT_EQ(count("area:trigger a"), 1);
  EXPECT_EQ(count("area:trigger b"), 0);
}

TEST_F(PhysicsTest, ABodyThatGrowsAfterALongRestPushesItsNeighbourAway) {
  GameObject& grower = ball("grower", {0, 0});
  GameObject& neighbour = ball("neighbour", {1.1f, 0});
  runFor(5);
  grower.scale = Vec3(3);
  runFor(1);
  EXPECT_NEAR(neighbour.position.x - grower.position.x, 2, 0.03);
  EXPECT_NEAR(grower.position.x, -0.45, 0.03) << "both weigh the same";
}

// The two balls are equally far from the centre and differ in their layer; just layer 9 lies
// within 9 to 20. The wall reaches 1 from its middle, so the pulled ball stops at 1 + 0.5 = 1.5.
// It keeps pressing there, but bumps once.
TEST_F(PhysicsTest, AnEffectorPullsOnlyItsLayersAndAWallStopsThem) {
  GameObject& pulled = ball("pulled", {3, 0});
  pulled.layer = 9;
  GameObject& ignored = ball("ignored", {0, 3});
  root().addChild("centre").add<PointEffector>({.forceMagnitude = -3, .firstLayer = 9, .lastLayer = 20});
  probe(root(), "wall").object().add<Collider>({.box = {2, 2}});
  runFor(2);
  EXPECT_NEAR(pulled.position.x, 1.5, 0.03);
  EXPECT_EQ(ignored.position, Vec3(0, 3, 0));
  EXPECT_EQ(count("wall:bump pulled"), 1);
}

// An object moved by hand takes its body along, and the fall goes on from there. Six frames of
// gravity 12 give a speed near 1.2, about 0.02 a frame, hence 3.98. While not simulated the
// position must not change at all.
TEST_F(PhysicsTest, ABodyFollowsItsObjectAndStandsStillWhileNotSimulated) {
  scene().physics().setGravity({0, -12});
  GameObject& object = ball("ball", {0, 0});
  step(5);
  object.position = {4, 4, 0};
  step();
  EXPECT_EQ(object.position.x, 4);
  EXPECT_NEAR(object.position.y, 3.98, 0.02);

  const Vec3 before = object.position;
  object.get<RigidBody>().setSimulated(false);
  step(5);
  EXPECT_EQ(object.position, before);
  object.get<RigidBody>().setSimulated(true);
  step(5);
  EXPECT_LT(object.position.y, before.y);
}

// The touch circles overlap around the middle. At 0.1 the centre of right is 0.2 away and that of
// left 0.4, so right wins; at -0.1 it is the reverse. The trigger centred exactly at 0.1 and the
// solid ball at 2 are not touch circles, so neither is picked.
TEST_F(PhysicsTest, PickingTakesTheNearestTouchCircleAndNothingElse) {
  root().addChild("left", {-0.3f, 0}).add<Collider>({.role = ColliderRole::kTouch, .radius = 0.5f});
  root().addChild("right", {0.3f, 0}).add<Collider>({.role = ColliderRole::kTouch, .radius = 0.5f});
  root().addChild("range", {0.1f, 0}).add<Collider>({.role = ColliderRole::kTrigger, .radius = 5});
  ball("solid", {2, 0});
  const auto pick = [&](float x, float reach = 13) {
    const auto hit = scene().physics().pick(scene(), scene().camera().worldToScreen({x, 0, 0}), reach);
    return hit ? hit->name : "nothing";
  };
  EXPECT_EQ(pick(0.1f), "right");
  EXPECT_EQ(pick(-0.1f), "left");
  EXPECT_EQ(pick(2), "nothing");
  EXPECT_EQ(pick(0.1f, 9), "nothing");
}

}  // namespace
}  // namespace quill::test
