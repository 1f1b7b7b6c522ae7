/*
 * Drives the asynchronous start of the services through success, failure and a bad environment
 * name, moving the clock by hand. Core keeps its state between calls, so the cases reset it first,
 * and a repeated call joins the start already made.
 */
#include "sdk/svc/Core.h"

#include "sdk/SdkTest.h"

using namespace sdktest;
using kit::svc::Core;
using kit::svc::InitializationOptions;

namespace {

class ServicesTest : public SdkTest {};

TEST_F(ServicesTest, InitializationCompletesOrFailsOnTheMainThreadAfterItsDelay) {
  struct Case {
    const char* environment;
    bool failKnob;
    double doneAfter;
    const char* error;
  };
  const Case cases[] = {
      {"production", false, 0.5, ""},
      {"production", true, 0.5, "Services initialization failed"},
      {"", false, 0.0, "Environment name must not be empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Core::Reset();
    kit::Knobs::Set("svc.fail", c.failKnob);
    auto task = Core::InitializeAsync(InitializationOptions().SetEnvironmentName(c.environment));
    int continued = 0;
    task.ContinueWithOnMainThread([&](const kit::svc::Task& t) {
      ++continued;
      EXPECT_TRUE(t.isDone());
    });
    EXPECT_FALSE(task.isDone());  // never inside the call
    if (c.doneAfter > 0) {
      // Stops 1 ms before the deadline; the next step reaches it, which pins the delay from both
      // sides.
      Advance(c.doneAfter - 0.001);
      EXPECT_FALSE(task.isDone());
    }
    Advance(0.001);
    EXPECT_TRUE(task.isDone());
    EXPECT_EQ(task.failed(), *c.error != '\0');
    EXPECT_EQ(task.error(), c.error);
    // Completion only queues the main-thread continuation, so it may need one more drain; the
    // count also shows that it ran just once.
    kit::Dispatch::Drain();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Core::IsInitialized(), !task.failed());
  }
}

TEST_F(ServicesTest, ASecondCallWhileRunningOrAfterSuccessReturnsTheSameInitialisation) {
  auto options = InitializationOptions().SetEnvironmentName("production");
  auto first = Core::InitializeAsync(options);
  Advance(0.3);
  // Made at 0.3 s and done at 0.5 s: with a delay of its own, the second call would finish at 0.8
  // s.
  auto second = Core::InitializeAsync(options);
  Advance(0.2);
  EXPECT_TRUE(first.isDone());
  EXPECT_TRUE(second.isDone());
  EXPECT_EQ(log.Count("[kit:svc] initialized (environment 'production')"), 1);
  EXPECT_TRUE(Core::InitializeAsync(options).isDone());
}

}  // namespace
