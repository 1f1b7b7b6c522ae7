#include "app/GameRun.h"

#include "app/BikeReport.h"
#include "app/MissionsReport.h"
#include "app/PowersReport.h"
#include "app/SkidMarkReport.h"
#include "app/UiHandlerReport.h"
#include "app/VehicleWeaponsReport.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvSoftFlying.h"
#include "abilities/grapple/qvGrapplingHook.h"
#include "abilities/grapple/qvGrapplingRope.h"
#include "abilities/lockon/qvTarget.h"
#include "abilities/lockon/qvTargetManager.h"
#include "abilities/swimming/qvSwimming.h"
#include "abilities/walls/qvWallRun.h"
#include "engine/physics/Rigidbody.h"
#include "kits/character/HealthController.h"
#include "content/Game.h"
#include "engine/app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/text/Text.h"
#include "hero/RQ_CharacterController.h"
#include "hero/RQ_HeroUIManager.h"
#include "kits/character/ItemCollection.h"
#include "kits/character/Ragdoll.h"
#include "kits/traffic/Traffic.h"
#include "missions/spawner/vSpawnerSettings.h"
#include "missions/world/PedestrianManager.h"
#include "missions/warzone/LandingBoat.h"
#include "missions/warzone/LandingHelicopter.h"
#include "missions/warzone/LandingShip.h"
#include "missions/warzone/SoldierBehavior.h"
#include "missions/warzone/WarzoneHandler.h"
#include "minigames/modes/ModeControllerBase.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "shell/SavedKeys.h"
#include "vehicles/game/VehicleMovement.h"
#include "kits/vin/VirtualInput.h"
#include "sdk/kit/EngineBridge.h"
#include "shell/GameStatics.h"

