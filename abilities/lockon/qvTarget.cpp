/*
 * Ties one lockable character to its screen marker and to the target manager. Enabling it, or a
 * call from the owner under manual registration, makes the marker, hooks the health events and
 * registers the target; disabling, death or a change of type takes it out of the manager's lists
 * again. The manager later writes the measured distance and lock state, which the marker methods
 * here read. All the marker methods accept a target without a marker.
 */
#include "abilities/lockon/qvTarget.h"

#include <cmath>
#include <cstdio>

#include "abilities/lockon/qvIndicator.h"
#include "abilities/lockon/qvTargetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/character/HealthController.h"

namespace com::tarvel::games {

void qvTarget::Reflect(engine::TypeBuilder<qvTarget>& t) {
  t.Op("Initialize", &qvTarget::Initialize).Op("SetDistance", &qvTarget::SetDistance);
}

void qvTarget::DebugLog(const char* text) const {
  if (debugMode) engine::Log::Info(text, this);
}

void qvTarget::Awake() {
  tr = engine::Ref<engine::Transform>(transform());
  engine::Transform* parent = transform().parent().get();
  if (parent) gameObject().SetName(parent->gameObject().name() + "_KVXTarget");
  healthController = GetComponentInParent<kit::chr::HealthController>();
  // Without a health controller the target measures from the character it sits on.
  if (healthController) trRoot = engine::Ref<engine::Transform>(healthController->transform());
  else trRoot = engine::Ref<engine::Transform>(parent ? parent : &transform());
}

void qvTarget::OnEnable() {
  if (!useManualRegister) Initialize();
}

void qvTarget::Initialize() {
  DebugLog("Initialize()");
  auto manager = qvTargetManager::Instance();
  // A marker belongs under the manager's container; with no manager there is nowhere to put one.
  if (manager && indicatorPrefab && !indicator) {
    engine::GameObject& made = engine::Instantiate(*indicatorPrefab, manager->indicatorContainer.get(), false);
    indicator = made.GetComponent<qvIndicator>();
    // Kept hidden until the manager's UpdateIndicators places it and switches it on.
    made.SetActive(false);
    if (!targetName.empty()) SetName(targetName);
  }
  if (healthController) {
    // Initialize runs again at each enable, so the old listener is dropped first; otherwise one
    // death would call RemoveTarget several times.
    healthController->onDead.RemoveListener(deadListener_);
    // The callback holds a Ref and tests it, because the health controller may outlive this
    // target.
    engine::Ref<qvTarget> self(this);
    deadListener_ = healthController->onDead.AddListener([self](engine::GameObject* dead) {
      if (self) self->RemoveTarget(dead);
    });
    if (targetType == TargetType::Enemy) ListenToDamage(true);
    SetHealth();
  }
  if (manager) manager->Register(*this);
}

void qvTarget::ListenToDamage(bool listen) {
  if (!healthController) return;
  // Removing before adding keeps at most one damage listener, however often this is called with
  // true.
  healthController->onReceiveDamage.RemoveListener(damageListener_);
  damageListener_ = 0;
  if (!listen) return;
  engine::Ref<qvTarget> self(this);
  damageListener_ = healthController->onReceiveDamage.AddListener([self](kit::chr::DamageRecord damage) {
    if (self) self->OnDamage(damage);
  });
}

void qvTarget::Start() { StartRoutine(FirstRun()); }

engine::Routine qvTarget::FirstRun() {
  // Waits out the first frame before looking for a manager; if there is still none, the target
  // object destroys itself.
  co_await engine::WaitForEndOfFrame{};
  if (!qvTargetManager::Instance()) {
    engine::Destroy(gameObject());
    co_return;
  }
  SetHealth();
}

void qvTarget::OnDisable() {
  DebugLog("OnDisable()");
  if (auto manager = qvTargetManager::Instance()) manager->Deregister(*this);
}

void qvTarget::OnDestroy() {
  if (indicator) engine::Destroy(indicator->gameObject());
  indicator = {};
}

// Leaves the manager first, while the marker still exists, and then destroys the marker. Clearing
// the reference lets a pooled target, which survives this call, make a new marker at its next
// Initialize.
void qvTarget::RemoveTarget(engine::GameObject*) {
  DebugLog("RemoveTarget()");
  if (auto manager = qvTargetManager::Instance()) manager->Deregister(*this);
  if (indicator) engine::Destroy(indicator->gameObject());
  indicator = {};
  if (!useWithPoolingSystem) engine::Destroy(gameObject());
}

void qvTarget::SetHealth() {
  if (!healthController || !indicator) return;
  indicator->SetMaxHealth(static_cast<float>(healthController->maxHealth));
  indicator->SetCurrentHealth(static_cast<float>(healthController->maxHealth));
}

void qvTarget::SetName(const std::string& name) {
  if (!indicator) return;
  if (indicator->onSelectedNameText) indicator->onSelectedNameText->text = name;
  if (indicator->onScreenNameText) indicator->onScreenNameText->text = name;
}

void qvTarget::ToggleIndicator(IndicatorType type) {
  if (!indicator) return;
  // Slot i must belong to the IndicatorType with value i, since the loop casts the index to the
  // enum.
  const bool use[3] = {useOnSelectedIndicator, useOnScreenIndicator, useOffScreenIndicator};
  for (int i = 0; i < 3; ++i) {
    const auto form = static_cast<IndicatorType>(i);
    // Each of the three forms is set on every call, so at most one stays visible, and none if the
    // wanted form is turned off for this target.
    indicator->DisplayIndicator(form, form == type && use[i]);
  }
}

namespace {
// "###,##0m": whole metres, thousands grouped.
std::string GroupedMetres(float metres) {
  // Halves round away from zero: 1234.5 becomes 1235 and is shown as "1,235m".
  long long n = std::llround(static_cast<double>(metres));
  const bool negative = n < 0;
  std::string digits = std::to_string(negative ? -n : n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: for "1234567" that is at i
    // = 1 and i = 4, giving "1,234,567m". The sign is kept apart so that it doesn't count as a
    // digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return (negative ? "-" : "") + out + "m";
}
}  // namespace

void qvTarget::SetDistance(float minimum) {
  if (!indicator) return;
  engine::Text* label = indicator->onSelectedDistanceText.get();
  if (distance >= minimum) {
    // A locked target's icon is red (1, 0, 0), an unlocked one's white (1, 1, 1). Nearer than the
    // minimum the colour stays as it was and only the label hides.
    const float g = isLocked ? 0.0f : 1.0f;
    indicator->SetOnSelectedIconColor(engine::Color(1, g, g, 1));
    if (label) {
      label->gameObject().SetActive(true);
      label->text = GroupedMetres(distance);
    }
  } else if (label) {
    label->gameObject().SetActive(false);
  }
}

void qvTarget::OnDamage(const kit::chr::DamageRecord& damage) {
  if (indicator && indicator->gameObject().activeInHierarchy()) indicator->SetDamage(static_cast<float>(damage.damageValue));
}

void qvTarget::ChangeTargetType(TargetType type) {
  if (type == targetType) return;
  auto manager = qvTargetManager::Instance();
  // Must come before targetType changes, because the manager chooses the list to remove from by
  // that field. Register doesn't search, hence the FindTarget at the end.
  if (manager) manager->Deregister(*this);
  targetType = type;
  if (manager) manager->Register(*this);
  ListenToDamage(type == TargetType::Enemy);
  if (manager) manager->FindTarget();
}

}  // namespace com::tarvel::games
