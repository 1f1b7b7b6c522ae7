#pragma once
// A headless engine per test, kit log lines into a temporary directory.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenSystem.h"
#include "sdk/kit/Env.h"
#include "support/MathExpect.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::Env::Current().dataDir = dir_.str(); }
  void TearDown() override { kit::Env::Reset(); }

  engine::Transform& Make(const engine::Vector3& position = {}, const char* name = "t") {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetLocalPosition(position);
    return go.transform();
  }
  // Frames of 0.05 s put quarter seconds on frame ends.
  void QuarterFrames() { t.SetFrameDelta(0.05); }

  testsupport::TempDir dir_{"herotown-tween"};
  engine::testing::TestEngine t;
};

}  // namespace tweentest
