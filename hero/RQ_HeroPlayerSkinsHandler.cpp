/*
 * Defines the handler's shared instance reference and builds its operation table by passing one
 * builder through the theme files' registration functions.
 */
#include "hero/RQ_HeroPlayerSkinsHandler.h"

engine::Ref<RQ_HeroPlayerSkinsHandler> RQ_HeroPlayerSkinsHandler::Instance;

void RQ_HeroPlayerSkinsHandler::Reflect(engine::TypeBuilder<RQ_HeroPlayerSkinsHandler>& t) {
  // After the hero UI manager (-20), which it reads at creation.
  t.ExecutionOrder(-10);
  // A theme dropped from this list loses its by-name bindings.
  ReflectSetup(t);
  ReflectPowerButtons(t);
  ReflectWeapons(t);
  ReflectMotorbike(t);
  ReflectAdvertTimer(t);
  ReflectFlyingHome(t);
  ReflectCreatures(t);
  ReflectModeFlows(t);
  ReflectRewards(t);
  ReflectSpawnMenu(t);
  ReflectPauseMusic(t);
  ReflectGorillaTram(t);
}
