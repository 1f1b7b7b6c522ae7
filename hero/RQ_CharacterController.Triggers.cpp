// What the hero walks into: a parked car to enter, a drivable car's door, a bike, the home, and
// the world markers whose offers the reward panels grant. The contact child (colliiondetection)
// answers the same tag table for its own trigger; both show the same buttons and panels.
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "hero/RQ_CharacterController.h"
#include "missions/levels/DummyRobots.h"
#include "vehicles/game/CarHandler.h"
#include "vehicles/game/PromptTags.h"
#include "vehicles/game/TrafficCarSpawner.h"

using namespace engine;
using Skins = RQ_HeroPlayerSkinsHandler;
using GO = Skins::GO;

namespace {

// Marks a table row that leaves RewardCount as it was; no valid reward uses a negative number in
// the table.
constexpr int kRewardUnchanged = -1;

void Show(const GO& o, bool on) {
  if (o) o->SetActive(on);
}

void PutSprite(const Skins::SpriteList& sprites, int index, const Ref<Image>& image) {
  // An index outside the list, or an empty entry, leaves the present picture in place. With three
  // sprites, 0 to 2 are accepted.
  if (!image || index < 0 || index >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(index)])
    return;
  image->sprite = sprites[static_cast<std::size_t>(index)];
}

// One row of the marker table: the first flag set on the marker decides the offer.
struct MarkerRow {
  // Pointers to members let one loop read a different flag and show a different panel for each
  // row.
  bool DummyRobots::*flag;
  GO Skins::*shown;
  int reward;
  // Called without a test for null, so a row with nothing further to do must name NoMore.
  void (*also)(Skins&, GameObject&, const DummyRobots&);
};

void NoMore(Skins&, GameObject&, const DummyRobots&) {}

// Order matters when a marker has several flags: with RobotBool and DinoBool both set, the robot
// is offered. The size must equal the number of rows, since a row left empty would hold null
// member pointers that EnterMarker follows.
const std::array<MarkerRow, 17> kMarkerRows{{
    {&DummyRobots::RobotBool, &Skins::RobotRewardPannel, 2,
     [](Skins& s, GameObject& c, const DummyRobots& m) {
       // The marker's object is kept so that later code can find the robot in the world;
       // ExitMarker clears or keeps it.
       s.EnviormentRobot = GO(c);
       s.RobotCount = m.Count;
     }},
    {&DummyRobots::BullBool, &Skins::BuffaloRewardPannel, 3,
     [](Skins& s, GameObject& c, const DummyRobots&) { s.EnviormentBull = GO(c); }},
    {&DummyRobots::GorillaBool, &Skins::GorillaRewardPannel, 4,
     [](Skins& s, GameObject& c, const DummyRobots&) { s.EnviormentGorilla = GO(c); }},
    {&DummyRobots::HelicopterBool, &Skins::HelicopterRewardPannel, 13,
     [](Skins& s, GameObject& c, const DummyRobots& m) {
       s.EnviormentHeliCopter = GO(c);
       s.HelicopterCount = m.Count;
       // Count doubles as the index of the picture, so a marker's Count must fit the sprite list
       // for its picture to change.
       PutSprite(s.HelicopterRewardSprite, m.Count, s.HelicopterRewardImage);
     }},
    {&DummyRobots::CrocodileBool, &Skins::CrocodileRewardPannel, 15,
     [](Skins& s, GameObject& c, const DummyRobots& m) {
       s.EnviormentCrocodile = GO(c);
       s.CrocodileCount = m.Count;
       PutSprite(s.CrocodileRewardSprite, m.Count, s.CrocodileRewardImage);
     }},
    {&DummyRobots::BoatBool, &Skins::BoatRewardPannel, 16,
     [](Skins& s, GameObject& c, const DummyRobots& m) {
       s.EnviormentBoat = GO(c);
       s.BoatCount = m.Count;
       PutSprite(s.BoatRewardSprite, m.Count, s.BoatRewardPImage);
     }},
    {&DummyRobots::DinoBool, &Skins::DinoRewardPannel, 17,
     [](Skins& s, GameObject& c, const DummyRobots& m) {
       s.EnviormentDino = GO(c);
       s.DinoCount = m.Count;
     }},
    {&DummyRobots::CarMissionBool, &Skins::VehicleMissionPannel, 22,
     [](Skins& s, GameObject& c, const DummyRobots&) {
       auto ui = s._UIManager ? s._UIManager : RQ_HeroUIManager::instance;
       if (!ui) return;
       // An empty list is caught first, because the pick below would otherwise index an element
       // that does not exist.
       if (s.MobileCars.empty()) Log::Warning("MobileCars array empty.");
       else ui->CPCTraficCarModel = s.MobileCars[static_cast<std::size_t>(Random::Range(0, static_cast<int>(s.MobileCars.size())))];
       ui->TraficCarPos = Ref<Transform>(c.transform());
     }},
    {&DummyRobots::CrocodileMissionBool, &Skins::CrocodileMissionPannel, 18,
     [](Skins& s, GameObject& c, const DummyRobots&) { s.EnviormentCrocodile = GO(c); }},
    {&DummyRobots::BottleModeBool, &Skins::BottleMissionPannel, 19,
     [](Skins& s, GameObject& c, const DummyRobots&) { s.EnviormentBottleShooting = GO(c); }},
    {&DummyRobots::CarParkingModeBool, &Skins::CarParkingPannel, 20, NoMore},
    {&DummyRobots::MegaRampModeBool, &Skins::MegaRampPannel, 21, NoMore},
    {&DummyRobots::HeliCopterMissionBool, &Skins::HeliCopterMissionPannel, 23, NoMore},
    {&DummyRobots::BoatMissionBool, &Skins::BoatMissionPannel, 24, NoMore},
    {&DummyRobots::DuckModeBool, &Skins::DuckMissionPannel, 25, NoMore},
    {&DummyRobots::WarZoneModeBool, &Skins::WarZoneMissionPannel, 26, NoMore},
    {&DummyRobots::TramBool, &Skins::TramEnter, kRewardUnchanged, NoMore},
}};

