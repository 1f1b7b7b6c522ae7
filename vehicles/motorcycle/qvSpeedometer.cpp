/*
 * Draws speed, engine revolutions, gear and the health and stamina bars on widgets that may each
 * be left unassigned, since the setters test their widget first. The Initilaize calls set the
 * ranges, and later calls push new values; nothing here polls the vehicle. The revolution range
 * must be set before SetSpeed, because the needle angle is scaled by engineRPM.max.
 */
#include "vehicles/motorcycle/qvSpeedometer.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "shell/toolkit/KVXMath.h"

namespace com::tarvel::games {

void qvSpeedometer::Reflect(engine::TypeBuilder<qvSpeedometer>& t) {
  t.Op("ResetRPMNeedle", &qvSpeedometer::ResetRPMNeedle)
      .Op("DisplaySpeedometer", &qvSpeedometer::DisplaySpeedometer)
      .Op("OnChangeMaxHealth", &qvSpeedometer::OnChangeMaxHealth)
      .Op("OnChangedHealth", &qvSpeedometer::OnChangedHealth)
      .Op("OnChangeMaxStamina", &qvSpeedometer::OnChangeMaxStamina)
      .Op("OnChangeStamina", &qvSpeedometer::OnChangeStamina);
}

// The limits go in before the value, so the new maximum is already in force when the value is set.
// The bar starts full.
void qvSpeedometer::InitSlider(const engine::Ref<engine::Slider>& slider, float maximum) {
  if (!slider) return;
  slider->SetMinValue(0);
  slider->SetMaxValue(maximum);
  slider->SetValue(maximum);
}

void qvSpeedometer::InitilaizeMaxHealth(float maximum) { InitSlider(healthSlider, maximum); }
void qvSpeedometer::InitilaizeMaxStamina(float maximum) { InitSlider(staminaSlider, maximum); }

void qvSpeedometer::InitilaizeEngineRPM(float minimum, float maximum) {
  engineRPM.min = minimum;
  engineRPM.max = maximum;
  ResetRPMNeedle();
}

void qvSpeedometer::ResetRPMNeedle() {
  if (needleTransform) needleTransform->SetLocalRotation(engine::Quaternion::Euler(0, 0, needleAngle.min));
}

void qvSpeedometer::SetSpeed(int speed, float rpm, int gear) {
  if (speedText) speedText->text = std::to_string(speed);
  // With the default needleAngle, rpm 0 gives 180 degrees and rpm equal to engineRPM.max gives
  // -90. The scale starts at 0, so engineRPM.min plays no part.
  if (needleTransform)
    needleTransform->SetLocalRotation(
        engine::Quaternion::Euler(0, 0, KVXMath::Remap(rpm, 0, engineRPM.max, needleAngle.min, needleAngle.max)));
  if (!gearText) return;
  if (gear == 0) {
    gearText->text = "N";
    gearText->color = neutralColor;
  } else if (gear < 0) {
    gearText->text = "R";
    gearText->color = negativeColor;
  } else {
    // Gears 1 and above all show D; the number is not displayed.
    gearText->text = "D";
    gearText->color = positiveColor;
  }
}

void qvSpeedometer::DisplaySpeedometer(bool show) {
  if (speedometerBG) speedometerBG->SetActive(show);
}

// Moves only the upper limit; the value changes through OnChangedHealth.
void qvSpeedometer::OnChangeMaxHealth(float value) {
  if (healthSlider) healthSlider->SetMaxValue(value);
}
void qvSpeedometer::OnChangedHealth(float value) {
  if (healthSlider) healthSlider->SetValue(value);
}
void qvSpeedometer::OnChangeMaxStamina(float value) {
  if (staminaSlider) staminaSlider->SetMaxValue(value);
}
void qvSpeedometer::OnChangeStamina(float value) {
  if (staminaSlider) staminaSlider->SetValue(value);
}

}  // namespace com::tarvel::games
