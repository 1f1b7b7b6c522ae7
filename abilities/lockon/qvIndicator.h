#pragma once
// One lock-on target's screen marker on the overlay canvas: a selected frame (icon, name,
// distance, health with a trailing damage bar), a plain on-screen mark and an off-screen pointer.
// The target manager places it; the target feeds it name, health and damage.
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "kits/character/Behaviour.h"

namespace engine {
class RectTransform;
class Image;
class Text;
class Slider;
class CanvasGroup;
class Transform;
}  // namespace engine

namespace com::tarvel::games {

enum class IndicatorType { Selected = 0, OnScreen = 1, OffScreen = 2 };

class qvIndicator : public kit::chr::Behaviour {
  ENGINE_COMPONENT(qvIndicator, kit::chr::Behaviour)
 public:
  engine::Ref<engine::RectTransform> onSelectedRect;  // scaled with distance
  engine::Ref<engine::Image> onSelectedIcon;           // coloured by the lock state
  engine::Ref<engine::Text> onSelectedNameText;
  engine::Ref<engine::Text> onSelectedDistanceText;
  engine::Ref<engine::Slider> healthSlider;
  engine::Ref<engine::Slider> subHealthSlider;  // trails the health bar after a hit
  float smoothDamageDelay = 0;                  // trailing bar's drop per frame
  float damageCounterTimer = 1.5f;              // hold after the trailing bar caught up
  engine::RoutineHandle damageDelayCoroutine;
  engine::Ref<engine::RectTransform> onScreenRect;
  engine::Ref<engine::Image> onScreenIcon;
  engine::Ref<engine::Text> onScreenNameText;
  engine::Ref<engine::RectTransform> offScreenRect;
  engine::Ref<engine::RectTransform> offScreenPointerRect;  // turned towards the target
  engine::Ref<engine::Transform> m_Transform;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  void OnEnable() override;
  void Start() override;

  void DisplayIndicator(IndicatorType type, bool show);
  void SetOnSelectedIconColor(const engine::Color& color);
  // Screen point (overlay canvas pixels), a distance share for the frame's size, and an
  // optional parent whose local x/y is added.
  void SetPosition(engine::Vector3 position, float scaleValue, engine::RectTransform* parent);
  void SetOffScreenRotation(const engine::Quaternion& rotation);
  void SetMaxHealth(float health);
  void SetCurrentHealth(float health);
  void SetDamage(float damage);

 private:
  engine::Routine DamageDelay();
};

}  // namespace com::tarvel::games