// Any of these blocks new prompts. StartSprint also sets attackbool, so a sprinting hero is
// offered nothing until StopSprint clears it.
bool Busy(const RQ_CharacterController& hero) {
  return hero.PunchAttackBool || hero.PickVehicleBool || hero.isStonePickedUp || hero.currentStone ||
         hero.isVehiclePickedUp || hero.attackbool;
}

// The parked car's record: on the collider's object, else on its parent.
Ref<TrafficCarSpawner> SpawnerOf(GameObject& c, bool& onParent) {
  // Tells the caller where the search ended. It is also true when the parent has no record, so it
  // means something only with a result.
  onParent = false;
  if (auto own = c.GetComponent<TrafficCarSpawner>()) return own;
  if (auto parent = c.transform().parent()) {
    onParent = true;
    return parent->GetComponent<TrafficCarSpawner>();
  }
  return {};
}

// Offers a parked car in one of two ways: a reward panel when the touched object itself carries a
// CarHandler and a record, otherwise the plain enter button. Either way the car's details go to
// the ui first, ready for the button press.
void EnterParkedCar(Skins& s, RQ_HeroUIManager& ui, GameObject& c) {
  bool onParent = false;
  auto record = SpawnerOf(c, onParent);
  // A wreck carries the tag but no car to enter: it offers nothing.
  if (!record) return;
  Show(s.GorillaRewardPannel, false);
  Show(s.HelicopterRewardPannel, false);
  Show(s.BulletRewardPannel, false);
  Show(s.RobotRewardPannel, false);
  Show(s.BuffaloRewardPannel, false);
  Show(s.SpwanRobotButton, false);
  ui.TraficCarPos = Ref<Transform>(c.transform());
  s.SelectMobileCarsBool = false;
  s.CarCounter = 0;
  // Replaces the position set just above: when the record is on the parent, the car's own
  // transform is used and not that of the collider.
  ui.TraficCarPos = Ref<Transform>(record->transform());
  ui.CPCTraficCarModel = record->NewTrafficCar;
  ui.PickedTraficCarModel = Ref<GameObject>(record->gameObject());
  Log::Info(onParent ? "Trigger (parent)" : "Trigger CarHandler");
  if (c.GetComponent<CarHandler>() && c.GetComponent<TrafficCarSpawner>()) {
    Show(s.VehicleRewardPannel, true);
    const int picture = record->CarCount;
    // PutSprite would ignore a bad index silently; the range is tested here as well so that it can
    // be logged.
    if (picture >= 0 && picture < static_cast<int>(s.VehicleRewardSprite.size()))
      PutSprite(s.VehicleRewardSprite, picture, s.VehicleRewardImage);
    else
      Log::Warning("VehicleRewardSprite index out of range.");
    // Set even when the picture was missing, as the panel is already up and its reward must match.
    s.RewardCount = 1;
    return;
  }
  Show(ui.TraficCarEnterButton, true);
  Show(ui.CPCCarEnterButton, false);
  for (const GO& o : {s.SpwanRobotButton, s.SpwanBullButton, s.GorillaButton, s.HelicopterButton, s.VehicleRewardPannel})
    Show(o, false);
}

