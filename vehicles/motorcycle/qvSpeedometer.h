#pragma once
// The bike's screen gauge: speed, a revolution needle, the gear letter in its colour, and
// health and stamina bars. The motorcycle feeds it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/toolkit/qvBehaviour.h"
#include "shell/toolkit/qvFloatMinMax.h"

namespace com::tarvel::games {

class qvSpeedometer : public qvBehaviour {
  ENGINE_COMPONENT(qvSpeedometer, qvBehaviour)
 public:
  engine::Ref<engine::GameObject> speedometerBG;  // shown while the engine runs
  engine::Ref<engine::Transform> needleTransform;
  qvFloatMinMax needleAngle{180, -90, 0};  // degrees about z at 0 and at full revolutions
  qvFloatMinMax engineRPM;                 // copied from the motorcycle
  engine::Ref<engine::Text> speedText, gearText;
  engine::Ref<engine::Slider> healthSlider, staminaSlider;
  engine::Color positiveColor{0, 1, 0, 1};
  engine::Color neutralColor{1, 1, 1, 1};
  engine::Color negativeColor{1, 0, 0, 1};

  void OnDisable() override { ResetRPMNeedle(); }

  void InitilaizeMaxHealth(float maximum);
  void InitilaizeMaxStamina(float maximum);
  void InitilaizeEngineRPM(float minimum, float maximum);
  void ResetRPMNeedle();
  // gear: negative reverse, 0 neutral, positive drive.
  void SetSpeed(int speed, float rpm, int gear);
  void DisplaySpeedometer(bool show);
  void OnChangeMaxHealth(float value);
  void OnChangedHealth(float value);
  void OnChangeMaxStamina(float value);
  void OnChangeStamina(float value);

  static void Reflect(engine::TypeBuilder<qvSpeedometer>& t);

 private:
  static void InitSlider(const engine::Ref<engine::Slider>& slider, float maximum);
};

}  // namespace com::tarvel::games
