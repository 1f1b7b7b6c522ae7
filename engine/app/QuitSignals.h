#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT ask the run to quit as a closed window does (quit hooks,
// settings flushed, exit 0); a second one ends the process at once.
namespace engine {

class QuitSignals {
 public:
  // Installs the handlers for the life of the run; the previous ones come back after it.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The first signal received, 0 while none came.
  static int received();
  // "SIGTERM" and the like.
  static const char* Name(int signal);
};

}  // namespace engine
