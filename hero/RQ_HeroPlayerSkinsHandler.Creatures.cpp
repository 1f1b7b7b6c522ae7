// The robot, dino, bull and gorilla: summons, their camera and particle steps, and the despawns.
#include "hero/RQ_HeroPlayerSkinsHandler.h"

using Self = RQ_HeroPlayerSkinsHandler;

void Self::ReflectCreatures(Builder& t) {
  t.Op("SpawnRobot", &Self::SpawnRobot);
  t.Op("SpawnDino", &Self::SpawnDino);
  t.Op("SpawnBull", &Self::SpawnBull);
  t.Op("SpawnGorilla", &Self::SpawnGorilla);
  t.Op("SpawnRobotCamera", &Self::SpawnRobotCamera);
  t.Op("SpawnDinoCamera", &Self::SpawnDinoCamera);
  t.Op("SpawnGorillaCamera", &Self::SpawnGorillaCamera);
  t.Op("EnableRobotParticle", &Self::EnableRobotParticle);
  t.Op("EnableDinoParticle", &Self::EnableDinoParticle);
  t.Op("EnableGorillaParticle", &Self::EnableGorillaParticle);
  t.Op("EnableBuffaloParticle", &Self::EnableBuffaloParticle);
  t.Op("DisableSpwanRobot", &Self::DisableSpwanRobot);
  t.Op("DisableSpwanDino", &Self::DisableSpwanDino);
  t.Op("DisableSpwanBull", &Self::DisableSpwanBull);
  t.Op("DisableSpwanGorilla", &Self::DisableSpwanGorilla);
  t.Op("DisableRobotParticle", &Self::DisableRobotParticle);
  t.Op("DisableDinoParticle", &Self::DisableDinoParticle);
  t.Op("DisableBuffaloParticle", &Self::DisableBuffaloParticle);
  t.Op("DisableGorillaParticle", &Self::DisableGorillaParticle);
  t.Op("ResetGorillaCamera", &Self::ResetGorillaCamera);
}

// Filled in with their own issue; until then these do nothing.
void Self::SpawnRobot() {}
void Self::SpawnDino() {}
void Self::SpawnBull() {}
void Self::SpawnGorilla() {}
void Self::SpawnRobotCamera() {}
void Self::SpawnDinoCamera() {}
void Self::SpawnGorillaCamera() {}
void Self::EnableRobotParticle() {}
void Self::EnableDinoParticle() {}
void Self::EnableGorillaParticle() {}
void Self::EnableBuffaloParticle() {}
void Self::DisableSpwanRobot() {}
void Self::DisableSpwanDino() {}
void Self::DisableSpwanBull() {}
void Self::DisableSpwanGorilla() {}
void Self::DisableRobotParticle() {}
void Self::DisableDinoParticle() {}
void Self::DisableBuffaloParticle() {}
void Self::DisableGorillaParticle() {}
void Self::ResetGorillaCamera() {}
