/*
 * Gives components and behaviours their link to the owning object and to the engine. Name, tag and
 * message calls go to the game object, while routines and timed calls go to the current engine
 * with this behaviour as host. Enabling is the exception: the flag is kept here and the engine is
 * told only of real changes.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Only the Object base is copied. The owner, sequence, type slot and awake flags take their
// defaults, so a copy stays unattached until the cloner sets its owner.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const {
  static const std::string empty;
  // Works before an object is attached, unlike transform() and tag(), which need an owner.
  return gameObject_ ? gameObject_->name() : empty;
}
void Component::SetName(std::string_view name) {
  if (gameObject_) gameObject_->SetName(name);
}
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }
void Component::SendMessage(std::string_view op, const OpArg& arg) const { gameObject_->SendMessage(op, arg); }

// Carries over the enabled flag alone; started state and running routines begin afresh in the
// copy.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an engine or an owner only the flag changes.
  if (Engine* e = Engine::CurrentOrNull(); e && gameObject_) e->OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // An empty handle, or one hosted by another behaviour, is ignored.
  if (handle.state() && handle.state()->host == this) Engine::Current().StopRoutine(handle);
}
void Behaviour::StopAllRoutines() { Engine::Current().StopRoutinesOf(*this); }

void Behaviour::Invoke(std::string_view op, float delay) { Engine::Current().Invoke(*this, op, delay, 0, false); }
void Behaviour::InvokeRepeating(std::string_view op, float delay, float rate) {
  Engine::Current().Invoke(*this, op, delay, rate, true);
}
void Behaviour::CancelInvoke(std::string_view op) { Engine::Current().CancelInvoke(*this, op, false); }
void Behaviour::CancelInvoke() { Engine::Current().CancelInvoke(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view op) const { return Engine::Current().IsInvoking(*this, op, false); }
bool Behaviour::IsInvoking() const { return Engine::Current().IsInvoking(*this, {}, true); }

}  // namespace engine
