/*
 * Lays a partial knobs file over a complete one and checks that single knobs are replaced, not
 * whole groups, and that a broken file leaves the result of the earlier merge in place.
 */
#include "sdk/kit/Knobs.h"

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::Knobs;

namespace {

class KnobsOverrideTest : public SdkTest {};

TEST_F(KnobsOverrideTest, ARunsOwnFileReplacesOnlyItsKnobsAndABadOneChangesNothing) {
  const fs::path shipped = dataDir / "kits.json";
  WriteText(shipped, R"({"adsim": {"fillRate": 0.9, "latencyMs": {"min": 300, "max": 1500}}, "svc": {"initMs": 500}})");
  Knobs::Load(shipped.string());
  const fs::path over = dataDir / "run.json";
  // latencyMs names only max; replacing the whole group would lose min, which must stay 300.
  WriteText(over, R"({"adsim": {"fillRate": 0, "latencyMs": {"max": 20000}}})");
  EXPECT_TRUE(Knobs::LoadOverride(over.string()));
  // The fallback of -1 tells a real 0 from a missing knob.
  EXPECT_EQ(Knobs::Number("adsim.fillRate", -1), 0);
  EXPECT_EQ(Knobs::Number("adsim.latencyMs.min", -1), 300);
  EXPECT_EQ(Knobs::Number("adsim.latencyMs.max", -1), 20000);
  EXPECT_EQ(Knobs::Number("svc.initMs", -1), 500);

  WriteText(over, "{ not json");
  EXPECT_FALSE(Knobs::LoadOverride(over.string()));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(Knobs::Number("adsim.fillRate", -1), 0);
  {
    ScopedEnv env("GAME_KITS_CONFIG", over.c_str());
    EXPECT_EQ(Knobs::OverridePath(), over.string());
  }
}

}  // namespace
