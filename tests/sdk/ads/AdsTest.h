#pragma once
// Ad network tests: the kit fixture plus a record of what the card did to the "engine".
#include <string>
#include <vector>

#include "engine/store/Settings.h"
#include "sdk/SdkTest.h"
#include "sdk/kit/KitLog.h"
#include "sdk/adsA/Ads.h"
#include "sdk/adsA/Consent.h"
#include "sdk/adsB/Sdk.h"
#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"
#include "sdk/adsim/Sim.h"

namespace adstest {

class AdsTest : public sdktest::SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();  // resets every kit, the advert ones too
    kit::Env& env = kit::Env::Current();
    env.setSuspended = [this](bool on) {
      suspended = on;
      trace.push_back(on ? "suspend" : "resume");
    };
    env.isSuspended = [this] { return suspended; };
    env.audioPaused = [this] { return audioPaused; };
    env.setAudioPaused = [this](bool on) { audioPaused = on; };
    env.raiseFocus = [this](bool focused) { trace.push_back(focused ? "focus:true" : "focus:false"); };
    env.reachability = [this] { return online ? kit::ViaLocalNetwork : kit::NotReachable; };
  }
  void TearDown() override {
    kit::adsim::ResetCards();
    kit::adsim::ResetBanners();
    kit::adsA::Sdk::Reset();
    kit::adsB::Sdk::Reset();
    SdkTest::TearDown();
  }
  // One frame's drain after `seconds` of kit time.
  void Frame(double seconds = 0.02) { Advance(seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Mark(const std::string& what) { trace.push_back(what); }
  int CountOf(const std::string& what) const {
    int n = 0;
    for (auto& t : trace) n += t == what;
    return n;
  }
  // Index of the first entry, -1 when absent.
  int IndexOf(const std::string& what) const {
    for (std::size_t i = 0; i < trace.size(); ++i)
      if (trace[i] == what) return static_cast<int>(i);
    return -1;
  }

  std::vector<std::string> trace;
  bool suspended = false, audioPaused = false, online = true;
};

}  // namespace adstest