namespace app {

namespace {

const char* ModeName(com::tarvel::games::SwimModeAnimatorState mode) {
  static const char* const names[] = {"None", "AboveWater", "UnderWater", "DivingAboveWater", "DivingJump"};
  return names[static_cast<int>(mode)];
}

const char* StateName(com::tarvel::games::SwimStateAnimatorState state) {
  static const char* const names[] = {"None", "Swim", "SwimUp", "SwimDown", "SwimDash", "StandUp", "Drown"};
  return names[static_cast<int>(state)];
}

// What became of the traffic (live vehicles, removals by the game), for scripted runs to grep.
void ReportTraffic() {
  auto traffic = engine::FindObjectOfType<kit::traffic::System>();
  if (!traffic) return;
  char line[96];
  std::snprintf(line, sizeof line, "Traffic: %d vehicles, %d removed", traffic->vehicleCount(), traffic->removed());
  engine::Log::Info(line);
}

// How the hero ended in the air and on walls: flying state, wall run, roll, health and the
// body's drag (a flight must give the drag back).
void ReportAir(engine::GameObject& hero) {
  using namespace com::tarvel::games;
  static const char* const flying[] = {"None", "JumpToFlyng", "Flying", "ReadyToBoost", "AirBrake", "Landing", "Falling"};
  auto fly = hero.GetComponent<qvSoftFlying>();
  auto wall = hero.GetComponent<qvWallRun>();
  auto roll = hero.GetComponent<qvLandingRoll>();
  auto health = hero.GetComponent<kit::chr::HealthController>();
  auto body = hero.GetComponent<engine::Rigidbody>();
  const std::string line = std::string("Air: flying ") + (fly ? flying[static_cast<int>(fly->FlyingState())] : "None") +
                           ", wall run " + WallRunStateName(wall ? wall->WallRunState() : WallRunStateType::None) + ", rolling " +
                           (roll && roll->isOnAction ? "yes" : "no") + ", health " +
                           (health ? engine::ToString(health->currentHealth()) + "/" + std::to_string(health->maxHealth)
                                   : std::string("-")) +
                           ", drag " + (body ? engine::ToString(body->drag()) : std::string("-"));
  engine::Log::Info(line);
}

// Where the hero ended, to the millimetre, and how he was swimming: scripted runs compare these
// between seeds and builds.
void ReportHero() {
  if (!RQ_CharacterController::instance) return;
  const engine::Vector3 p = RQ_CharacterController::instance->transform().position();
  char line[160];
  std::snprintf(line, sizeof line, "Hero at (%.3f, %.3f, %.3f)", p.x, p.y, p.z);
  engine::Log::Info(line);
  if (auto swim = RQ_CharacterController::instance->GetComponent<com::tarvel::games::qvSwimming>()) {
    std::snprintf(line, sizeof line, "Swim: mode %s, state %s, oxygen %.1f/%s, in water %s", ModeName(swim->SwimMode()),
                  StateName(swim->SwimState()), swim->oxygen.current, engine::ToString(swim->oxygen.origin).c_str(),
                  swim->IsInWater() ? "yes" : "no");
    engine::Log::Info(line);
  }
  ReportAir(RQ_CharacterController::instance->gameObject());
}

// Whether the warzone runs, its saved level, and what is left on the field.
void ReportWarzone() {
  auto handler = WarzoneHandler::instance;
  if (!handler) return;
  const int soldiers = static_cast<int>(engine::FindObjectsOfType<SoldierBehavior>().size());
  const int craft = static_cast<int>(engine::FindObjectsOfType<LandingBoat>().size() +
                                     engine::FindObjectsOfType<LandingHelicopter>().size() +
                                     engine::FindObjectsOfType<LandingShip>().size() +
                                     engine::FindObjectsOfType<VehicleMovement>().size()) +
                    static_cast<int>(std::count_if(handler->activeTanks.begin(), handler->activeTanks.end(),
                                                   [](const auto& t) { return static_cast<bool>(t); }));
  auto skins = RQ_HeroPlayerSkinsHandler::Instance;
  engine::Log::Info(std::string("Warzone: active ") + (skins && skins->WarZoneBool ? "yes" : "no") + ", level " +
                    std::to_string(SavedKeys::CurrentWarzoneLevel.Get()) + ", soldiers " + std::to_string(soldiers) +
                    ", craft " + std::to_string(craft));
}

// Which mini-game runs, its saved level or target, and the last result panel shown.
void ReportMiniGame() {
  const std::string line = ModeControllerBase::ReportLine();
  if (!line.empty()) engine::Log::Info(line);
}

const char* HookStateName(com::tarvel::games::GrapplingHookStateType state) {
  static const char* const names[] = {"None", "Throw", "GrapplingMove"};
  return names[static_cast<int>(state)];
}

const char* RopeStateName(com::tarvel::games::GrapplingRopeStateType state) {
  static const char* const names[] = {"None", "Aiming", "Throw", "GrapplingMove"};
  return names[static_cast<int>(state)];
}

// The lock-on's half of the grapple and lock-on line: the current target and whether it is locked.
std::string LockOnPart() {
  auto manager = com::tarvel::games::qvTargetManager::Instance();
  const com::tarvel::games::qvTarget* target = manager ? manager->CurrentTarget().get() : nullptr;
  const engine::Transform* body = target && target->trRoot ? target->trRoot.get() : nullptr;
  const std::string name = body ? body->gameObject().name() : "none";
  return "lock-on " + name + ", locked " + (target && target->isLocked ? "yes" : "no");
}

// The grappling's half: the hook's and the rope's states and the hooks left.
std::string GrapplePart() {
  using namespace com::tarvel::games;
  auto hook = RQ_CharacterController::instance->GetComponent<qvGrapplingHook>();
  auto rope = RQ_CharacterController::instance->GetComponent<qvGrapplingRope>();
  char part[128];
  std::snprintf(part, sizeof part, "hook %s, hooks %d/%d, rope %s", hook ? HookStateName(hook->GrapplingHookState()) : "None",
                hook ? hook->hookAmount : 0, hook ? hook->hookMaxAmount : 0,
                rope ? RopeStateName(rope->GrapplingRopeState()) : "None");
  return part;
}

void ReportGrappleAndLockOn() {
  if (!RQ_CharacterController::instance) return;
  engine::Log::Info("Grapple: " + GrapplePart() + "; " + LockOnPart());
}

// The car the hero is in or last left, while it stands: a scripted exit compares the hero's place
// with it.
void ReportHeroCar() {
  auto ui = RQ_HeroUIManager::instance;
  if (!ui || !ui->CurrentCpcCar) return;
  const engine::Transform& car = ui->CurrentCpcCar->transform();
  const engine::Vector3 p = car.position(), r = car.right();
  char line[160];
  std::snprintf(line, sizeof line, "Hero car at (%.3f, %.3f, %.3f), right (%.3f, %.3f, %.3f)", p.x, p.y, p.z, r.x, r.y,
                r.z);
  engine::Log::Info(line);
}

// The town's population: pedestrians walking of the pool, the waves spawner's progress, pickups.
void ReportPopulation() {
  int walking = 0, pool = 0, down = 0;
  if (auto m = PedestrianManager::instance) {
    pool = static_cast<int>(m->pooledPedestrians.size());
    for (const auto& p : m->pooledPedestrians) {
      if (!p || !p->activeSelf()) continue;
      ++walking;
      auto ragdoll = p->GetComponent<kit::chr::Ragdoll>();
      auto health = p->GetComponent<kit::chr::HealthController>();
      if ((ragdoll && ragdoll->isActive) || (health && health->isDead())) ++down;
    }
  }
  int wave = 0, waves = 0, alive = 0;
  for (const auto& s : engine::FindObjectsOfType<Corvalix::vSpawnerSettings>(true))
    if (s->TypeSpawn == Corvalix::vSpawnerType::WavesSpawner) {
      wave = s->ControlWave;
      waves = s->WavesSpawnerAmount;
      alive = s->spawned;
    }
  char line[200];
  std::snprintf(line, sizeof line, "Population: pedestrians %d/%d out, %d knocked down, wave %d/%d, wave enemies %d, items taken %d",
                walking, pool, down, wave, waves, alive, kit::chr::ItemCollection::itemsTaken);
  engine::Log::Info(line);
}

}  // namespace

int Run(const GameOptions& game) {
  engine::Engine::SetGameStartHook(&game::ResetStatics);
  bool badStart = false;
  engine::GameHooks hooks;
  hooks.registerContent = [&game](engine::Engine& e, const engine::RunOptions&) {
    kit::BridgeOptions bridge;
    bridge.dataDir = e.dataDir();
    bridge.servicesConfig = game.servicesConfig;
    // Without a window (asked for, or no display) frames step a virtual clock and nobody is
    // there to close an advert. A script played in a window replays its headless run (the
    // engine steps the same clock), so it gets the same adverts that close themselves.
    const bool window = engine::RenderModule::Get().device().mode() == engine::gfx::Mode::Window;
    const bool replay = !game.run.inputFile.empty();
    bridge.unattended = !window || replay;
    bridge.virtualTime = !window || replay;
    kit::AttachToEngine(e, bridge);
    kit::vin::KeyMap::Install(kit::vin::KeyMap::ShippedPath());
    content::RegisterGame(e, game.content);
  };
  // The start place is known only once its scene is built: a name it does not know ends the
  // run as a bad flag would have.
  hooks.afterFrame = [&badStart, &game](engine::Engine&) {
    if (badStart || content::UnknownStartPlace().empty()) return;
    badStart = true;
    std::fprintf(stderr, "%s: --start-at: no place or object named '%s'\n%s", kProgram,
                 content::UnknownStartPlace().c_str(), game.run.usage.c_str());
    engine::Application::Quit();
  };
  hooks.afterRun = [&badStart](engine::Engine&) {
    if (badStart) return;
    ReportPopulation();
    ReportTraffic();
    ReportHeroCar();
    app::ReportVehicleWeapons();
    ReportWarzone();
    ReportMiniGame();
    ReportHero();
    ReportBike();
    ReportSkidMarks();
    ReportGrappleAndLockOn();
    ReportUiHandler();
    ReportMissions();
    ReportStonesAndTornado();
  };
  const int code = engine::RunGame(game.run, hooks);
  return badStart ? 2 : code;
}

}  // namespace app
