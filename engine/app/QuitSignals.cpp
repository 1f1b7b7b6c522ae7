/*
 * Catches four signals and keeps the first in a flag that the run loop polls through received(),
 * so the quit itself happens outside the handler. The constructor clears the flag and saves the
 * old actions for the destructor to restore; both are global, so instances must not overlap.
 */
#include "engine/app/QuitSignals.h"

#include <signal.h>

#include <iterator>

namespace engine {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];
volatile sig_atomic_t g_received = 0;

void OnSignal(int sig) {
  if (g_received == 0) {
    g_received = sig;
    return;
  }
  // Asked twice: whatever the run is doing, it stops now, as the default action would.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  // The signal is blocked while its own handler runs, so the default action strikes as the handler
  // returns.
  raise(sig);
}

}  // namespace

QuitSignals::QuitSignals() {
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

int QuitSignals::received() { return g_received; }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    case SIGQUIT: return "SIGQUIT";
  }
  return "a signal";
}

}  // namespace engine
