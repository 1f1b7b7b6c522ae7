#pragma once
// A headless engine per test, kit log lines into a temporary directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "kits/tween/Tween.h"
#include "kits/tween/TweenSystem.h"
#include "sdk/kit/Env.h"
#include "support/MathExpect.h"
#include "support/TestEngine.h"

namespace tweentest {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "herotown-tween-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    kit::Env::Current().dataDir = dir_;
  }
  void TearDown() override {
    kit::Env::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  engine::Transform& Make(const engine::Vector3& position = {}, const char* name = "t") {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetLocalPosition(position);
    return go.transform();
  }
  // Frames of 0.05 s put quarter seconds on frame ends.
  void QuarterFrames() { t.SetFrameDelta(0.05); }

  engine::testing::TestEngine t;
  std::string dir_;
};

}  // namespace tweentest
