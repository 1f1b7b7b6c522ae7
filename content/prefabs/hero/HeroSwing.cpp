#include "content/prefabs/hero/HeroSwing.h"

#include "content/TagsAndLayers.h"
#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "hero/EnableIK.h"
#include "hero/IKHandler.h"
#include "hero/SwingingDone.h"

namespace content {

using namespace engine;

namespace {

Transform& Child(Transform& parent, const char* name, const Vector3& at) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent, false);
  go.transform().SetLocalPosition(at);
  return go.transform();
}

}  // namespace

void AddSwing(Hero& h) {
  GameObject& root = *h.root;
  Ref<Transform> hand = root.transform().Find("Model/Hips/RightUpperArm/RightHand");
  Transform& tip = Child(hand ? *hand : root.transform(), "Swing Gun Tip", {0, 0, 0.08f});

  GameObject& rope = GameObject::Create("Swing Rope");
  rope.SetLayer(Layers::Player);
  rope.transform().SetParent(&root.transform(), false);
  LineRenderer& line = rope.AddComponent<LineRenderer>();
  const Color colour(0.92f, 0.92f, 0.95f, 1);
  line.SetUseWorldSpace(true);
  line.SetPositionCount(0);
  line.SetStartWidth(0.05f);
  line.SetEndWidth(0.05f);
  line.SetStartColor(colour);
  line.SetEndColor(colour);
  line.SetSharedMaterial(Material::Create(ShaderKind::Unlit, colour));

  auto& swing = root.AddComponent<SwingingDone>();
  swing.lr = Ref<LineRenderer>(line);
  swing.gunTip = Ref<Transform>(tip);
  swing.player = Ref<Transform>(root.transform());
  swing.rb = root.GetComponent<Rigidbody>();
  // The buildings stand on the town's layer.
  swing.whatIsGrappleable = 1 << Layers::Default;
  swing.whatIsGround = 1 << Layers::Default;
  swing.maxSwingDistance = 25;
  swing.playerHeight = 1.8f;
  // Aimed up ahead, at the facades across the street.
  swing.XrotationAngle = -40;
  swing.YrotationAngle = 0;
  // Thrusts are per frame of force, sized for a 70 kg hero.
  swing.horizontalThrustForce = 50000;
  swing.forwardThrustForce = 60000;
  swing.extendCableSpeed = 5;
  swing.jumpForce = 420;
  swing.jumpCooldown = 1;
  // Nothing else uses it: the left button shoots and clicks the buttons.
  swing.swingKey = "RightControl";
}

void AddHandIK(Hero& h) {
  GameObject& root = *h.root;
  Transform& targets = Child(root.transform(), "IK Targets", {});
  auto& ik = root.AddComponent<IKHandler>();
  ik.animator = root.GetComponent<Animator>();
  // Arms out in front to carry someone; overhead and forward in flight.
  ik.rightHand = Ref<Transform>(Child(targets, "Carry Right Hand", {0.22f, 1.15f, 0.38f}));
  ik.leftHand = Ref<Transform>(Child(targets, "Carry Left Hand", {-0.22f, 1.15f, 0.38f}));
  ik.flyingRightHand = Ref<Transform>(Child(targets, "Flying Right Hand", {0.18f, 2.05f, 0.3f}));
  ik.flyingLeftHand = Ref<Transform>(Child(targets, "Flying Left Hand", {-0.18f, 2.05f, 0.3f}));
  // Switched on with the carried body the levels and missions give him.
  GameObject& carry = GameObject::Create("Carry IK");
  carry.transform().SetParent(&root.transform(), false);
  carry.SetActive(false);
  carry.AddComponent<EnableIK>().kHandler = Ref<IKHandler>(ik);
}

}  // namespace content
