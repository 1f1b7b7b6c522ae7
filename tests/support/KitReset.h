/*
 * Puts the kits' static state back to its starting point in one call, so that one test's settings
 * and events don't leak into the next.
 */
#pragma once
// The kits keep process-wide state; every test that touches them starts from this.
#include "sdk/adsA/Ads.h"
#include "sdk/adsA/Consent.h"
#include "sdk/adsB/Sdk.h"
#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"
#include "sdk/adsim/Sim.h"
#include "sdk/anaA/Analytics.h"
#include "sdk/anaB/Analytics.h"
#include "sdk/attr/Attribution.h"
#include "sdk/crash/Crash.h"
#include "sdk/kit/Config.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Knobs.h"
#include "sdk/svc/Core.h"

namespace testsupport {

// Nothing calls this by itself: a test has to run it before it sets up its kits.
inline void ResetKits() {
  kit::Dispatch::Reset();
  kit::Knobs::Reset();
  kit::Config::Reset();
  kit::adsim::ResetSim();
  kit::adsim::ResetCards();
  kit::adsim::ResetBanners();
  kit::adsA::Sdk::Reset();
  kit::adsA::Consent::Reset();
  kit::adsB::Sdk::Reset();
  kit::anaA::Analytics::Reset();
  kit::anaB::Analytics::Reset();
  kit::attr::Attribution::Reset();
  kit::svc::Core::Reset();
  // For the crash kit only this flag is put back.
  kit::crash::Crash::SetReportUncaughtExceptionsAsFatal(false);
}

}  // namespace testsupport
