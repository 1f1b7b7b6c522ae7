#pragma once
// Components live on game objects; behaviours add the enabled flag and the lifecycle hooks.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class Engine;
struct RoutineState;
class Routine;
class RoutineHandle;

class Component : public Object {
 public:
  using Super = void;
  static constexpr const char* kTypeName = "Component";
  static const TypeInfo& StaticType() { return TypeOf<Component>(); }
  virtual const TypeInfo& GetType() const { return StaticType(); }
  std::string_view TypeName() const override { return GetType().name; }

  Component() = default;
  Component(const Component& other);
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const override;
  void SetName(std::string_view name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> Ref<T> GetComponent() const;
  template <class T> std::vector<Ref<T>> GetComponents() const;
  template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
  template <class T> std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;
  template <class T> bool TryGetComponent(Ref<T>& out) const;

  // Calls the named operation on every component of this object that has it.
  void SendMessage(std::string_view op, const OpArg& arg = {}) const;

  // Creation sequence: later components run later within the same execution order.
  std::uint64_t creationSequence() const { return seq_; }
  bool awoken() const { return awoken_; }

 protected:
  // Engine-side state changes, called before the game-facing hooks. Built-in
  // components (colliders, renderers, sources) register with their systems here.
  virtual void EngineAwake() {}
  virtual void EngineEnable() {}
  virtual void EngineDisable() {}
  virtual void EngineDestroy() {}
  // A change of this object's layer or of an ancestor's activity, for built-ins.
  virtual void EngineLayerChanged() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend struct detail::CloneAccess;
  GameObject* gameObject_ = nullptr;
  std::uint64_t seq_ = 0;
  std::uint32_t typeSlot_ = UINT32_MAX;  // its place in the engine's list of its type
  bool awoken_ = false;
  bool destroyedHookRan_ = false;
};

class Behaviour : public Component {
  ENGINE_COMPONENT(Behaviour, Component)
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return activeAndEnabled_; }
  bool started() const { return started_; }

  // Lifecycle hooks, in the engine order.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnGUI() {}

  // Contacts (also delivered while disabled).
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  // Animator hooks; a component with OnAnimatorMove takes the root motion itself.
  virtual void OnAnimatorMove() {}
  virtual void OnAnimatorIK(int layerIndex) {}

  // Application hooks.
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Routines hosted by this behaviour.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Timed calls of this behaviour's named operations, on game time.
  void Invoke(std::string_view op, float delay);
  void InvokeRepeating(std::string_view op, float delay, float rate);
  void CancelInvoke(std::string_view op);
  void CancelInvoke();
  bool IsInvoking(std::string_view op) const;
  bool IsInvoking() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend struct RoutineState;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool activeAndEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