// Hides other offers, then shows the one for the first flag set. A marker with no flag set still
// clears the panels but offers nothing.
void EnterMarker(Skins& s, GameObject& c) {
  auto marker = c.GetComponent<DummyRobots>();
  if (!marker) {
    Log::Warning("DummyRobots missing!", &c);
    return;
  }
  for (const GO& o : {s.RobotRewardPannel, s.GorillaRewardPannel, s.HelicopterRewardPannel, s.BulletRewardPannel,
                      s.VehicleRewardPannel, s.BuffaloRewardPannel, s.SpwanRobotButton})
    Show(o, false);
  for (const MarkerRow& row : kMarkerRows) {
    if (!((*marker).*row.flag)) continue;
    Show(s.*row.shown, true);
    // Written after the panel is shown and before the row's own step. The tram row skips it, so an
    // earlier RewardCount stays.
    if (row.reward != kRewardUnchanged) s.RewardCount = row.reward;
    row.also(s, c, *marker);
    return;
  }
}

void ExitMarker(Skins& s, GameObject& c) {
  // The warzone's panel stays up: its offer is left to the player.
  for (const GO& o : {s.DuckMissionPannel, s.BottleMissionPannel, s.GorillaRewardPannel, s.HelicopterRewardPannel,
                      s.BulletRewardPannel, s.RobotRewardPannel, s.SpwanRobotButton, s.VehicleRewardPannel,
                      s.BuffaloRewardPannel, s.DinoRewardPannel, s.BoatRewardPannel, s.CrocodileRewardPannel,
                      s.CrocodileMissionPannel, s.CarParkingPannel, s.MegaRampPannel, s.HeliCopterMissionPannel,
                      s.VehicleMissionPannel, s.BoatMissionPannel})
    Show(o, false);
  // The panels are already hidden by now, so an object with the tag but no marker still clears the
  // screen.
  auto marker = c.GetComponent<DummyRobots>();
  if (!marker) return;
  // The bull, gorilla and helicopter keep EnviormentRobot: clearing it lost the parked robot the
  // robot's despawn shows again. The robot's own marker keeps it while the robot is out.
  if (marker->RobotBool) {
    if (!s.SpwanRobotBool) s.EnviormentRobot = {};
    s.RobotCount = marker->Count;
  }
  if (marker->DinoBool) {
    s.EnviormentDino = {};
    s.DinoCount = marker->Count;
  }
  if (marker->GorillaBool) Show(s.GorillaButton, false);
  if (marker->HelicopterBool) s.HelicopterCount = marker->Count;
  if (marker->TramBool) Show(s.TramEnter, false);
}

}  // namespace

