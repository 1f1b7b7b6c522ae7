/*
 * Supplies the shared steps that mode controllers call in their own order: null-tolerant UI
 * helpers, reuse of parked objects, timed steps and the run report. A level has at most one load
 * routine and one remembered success call, which CancelPendingSteps drops together, while the
 * start message runs on its own handle and is stopped separately. NoteUse and NoteResultPanel
 * stamp times that ReportLine later compares across controllers.
 */
#include "minigames/modes/ModeControllerBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "minigames/modes/CountModeUi.h"

using namespace engine;

engine::GameObject& ModeControllerBase::TakeParkedOrMake(std::vector<GO>& parked, engine::GameObject& prefab,
                                                        const engine::Vector3& position) {
  engine::GameObject* copy = nullptr;
  // Parked references whose object is gone yield null and are discarded on the way, so the list
  // shrinks even when a new copy is made in the end.
  while (!copy && !parked.empty()) {
    copy = parked.back().get();
    parked.pop_back();
  }
  if (copy) copy->transform().SetPositionAndRotation(position, engine::Quaternion::identity);
  else copy = &engine::Instantiate(prefab, position, engine::Quaternion::identity);
  // A reused copy keeps whatever state it was parked with, apart from position and rotation;
  // resetting the rest is the caller's task.
  copy->SetActive(true);
  return *copy;
}

void ModeControllerBase::Show(const GO& object, bool on) {
  if (object) object->SetActive(on);
}

void ModeControllerBase::ShowEach(std::initializer_list<GO> objects, bool on) {
  for (const GO& o : objects) Show(o, on);
}

void ModeControllerBase::ShowExtraUI(const std::vector<GO>& ui, bool on) {
  for (const GO& o : ui) Show(o, on);
}

void ModeControllerBase::ShowButtons(const Ref<Button>& skip, const Ref<Button>& reset, bool on) {
  if (skip) skip->gameObject().SetActive(on);
  if (reset) reset->gameObject().SetActive(on);
}

void ModeControllerBase::WriteCounter(const Ref<Text>& text, std::string_view pattern, int count, int target) {
  if (text) text->text = Format(pattern, count, target);
}

void ModeControllerBase::WriteText(const Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void ModeControllerBase::ResetSlider(const Ref<Slider>& slider, int target) {
  if (!slider) return;
  slider->SetMaxValue(static_cast<float>(target));
  slider->SetValue(0);
}

void ModeControllerBase::SetSlider(const Ref<Slider>& slider, int value) {
  if (slider) slider->SetValue(static_cast<float>(value));
}

void ModeControllerBase::SpawnEffect(const GO& effect, const Vector3& at, const Quaternion& rotation, float lifetime) {
  if (!effect) return;
  GameObject& copy = Instantiate(*effect, at + Vector3(0, 1, 0), rotation);
  copy.SetActive(true);
  Destroy(copy, lifetime);
}

void ModeControllerBase::PlayOnHeroMusic(const AudioClipPtr& clip) {
  if (!clip) return;
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  if (skins && skins->backgroundMusic) skins->backgroundMusic->PlayOneShot(clip);
}

bool ModeControllerBase::HasPendingSteps() const {
  // The operation name stays stored after the call has fired, so IsInvoking has to confirm that it
  // is still waiting.
  return static_cast<bool>(load_) || (!successOperation_.empty() && IsInvoking(successOperation_));
}

void ModeControllerBase::StartLoad(Routine load) {
  StopRoutine(load_);
  load_ = StartRoutine(std::move(load));
}

void ModeControllerBase::ScheduleSuccess(const char* operation, float delay) {
  // Only the latest name is remembered, and that is the one CancelPendingSteps cancels.
  successOperation_ = operation;
  Invoke(operation, delay);
}

void ModeControllerBase::CancelPendingSteps() {
  StopRoutine(load_);
  load_ = {};
  if (!successOperation_.empty()) CancelInvoke(successOperation_);
}

void ModeControllerBase::StartMessage(const GO& popup, const Ref<Text>& text, const std::string& message, float delay,
                                      float duration, std::function<void()> closed) {
  if (!popup || !text) return;
  text->text = message;
  // A replaced message never reaches its closed callback, because its routine is stopped before
  // the end.
  StopRoutine(message_);
  message_ = StartRoutine(StartMessageSteps(popup, delay, duration, std::move(closed)));
}

void ModeControllerBase::StopStartMessage() { StopRoutine(message_); }

// The popup and callback are taken by value because the routine outlives the call that started it.
// With delay 1 and duration 3 the popup opens at 1 s, begins closing at 4 s, and is hidden at 6 s,
// when closed runs.
Routine ModeControllerBase::StartMessageSteps(GO popup, float delay, float duration, std::function<void()> closed) {
  constexpr float kCloseTime = 2;
  Show(popup, false);
  co_await WaitForSeconds{delay};
  Show(popup, true);
  count_mode::PopupState(popup, "PopUpOpen");
  co_await WaitForSeconds{duration};
  count_mode::PopupState(popup, "PopUpClose");
  co_await WaitForSeconds{kCloseTime};
  Show(popup, false);
  if (closed) closed();
}

// Only the first call per level returns true, so a caller can use the result to run its completion
// steps once.
bool ModeControllerBase::MarkCompleted() {
  if (completed_) return false;
  completed_ = true;
  return true;
}

void ModeControllerBase::NoteUse() { usedAt_ = Time::unscaledTimeAsDouble(); }

void ModeControllerBase::NoteResultPanel(bool success) {
  lastPanel_ = success ? "success" : "fail";
  // Both stamps are set, so showing a result also counts as using the mode.
  panelAt_ = usedAt_ = Time::unscaledTimeAsDouble();
}

std::string ModeControllerBase::ReportLine() {
  const ModeControllerBase *mode = nullptr, *used = nullptr, *panel = nullptr;
  bool any = false;
  for (const auto& c : FindObjectsOfType<ModeControllerBase>(true)) {
    // Controllers that give no report name are left out entirely.
    if (!c->ReportName()) continue;
    any = true;
    if (!mode && c->ReportActive()) mode = c.get();
    // A negative stamp means never used, and on equal stamps the first one found stays.
    if (c->usedAt_ >= 0 && (!used || c->usedAt_ > used->usedAt_)) used = c.get();
    if (c->panelAt_ >= 0 && (!panel || c->panelAt_ > panel->panelAt_)) panel = c.get();
  }
  if (!any) return {};
  // The name comes only from a running mode, but the level falls back to the last used one: with
  // nothing running the line can read "mode none, level 4, last panel success".
  const ModeControllerBase* level = mode ? mode : used;
  return std::string("MiniGame: mode ") + (mode ? mode->ReportName() : "none") + ", level " +
         std::to_string(level ? level->ReportLevel() : 0) + ", last panel " + (panel ? panel->lastPanel_ : "none");
}

int ModeControllerBase::StartingLevel(int saved, int levelCount, const std::string& game) const {
  // With no levels there is no range to check, so saved comes back unchanged. Of 5 levels, 4 is
  // kept, while 5 and -1 both become 0.
  if (levelCount <= 0 || (saved >= 0 && saved < levelCount)) return saved;
  engine::Log::Warning("Saved " + game + " level " + std::to_string(saved) + " is out of range; starting at level 0.", this);
  return 0;
}
