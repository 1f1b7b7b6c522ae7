/*
 * Attaches a counting behaviour to an animator state, finds it again through its toolkit base type
 * and checks that entering the state calls it.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "shell/toolkit/qvStateMachineBehaviour.h"
#include "support/TestEngine.h"

using namespace engine;
using com::tarvel::games::qvStateMachineBehaviour;

namespace {

// A toolkit behaviour on a state, as the time-scale and sound behaviours are.
class EnterCounter : public qvStateMachineBehaviour {
 public:
  int enters = 0;
  // Overrides the overload that also takes a playable; the name check counts entries into "Attack"
  // only.
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int, const AnimatorControllerPlayable&) override {
    if (info.IsName("Attack")) ++enters;
  }
};

TEST(qvStateMachineBehaviour, ToolkitBehavioursRunOnAnimatorStates) {
  engine::testing::TestEngine t;
  auto c = std::make_shared<AnimatorController>();
  AnimatorState idle;
  idle.name = "Idle";
  AnimatorState attack;
  attack.name = "Attack";
  attack.behaviours = {BehaviourOf<EnterCounter>([](EnterCounter& b) { b.toolbarIndex = 2; })};
  // Idle is listed first and no transitions are defined, so "Attack" is reached only through the
  // Play call below.
  c->layers = {{"Base Layer", 1, AnimatorLayerBlendingMode::Override, false, "", {idle, attack}, {}}};
  auto& animator = GameObject::Create("hero").AddComponent<Animator>();
  animator.SetRuntimeAnimatorController(c);
  auto found = animator.GetBehaviours<qvStateMachineBehaviour>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->toolbarIndex, 2);
  animator.Play("Attack");
  t.Step(3);
  // The cast relies on the size check above: the one behaviour found is the EnterCounter. Three
  // steps inside the state still count as one entry.
  EXPECT_EQ(static_cast<EnterCounter*>(found[0])->enters, 1);
}

}  // namespace
