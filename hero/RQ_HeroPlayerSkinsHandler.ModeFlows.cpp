// Reward grants, mode and ride entries and exits, the spawn menu, pause and music, the gorilla's
// attack and the tram live in their own theme files.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectModeFlows(Builder& t) {
  t.Op("EnterTankMode", &Self::EnterTankMode);
  t.Op("ResetCarPosition", &Self::ResetCarPosition);
}

