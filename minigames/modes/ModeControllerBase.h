#pragma once
// What every mini-game's mode controller does the same way: switching its panels and the open
// world's UI, the skip and reset buttons, the count-over-target text and slider, the effects at a
// hit target, confetti with its sound, and the level's pending steps (the load routine and the
// delayed success panel) that leaving, next and restart cancel. Each controller keeps its own
// order of steps and calls these.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class ModeControllerBase : public engine::Behaviour {
  ENGINE_COMPONENT(ModeControllerBase, engine::Behaviour)
 public:
  using GO = engine::Ref<engine::GameObject>;

  // Each only if set.
  static void Show(const GO& object, bool on);
  // A copy of `prefab` at `position`, active: the last of `parked` still alive, else a new one.
  static engine::GameObject& TakeParkedOrMake(std::vector<GO>& parked, engine::GameObject& prefab,
                                              const engine::Vector3& position);
  static void ShowEach(std::initializer_list<GO> objects, bool on);
  // The open world's controls a game hides while it runs; null entries are skipped.
  static void ShowExtraUI(const std::vector<GO>& ui, bool on);
  static void ShowButtons(const engine::Ref<engine::Button>& skip, const engine::Ref<engine::Button>& reset, bool on);

  // `pattern` takes the count as {0} and the target as {1}.
  static void WriteCounter(const engine::Ref<engine::Text>& text, std::string_view pattern, int count, int target);
  static void WriteText(const engine::Ref<engine::Text>& text, const std::string& value);
  // Maximum `target`, value 0.
  // A saved level index to start from: `saved` itself, or 0 with a warning naming `game` when the
  // store holds one outside the `levelCount` levels (it is only ever saved below the count).
  int StartingLevel(int saved, int levelCount, const std::string& game) const;
  static void ResetSlider(const engine::Ref<engine::Slider>& slider, int target);
  static void SetSlider(const engine::Ref<engine::Slider>& slider, int value);

  // A copy of the effect template 1 unit above `at`, gone after `lifetime` seconds.
  static void SpawnEffect(const GO& effect, const engine::Vector3& at, const engine::Quaternion& rotation,
                          float lifetime = 2);
  // Once on the hero's background-music source (nothing without the hero or the source).
  static void PlayOnHeroMusic(const engine::AudioClipPtr& clip);

  // True once the live level has completed; the load routine clears it, so a level completes once.
  bool levelCompleted() const { return completed_; }
  // True while a load routine or a delayed success call is pending.
  bool HasPendingSteps() const;

  // The end-of-run report. Each controller names its mode ("duck"), says whether it runs and
  // which saved level or target it is at.
  virtual const char* ReportName() const { return nullptr; }
  virtual bool ReportActive() const { return false; }
  virtual int ReportLevel() const { return 0; }
  // "success", "fail", or "none" before a result panel showed.
  const char* lastPanel() const { return lastPanel_; }
  // "MiniGame: mode <name|none>, level <n>, last panel <success|fail|none>" over every controller
  // in the scene: the running mode (or the one used last), the latest result panel; empty when
  // the scene has none.
  static std::string ReportLine();

 protected:
  // Runs `load` as the level's load routine, replacing any that was pending.
  void StartLoad(engine::Routine load);
  // The delayed success step, a no-argument operation of the controller.
  void ScheduleSuccess(const char* operation, float delay);
  // Stops the load routine and the delayed success step.
  void CancelPendingSteps();
  // The start message: `message` in `text`, `popup` shown after `delay` s with its opening state,
  // closed after `duration` s and hidden 2 s later, then `closed`. Nothing without both objects;
  // a message still showing is replaced.
  void StartMessage(const GO& popup, const engine::Ref<engine::Text>& text, const std::string& message, float delay,
                    float duration, std::function<void()> closed = {});
  // Stops the start message's routine (the message itself stays as it is).
  void StopStartMessage();
  // False when the level has completed already.
  bool MarkCompleted();
  void ClearCompleted() { completed_ = false; }
  // The mode was entered or played.
  void NoteUse();
  // A success or fail panel came up.
  void NoteResultPanel(bool success);

 private:
  engine::Routine StartMessageSteps(GO popup, float delay, float duration, std::function<void()> closed);
  engine::RoutineHandle load_, message_;
  std::string successOperation_;
  bool completed_ = false;
  const char* lastPanel_ = "none";
  double usedAt_ = -1, panelAt_ = -1;
};
