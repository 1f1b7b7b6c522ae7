#pragma once
// Network A's consent form: asks the player once whether adverts may be personalised. The answer
// is kept in the settings store under "kit.consent"; the form is a modal on the overlay with
// Accept and Decline.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kit::adsA {

enum class ConsentStatus { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3, Declined = 4 };
const char* ConsentStatusName(ConsentStatus status);

struct FormError {
  int code = 0;
  std::string message;
};

// The form on screen, for the overlay and for tests.
class ConsentForm {
 public:
  bool open() const { return open_; }
  void Accept();
  void Decline();
  // Dismissed without an answer (an unattended run).
  void Dismiss();

 private:
  friend class Consent;
  void Finish(std::optional<bool> accepted);
  bool open_ = true;
  int autoTimer_ = 0;
  std::function<void(ConsentStatus)> onDismissed;
};

class Consent {
 public:
  // Learns whether the form is needed: a kept answer stands; otherwise adsA.consentRequired
  // (true) makes it Required. Completes on a later frame; offline it fails.
  static void RequestInfoUpdate(std::function<void(std::optional<FormError>)> onDone);
  static ConsentStatus status();
  static bool IsFormAvailable();
  // Puts the form up; onDismissed gets the status once the player answered (or it was
  // dismissed). A second call while it is up changes nothing.
  static void ShowForm(std::function<void(ConsentStatus)> onDismissed);
  static std::shared_ptr<ConsentForm> ShowingForm();
  // Forgets the status in memory (tests); the kept answer stays in the store.
  static void Reset();
};

}  // namespace kit::adsA
