/*
 * Checks the bike's two readouts without any vehicle: the speedometer's needle, texts and sliders,
 * and the status icon that hides itself after a delay. Values go straight into their methods and
 * are read back from the UI components. The status test also steps the clock, because hiding the
 * icon is timed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "vehicles/motorcycle/qvSpeedometer.h"
#include "vehicles/motorcycle/qvVehicleStatus.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

template <class T>
T& Child(GameObject& parent, const char* name) {
  GameObject& go = GameObject::Create(name);
  go.transform().SetParent(&parent.transform());
  return go.AddComponent<T>();
}

// Euler angles come back between 0 and 360, so a needle at -90 reads 270 and is shifted back. The
// cut lies at 180.5, not 180, so a rest angle of 180 that reads slightly high is not turned into
// -180.
float NeedleZ(const qvSpeedometer& s) {
  float z = s.needleTransform->localEulerAngles().z;
  return z > 180.5f ? z - 360 : z;
}

TEST(Speedometer, NeedleGearLettersAndSliders) {
  TestEngine t;
  GameObject& go = GameObject::Create("Speedometer");
  qvSpeedometer& s = go.AddComponent<qvSpeedometer>();
  GameObject& bg = GameObject::Create("BG");
  s.speedometerBG = Ref<GameObject>(bg);
  s.needleTransform = Ref<Transform>(GameObject::Create("Needle").transform());
  s.speedText = Ref<Text>(Child<Text>(go, "Speed"));
  s.gearText = Ref<Text>(Child<Text>(go, "Gear"));

  s.InitilaizeEngineRPM(800, 8000);
  EXPECT_NEAR(NeedleZ(s), 180, 1e-3f);
  struct Case { int speed; float rpm; int gear; const char* letter; Color colour; float needle; };
  // The needle falls 270 degrees over the rpm range, from 180 at zero to -90 at 8000: 4000 rpm
  // gives 180 - 135 = 45, and 2000 gives 112.5. The lower figure of 800 passed above does not
  // enter into it. The letter follows the sign of the gear, so gear 3 still shows D.
  const Case cases[] = {
      {42, 4000, 1, "D", s.positiveColor, 45},
      {0, 0, 0, "N", s.neutralColor, 180},
      {7, 8000, -1, "R", s.negativeColor, -90},
      {120, 2000, 3, "D", s.positiveColor, 112.5f},
  };
  for (const Case& c : cases) {
    s.SetSpeed(c.speed, c.rpm, c.gear);
    EXPECT_EQ(s.speedText->text, std::to_string(c.speed));
    EXPECT_EQ(s.gearText->text, c.letter);
    EXPECT_EQ(s.gearText->color, c.colour);
    EXPECT_NEAR(NeedleZ(s), c.needle, 1e-3f) << c.rpm;
  }
  s.DisplaySpeedometer(false);
  EXPECT_FALSE(bg.activeSelf());
  s.DisplaySpeedometer(true);
  EXPECT_TRUE(bg.activeSelf());

  // Missing sliders are skipped.
  s.InitilaizeMaxHealth(100);
  s.OnChangedHealth(50);
  s.staminaSlider = Ref<Slider>(Child<Slider>(go, "Stamina"));
  s.InitilaizeMaxStamina(500);
  EXPECT_FLOAT_EQ(s.staminaSlider->maxValue(), 500);
  EXPECT_FLOAT_EQ(s.staminaSlider->value(), 500);
  // The fraction must survive, or the small stamina loss of a single step would not show on the
  // slider.
  s.OnChangeStamina(499.7f);
  EXPECT_FLOAT_EQ(s.staminaSlider->value(), 499.7f);
  s.OnChangeMaxStamina(400);
  EXPECT_FLOAT_EQ(s.staminaSlider->maxValue(), 400);

  go.SetActive(false);  // disabling puts the needle back to rest
  EXPECT_NEAR(NeedleZ(s), 180, 1e-3f);
}

TEST(VehicleStatus, DisabledHidesAfterItsDelayOnceEvenWhenSetTwice) {
  TestEngine t;
  GameObject& go = GameObject::Create("Status");
  // Inactive while the icon is assigned, because vehicleIcon is expected to be filled from
  // vehicleIconObj on activation.
  go.SetActive(false);
  qvVehicleStatus& st = go.AddComponent<qvVehicleStatus>();
  GameObject& icon = GameObject::Create("Icon");
  icon.AddComponent<Image>();
  st.vehicleIconObj = Ref<GameObject>(icon);
  go.SetActive(true);
  EXPECT_FALSE(icon.activeSelf());
  ASSERT_TRUE(st.vehicleIcon);
  st.SetStatus(1);
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_EQ(st.vehicleIcon->color, st.positiveColor);
  // This call and the one a second later each start their own reset, and neither cancels the
  // other. With a delay of about two seconds they land near 2 s and 3 s, which the checks at 2.1 s
  // and 3.2 s tell apart.
  st.SetStatus(2);
  t.StepSeconds(1);
  st.SetStatus(2);
  EXPECT_EQ(st.vehicleIcon->color, st.negativeColor);
  EXPECT_TRUE(icon.activeSelf());
  t.StepSeconds(1.1);
  EXPECT_FALSE(icon.activeSelf());  // the first reset
  st.SetStatus(1);
  t.StepSeconds(1.1);
  EXPECT_FALSE(icon.activeSelf());  // the second reset still comes
  st.SetStatus(7);                  // unknown: nothing
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