void RQ_CharacterController::OnTriggerEnter(Collider& other) {
  // The hero's own link comes first, and the shared instance stands in when it is empty.
  auto skinsRef = _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler : RQ_HeroPlayerSkinsHandler::Instance;
  if (!skinsRef || !skinsRef->_SuperHeroController) {
    Log::Warning("OnTriggerEnter: Hero or controller null.", this);
    return;
  }
  Skins& s = *skinsRef;
  // Asks the controller that the skins handler holds, which is why that link was checked above. It
  // comes before the tag, so a busy hero also gets no response from a home.
  if (Busy(*s._SuperHeroController)) return;
  GameObject& c = other.gameObject();
  auto ui = s._UIManager ? s._UIManager : RQ_HeroUIManager::instance;
  switch (PromptTagOf(c.tag())) {
    case PromptTag::ParkedCar:
      if (ui && !ui->EnterCarBool && !s.Flying) EnterParkedCar(s, *ui, c);
      break;
    case PromptTag::DrivableCarDoor:
      if (s.Flying || !ui) break;
      if (auto car = c.GetComponentInParent<CarHandler>(true)) {
        Show(ui->CPCCarEnterButton, true);
        Show(ui->TraficCarEnterButton, false);
        // Remembers which car the enter button refers to; without a CarHandler above the door
        // neither button changes.
        ui->LastInstantiatedTrafficCarModel = Ref<GameObject>(car->gameObject());
      }
      break;
    case PromptTag::MotorCycle:
      // Bikes are not offered in flight, nor while MotorbikeBool is set.
      if (s.Flying || s.MotorbikeBool) break;
      Show(s.MotorCycleSpwanButton, true);
      for (const GO& o : {s.HelicopterRewardPannel, s.BulletRewardPannel, s.RobotRewardPannel, s.VehicleRewardPannel,
                          s.BuffaloRewardPannel, s.SpwanRobotButton})
        Show(o, false);
      s.RewardCount = 0;
      break;
    case PromptTag::Home:
      // The contact child answers the same home: going in twice would save the home's jump as
      // the one to give back.
      if (s.EnterHomeBool) break;
      // Set before the call, so a trigger that arrives while the home is being entered already
      // finds it.
      s.EnterHomeBool = true;
      s.EnterHome();
      break;
    case PromptTag::Robot:
      if (!s.Flying && !s.MotorbikeBool) EnterMarker(s, c);
      break;
    // These tags offer nothing here; listing them shows that they are left out on purpose.
    case PromptTag::TrafficCarDoor:
    case PromptTag::None:
      break;
  }
}

// Takes back what OnTriggerEnter offered. It tests neither Busy nor Flying, so a prompt also goes
// away when the hero took off or began an attack after it appeared.
void RQ_CharacterController::OnTriggerExit(Collider& other) {
  auto skinsRef = _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler : RQ_HeroPlayerSkinsHandler::Instance;
  if (!skinsRef) return;
  Skins& s = *skinsRef;
  GameObject& c = other.gameObject();
  auto ui = s._UIManager ? s._UIManager : RQ_HeroUIManager::instance;
  switch (PromptTagOf(c.tag())) {
    case PromptTag::ParkedCar:
      // Follows the choice in EnterParkedCar: a car with a CarHandler showed the reward panel, any
      // other the enter button.
      if (c.GetComponent<CarHandler>()) Show(s.VehicleRewardPannel, false);
      else if (ui) Show(ui->TraficCarEnterButton, false);
      break;
    case PromptTag::DrivableCarDoor:
      if (ui) Show(ui->CPCCarEnterButton, false);
      break;
    case PromptTag::MotorCycle:
      Show(s.MotorCycleSpwanButton, false);
      break;
    case PromptTag::Home:
      // Leaves only a home that was entered, and clears the flag first so that the exit runs once
      // per visit.
      if (!s.EnterHomeBool) break;
      s.EnterHomeBool = false;
      s.EnterHome_Exit();
      break;
    case PromptTag::Robot:
      ExitMarker(s, c);
      break;
    case PromptTag::TrafficCarDoor:
    case PromptTag::None:
      break;
  }
}
