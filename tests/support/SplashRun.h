#pragma once
// Runs played from the splash with the kits attached, as the executable plays them: the options,
// and a fixture holding the run (nothing stepped after the splash loads).
#include <memory>

#include <gtest/gtest.h>

#include "support/ShippedRun.h"

namespace testsupport {

inline ShippedRunOptions FromTheSplash() {
  ShippedRunOptions o;
  o.scene = 0;
  o.attachKits = true;
  o.framesAfterLoad = 0;
  return o;
}

class SplashRun : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<ShippedRun>(FromTheSplash());
    t_ = &run_->t();
  }
  void TearDown() override { run_.reset(); }

  std::unique_ptr<ShippedRun> run_;
  engine::testing::TestEngine* t_ = nullptr;
};

}  // namespace testsupport
