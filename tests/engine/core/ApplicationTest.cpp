/*
 * Checks when the settings store is saved: a behaviour writes a setting in its focus hook and
 * notes the save count it sees there, and the test compares that with the store's count after each
 * raised event.
 */
#include <gtest/gtest.h>

#include "engine/store/Settings.h"
#include "engine/store/SettingsStore.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class FocusWriter : public Behaviour {
  ENGINE_COMPONENT(FocusWriter, Behaviour)
 public:
  int savesSeenInHook = -1;
  void OnApplicationFocus(bool focus) override {
    Settings::SetInt("LastFocus", focus ? 1 : 0);
    savesSeenInHook = Settings::Current().saveCount();
  }
};

TEST(Application, FocusLossAndQuitFlushTheSettingsAfterTheGameHooks) {
  TestEngine t;
  auto& w = GameObject::Create("w").AddComponent<FocusWriter>();
  t.Step();
  SettingsStore& store = t.engine().settings();
  const int before = store.saveCount();

  Application::RaiseFocus(true);
  EXPECT_EQ(store.saveCount(), before);

  Application::RaiseFocus(false);
  EXPECT_EQ(w.savesSeenInHook, before);  // the hook's write comes first, then the flush
  EXPECT_EQ(store.saveCount(), before + 1);
  // A focus value of 0 shows that the write made inside the hook reached this same store.
  EXPECT_EQ(store.GetInt("LastFocus", -1), 0);

  // Quitting saves on its own, with no focus event before it.
  Application::Quit();
  EXPECT_EQ(store.saveCount(), before + 2);
  Application::Quit();  // a second quit changes nothing
  EXPECT_EQ(store.saveCount(), before + 2);
}

}  // namespace
