/*
 * Steps a small prefab scene through the physics engine and checks contacts, triggers and ray
 * queries. Contact events append to one string, so a single comparison covers which colliders were
 * met, how often and in what order. Ray tests run no frames, so they see node changes without a
 * step.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

class PhysicsTest : public testing::Test {
protected:
    ~PhysicsTest() override { SceneLoop::Shutdown(); }

    // Each frame advances exactly one fixed step; a length between two multiples of the step is
    // rounded up.
    void RunFor(float seconds) {
        for (float time = 0; time < seconds; time += Time::kFixedStep) {
            SceneLoop::RunFrame(Time::kFixedStep);
        }
    }

    // The handler writes to the fixture, which is why the destructor shuts the scene down while
    // the string still exists.
    void Record(Event<Handle<Collider>>& event, std::string verb) {
        event.Add(nullptr, [=, this](Handle<Collider> other) { heard += verb + " " + other->Tag() + ";"; });
    }

    Handle<Node> scene = ParsePrefab(R"(<Prefab>
        <BoxCollider name="Ground" tag="ground" at="0 -0.5 0" size="60 1 60"/>
        <BoxCollider name="Target" tag="target" at="0 1 5" scale="1.8 1.8 0.18"/>
        <CapsuleCollider name="Person" layer="NPC" at="10 0 5" center="0 1 0" radius="0.8" height="2.5"/>
        <SphereCollider name="Ball" at="0 1 0" radius="0.11"><With class="Rigidbody"/></SphereCollider>
    </Prefab>)")
                             ->Instantiate();
    Handle<Node> ball = scene->Find("Ball");
    std::string heard;
};

TEST_F(PhysicsTest, AThrownSphereReportsEachContactOnce) {
    Record(ball->Get<Collider>()->onCollisionEnter, "hit");
    ball->Get<Rigidbody>()->AddForce({0, 100, 1000});
    RunFor(Time::kFixedStep);
    // A force of 1000 over one step must give a speed of 20, so step length divided by mass is
    // 0.02.
    EXPECT_NEAR(ball->Get<Rigidbody>()->velocity.z, 20, 0.01F);
    RunFor(3);
    EXPECT_EQ(heard, "hit target;hit ground;");
    // Short of the target's z = 5, so the ball did not pass through; below, it rests one radius
    // above the ground's top at y = 0.
    EXPECT_LT(ball->Position().z, 5);
    EXPECT_NEAR(ball->Position().y, 0.11F, 0.02F);
}

TEST_F(PhysicsTest, ATriggerLetsTheBodyThrough) {
    scene->Get<Collider>("Target")->isTrigger = true;
    Record(ball->Get<Collider>()->onTriggerEnter, "enter");
    Record(ball->Get<Collider>()->onTriggerExit, "exit");
    ball->Get<Rigidbody>()->velocity = {0, 1, 20};
    RunFor(0.4F);
    EXPECT_EQ(heard, "enter target;exit target;");
}

// Both sides of the contact vanish inside its own callback, so the engine must not rely on either
// afterwards. Without its body the ball no longer falls, hence the height check.
TEST_F(PhysicsTest, AContactMayRemoveTheBodyAndTheOtherCollider) {
    ball->Get<Collider>()->onCollisionEnter.Add(nullptr, [this](Handle<Collider> other) {
        ball->Get<Rigidbody>()->Destroy();
        other->GetNode()->DestroyNow();
    });
    ball->Get<Rigidbody>()->velocity = {0, 1, 20};
    RunFor(1);
    EXPECT_FALSE(scene->Find("Target"));
    EXPECT_GT(ball->Position().y, 0.5F);
}

TEST_F(PhysicsTest, RaysSeeTheSceneAsItIsNow) {
    const Ray ray{{20, 1, 5}, {-1, 0, 0}};
    const Handle<Node> person = scene->Find("Person");
    // The ray starts at x = 20 and the capsule's surface is at 10 + 0.8, which leaves 9.2.
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 9.2F, 0.02F);
    EXPECT_EQ(Physics::RaycastAll(ray).Count(), 2);
    EXPECT_FALSE(Physics::Raycast(ray, 5));
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::ParseMask("* -NPC")).value().node->Name(), "Target");

    person->SetPosition({-10, 0, 5});
    // Hits are ordered by distance, so the person, now beyond the target, comes last.
    EXPECT_EQ(Physics::RaycastAll(ray).back().node, person);
    person->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, 100, Layers::ParseMask("NPC")));
}

}  // namespace
}  // namespace wm
