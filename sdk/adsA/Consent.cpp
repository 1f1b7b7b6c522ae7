/*
 * Keeps the consent status of the process and runs the form that changes it. RequestInfoUpdate
 * settles the status from the stored answer or a knob, ShowForm opens a form, and each way of
 * closing it ends in ConsentForm::Finish, which stores an answer and posts the callback. State()
 * holds the status and the current form, while the settings store carries an answer over to later
 * runs.
 */
#include "sdk/adsA/Consent.h"

#include "engine/store/Settings.h"
#include "sdk/adsim/Sim.h"
#include "sdk/kit/Clock.h"
#include "sdk/kit/Dispatch.h"
#include "sdk/kit/Env.h"
#include "sdk/kit/KitLog.h"
#include "sdk/kit/Knobs.h"

namespace kit::adsA {
namespace {

constexpr const char* kKit = "adsA";
constexpr const char* kStoreKey = "kit.consent";

struct ConsentState {
  ConsentStatus status = ConsentStatus::Unknown;
  bool updated = false;
  std::shared_ptr<ConsentForm> form;
};

ConsentState& State() {
  static auto* s = new ConsentState();
  return *s;
}

// Accepts just the two real answers, 3 and 4. Another stored number, such as 1 for Required, reads
// as Unknown, so the question is decided afresh.
ConsentStatus Kept() {
  int v = engine::Settings::GetInt(kStoreKey, 0);
  if (v == static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Obtained;
  if (v == static_cast<int>(ConsentStatus::Declined)) return ConsentStatus::Declined;
  return ConsentStatus::Unknown;
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Obtained: return "Obtained";
    case ConsentStatus::Declined: return "Declined";
  }
  return "Unknown";
}

void ConsentForm::Accept() { Finish(true); }
void ConsentForm::Decline() { Finish(false); }
void ConsentForm::Dismiss() { Finish(std::nullopt); }

// An empty value means closed without an answer: status and store stay as they were. The open_
// check makes a second answer a no-op, so the callback is posted at most once.
void ConsentForm::Finish(std::optional<bool> accepted) {
  if (!open_) return;
  open_ = false;
  if (autoTimer_) Clock::Cancel(autoTimer_);
  autoTimer_ = 0;
  ConsentState& s = State();
  if (accepted) {
    s.status = *accepted ? ConsentStatus::Obtained : ConsentStatus::Declined;
    engine::Settings::SetInt(kStoreKey, static_cast<int>(s.status));
    KitLog::Info(kKit, std::string("consent ") + ConsentStatusName(s.status));
  } else {
    KitLog::Info(kKit, "consent form dismissed without an answer");
  }
  if (s.form.get() == this) s.form.reset();
  ConsentStatus status = s.status;
  if (auto cb = onDismissed) Dispatch::Post([cb, status] { cb(status); });
}

void Consent::RequestInfoUpdate(std::function<void(std::optional<FormError>)> onDone) {
  // Connectivity is sampled at the call, not when the delay ends. An offline request leaves status
  // and updated untouched, so earlier results stand.
  bool online = adsim::Online();
  Clock::After(Knobs::Number("adsim.initMs", 200) / 1000.0, [online, onDone = std::move(onDone)] {
    ConsentState& s = State();
    std::optional<FormError> error;
    if (!online) {
      error = FormError{-1000, "Network error: the device is offline."};
    } else {
      s.updated = true;
      ConsentStatus kept = Kept();
      if (kept != ConsentStatus::Unknown)
        s.status = kept;
      else
        s.status = Knobs::Bool("adsA.consentRequired", true) ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }
    if (onDone) onDone(error);
  });
}

ConsentStatus Consent::status() { return State().status; }

// Stays true after Obtained or Declined, which lets a player open the form again and change the
// answer.
bool Consent::IsFormAvailable() { return State().updated && State().status != ConsentStatus::NotRequired; }

void Consent::ShowForm(std::function<void(ConsentStatus)> onDismissed) {
  ConsentState& s = State();
  // The new callback is dropped here; the form already up keeps its own.
  if (s.form && s.form->open()) return;
  s.form = std::make_shared<ConsentForm>();
  s.form->onDismissed = std::move(onDismissed);
  KitLog::Info(kKit, "consent form shown");
  if (Env::Current().unattended) {
    // Nobody is there to answer: the form goes at once and consent stays unanswered.
    std::weak_ptr<ConsentForm> weak = s.form;
    s.form->autoTimer_ = Clock::After(0, [weak] {
      // The locked pointer keeps the form alive through Dismiss, because Finish releases the
      // shared state's reference and then still reads onDismissed.
      if (auto f = weak.lock()) {
        // Cleared first so that Finish does not cancel the timer that is now running.
        f->autoTimer_ = 0;
        f->Dismiss();
      }
    });
  }
}

std::shared_ptr<ConsentForm> Consent::ShowingForm() {
  auto& f = State().form;
  return f && f->open() ? f : nullptr;
}

void Consent::Reset() {
  ConsentState& s = State();
  if (s.form && s.form->autoTimer_) Clock::Cancel(s.form->autoTimer_);
  s = ConsentState{};
}

}  // namespace kit::adsA
