#pragma once
// One-shot animations the character plays in place (custom actions), and world volumes that
// offer one: stand in an ActionTrigger, press its input (or not, when it is automatic) and
// the character plays its state, optionally matched onto a target point.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Avatar.h"
#include "engine/core/Events.h"
#include "kits/character/Controller.h"
#include "kits/character/InputBinding.h"

namespace kit::chr {

// Plays a state by name as a custom action, ending at animationEnd of its normalised time.
class GenericAnimationAction : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::GenericAnimationAction";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<GenericAnimationAction>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::string animationClip;
  float animationEnd = 0.9f;
  float transitionSeconds = 0.1f;
  InputBinding actionInput{"", "", ""};
  engine::Event<> onPlayAnimation;
  engine::Event<> onEndAnimation;

  bool isPlaying() const { return playing_; }
  void PlayAnimation();
  void PlayAnimation(const std::string& state);
  void Start() override;
  void Update() override;
  static void Reflect(engine::TypeBuilder<GenericAnimationAction>& t);

 private:
  void End();
  engine::Ref<IController> cc_;
  std::string playingState_;
  bool playing_ = false;
  bool entered_ = false;
  float waited_ = 0;
};

class ActionTrigger : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::ActionTrigger";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<ActionTrigger>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::string playAnimation;  // state name
  InputBinding actionInput{"E", "A", "Action"};
  bool autoAction = false;
  engine::Ref<engine::Transform> matchTarget;
  engine::AvatarTarget avatarTarget = engine::AvatarTarget::Root;
  float startMatchTarget = 0, endMatchTarget = 0.9f;
  float endExitTimeAnimation = 0.9f;
  bool useTriggerRotation = false;
  bool destroyAfter = false;

  engine::Event<engine::GameObject*> OnValidate;
  engine::Event<engine::GameObject*> OnPlayerEnter;
  engine::Event<engine::GameObject*> OnPlayerExit;
  engine::Event<> onPressActionInput;
  engine::Event<> OnEndAnimation;
};

// On the character: the triggers it stands in and the action it is doing.
class GenericTriggerAction : public Behaviour {
 public:
  using Super = Behaviour;
  static constexpr const char* kTypeName = "chr::GenericTriggerAction";
  static const engine::TypeInfo& StaticType() { return engine::TypeOf<GenericTriggerAction>(); }
  const engine::TypeInfo& GetType() const override { return StaticType(); }

  std::vector<engine::Ref<ActionTrigger>> actions;  // the triggers the character stands in
  engine::Ref<ActionTrigger> triggerAction;          // the one on offer
  bool doingAction = false;
  bool lockTriggerEvents = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Per frame: pick the nearest trigger as the one on offer, then check its input.
  virtual void CheckForTriggerAction();
  void TriggerActionInput();
  void TriggerAnimation();
  engine::Ref<ActionTrigger> GetNearAction() const;
  IMotor* motor() const { return cc_ ? &cc_->motor() : nullptr; }

 private:
  void UpdateAction();
  void FinishAction();
  engine::Ref<IController> cc_;
  bool entered_ = false;
  float waited_ = 0;
};

}  // namespace kit::chr
