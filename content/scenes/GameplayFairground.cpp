/*
 * Fits out the fairground's ride groups, which the town has already placed, so that they can be
 * ridden. A single manager holds the list of rides, and one set of enter, exit and view buttons is
 * shared by the rides set up here. For each group the loop finds its trigger and exit, puts the
 * ride component on the trigger, then hands it props, a seated figure and two cameras, all
 * switched off at first. The tram takes a shorter path, because its ride component is looked up
 * and not added. The rides menu then gets a column of buttons that call the manager directly.
 */
#include "content/scenes/GameplayFairground.h"

#include <iterator>
#include <string>

#include "content/TagsAndLayers.h"
#include "content/prefabs/PrimitivePart.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/ui/HeroManagersHud.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/RideControls.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"
#include "kits/waypoints/Mover.h"
#include "minigames/rides/CircularMovement.h"
#include "minigames/rides/FerrisWheelRideTrigger.h"
#include "minigames/rides/JhulaRide.h"
#include "minigames/rides/JhulaRideManager.h"

namespace content {

using namespace engine;
using namespace content::ui;
using GO = Ref<GameObject>;

namespace {

const Style kRideItem{{0.2f, 0.45f, 0.85f, 1}, {1, 1, 1, 1}, 26};

// Each call creates a new material, so parts share one only where the caller keeps the result, as
// the rider's torso and arms do.
std::shared_ptr<Material> Paint(const Color& c) { return Material::Create(ShaderKind::Lit, c); }

// Where the rider sits on each ride, from the ride group's origin, and its paint; the tram has
// its own figure on the train.
struct RideLayout {
  JhulaType type;
  // An offset along the world's axes, since the group's rotation is not applied to it. It stays
  // zero for the tram, which never reads it, and for the water slide, whose rider is moved into
  // the boat.
  Vector3 seat;
  Color paint;
  // Only the text on the button; the manager's method comes from the list of names in MenuEntries.
  const char* menuLabel;
};
// Rows are matched by index, not by type: row i describes the group at places::kRides[i], and
// MenuEntries pairs it with its own name i. Adding, removing or reordering a ride means changing
// all three lists together, and kRides must not be longer than this table.
const RideLayout kLayouts[] = {
    {JhulaType::RollerCooster, {42, 13.8f, 0}, {0.9f, 0.2f, 0.2f, 1}, "ROLLER COASTER"},
    {JhulaType::Tram, {}, {0.2f, 0.5f, 0.9f, 1}, "TRAM"},
    {JhulaType::FerrisWheel, {22, 24.3f, 0}, {0.95f, 0.8f, 0.2f, 1}, "FERRIS WHEEL"},
    {JhulaType::CircularJhula, {0, 2.9f, 5}, {0.9f, 0.4f, 0.7f, 1}, "CAROUSEL"},
    {JhulaType::Octopus, {0, 3.2f, 8.6f}, {0.5f, 0.3f, 0.8f, 1}, "OCTOPUS"},
    {JhulaType::FreeFall, {-3.4f, 8.2f, 0}, {0.2f, 0.8f, 0.5f, 1}, "FREE FALL"},
    {JhulaType::SkyDrop, {-3.9f, 31.2f, 0}, {0.9f, 0.5f, 0.1f, 1}, "SKY DROP"},
    {JhulaType::Scambler, {0, 2.2f, 6.9f}, {0.2f, 0.7f, 0.9f, 1}, "SCRAMBLER"},
    {JhulaType::CupJhula, {0, 1.8f, 5}, {0.95f, 0.55f, 0.6f, 1}, "TEA CUPS"},
    {JhulaType::WaterSlide, {}, {0.1f, 0.6f, 0.9f, 1}, "WATER SLIDE"},
    {JhulaType::ChairCable, {8.75f, 10.5f, -1.2f}, {0.6f, 0.8f, 0.2f, 1}, "CHAIR LIFT"},
};

// A ride camera placed looking at `lookAt`, off until the ride switches to it.
GameObject& PlacedLens(const char* name, const Vector3& at, const Vector3& lookAt) {
  GameObject& go = RideLens(name, nullptr);
  // The position goes first because LookAt works out the rotation from where the camera stands.
  go.transform().SetPosition(at);
  go.transform().LookAt(lookAt);
  go.SetActive(false);
  return go;
}

// The hero's look, sitting: torso, head, arms forward.
GameObject& Rider(const char* name, Transform& parent, const Vector3& at) {
  GameObject& rider = ChildNode(name, parent, at);
  Transform& t = rider.transform();
  const auto suit = Paint({0.85f, 0.15f, 0.15f, 1});
  PrimitivePart(PrimitiveType::Cube, "Torso", t, {0, 0.35f, 0}, {0.45f, 0.6f, 0.3f}, suit);
  PrimitivePart(PrimitiveType::Sphere, "Head", t, {0, 0.82f, 0}, Vector3::one * 0.32f, Paint({0.95f, 0.8f, 0.65f, 1}));
  for (float side : {-1.0f, 1.0f})
    PrimitivePart(PrimitiveType::Cube, "Arm", t, {0.27f * side, 0.5f, 0.25f}, {0.12f, 0.12f, 0.5f}, suit, {-30, 0, 0});
  PrimitivePart(PrimitiveType::Cube, "Legs", t, {0, 0.05f, 0.25f}, {0.4f, 0.18f, 0.5f}, Paint({0.15f, 0.25f, 0.7f, 1}));
  for (auto& c : rider.GetComponentsInChildren<Collider>(true)) DestroyImmediate(c.get());
  rider.SetActive(false);
  return rider;
}

// The props shown while the hero stands at a ride: its sign and balloons drifting over the queue.
std::vector<GO> Props(Transform& ride, const Transform& exit, const RideLayout& layout) {
  std::vector<GO> props;
  // The exit's own right-hand direction, so the sign and balloons line up beside the gate
  // whichever way it faces.
  const Vector3 side = exit.rotation() * Vector3::right;
  GameObject& sign = ChildNode("Ride Sign", ride, {});
  sign.transform().SetPositionAndRotation(exit.position() + side * 2.5f, exit.rotation());
  PrimitivePart(PrimitiveType::Cylinder, "Pole", sign.transform(), {0, 1.2f, 0}, {0.12f, 1.2f, 0.12f},
                Paint({0.3f, 0.3f, 0.32f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Board", sign.transform(), {0, 2.7f, 0}, {1.8f, 0.9f, 0.1f}, Paint(layout.paint));
  for (auto& c : sign.GetComponentsInChildren<Collider>(true)) DestroyImmediate(c.get());
  sign.SetActive(false);
  props.emplace_back(sign);
  for (int i = 0; i < 3; ++i) {
    GameObject& balloon = ChildNode("Ride Balloon", ride, {});
    // The balloons stand in a rising row centred on the exit: i = 0 is 1.2 to the left at height
    // 3.2, i = 1 straight above at 3.5, i = 2 is 1.2 to the right at 3.8.
    balloon.transform().SetPosition(exit.position() + side * (i - 1.0f) * 1.2f + Vector3(0, 3.2f + 0.3f * i, 0));
    const Color tints[] = {{0.95f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.95f, 1}, {0.95f, 0.85f, 0.2f, 1}};
    PrimitivePart(PrimitiveType::Sphere, "Balloon", balloon.transform(), {}, {0.6f, 0.75f, 0.6f}, Paint(tints[i]));
    for (auto& c : balloon.GetComponentsInChildren<Collider>(true)) DestroyImmediate(c.get());
    auto& drift = balloon.AddComponent<CircularMovement>();
    drift.wanderRadius = 1.2f;
    drift.speed = 0.6f;
    balloon.SetActive(false);
    props.emplace_back(balloon);
  }
  return props;
}

// Needs the rider already built, and replaces the place and rotation it was given. Without a boat
// it logs and returns, leaving the rider at the ride's origin and the ride with no WaterBoat.
void WaterSlideBoat(Transform& ride, JhulaRide& jhula, GameObject& rider) {
  Ref<Transform> boat = ride.Find("Water Boat");
  if (!boat) return Log::Error("Gameplay: \"Ride WaterSlide\" has no \"Water Boat\"");
  Transform& b = *boat;
  PrimitivePart(PrimitiveType::Cube, "Hull", b, {0, 0.3f, 0}, {1.4f, 0.5f, 2.6f}, Paint({0.95f, 0.45f, 0.1f, 1}));
  PrimitivePart(PrimitiveType::Cube, "Bow", b, {0, 0.45f, 1.3f}, {1.2f, 0.4f, 0.4f}, Paint({0.95f, 0.8f, 0.2f, 1}));
  for (auto& c : b.gameObject().GetComponentsInChildren<Collider>(true)) DestroyImmediate(c.get());
  // As a child of the boat the rider travels with it; the local position and rotation set next
  // seat it in the hull.
  rider.transform().SetParent(&b, false);
  rider.transform().SetLocalPosition({0, 0.45f, -0.2f});
  rider.transform().SetLocalRotation(Quaternion::identity);
  // Down the three chutes to the splash pool, from the ride's origin; the boat sits on the chute.
  static constexpr Vector3 kPath[] = {{4, 10.8f, 0}, {-4, 6.8f, 0}, {-12, 2.8f, 0}, {-18, 1.0f, 0}};
  auto& mover = b.gameObject().AddComponent<kit::path::Mover>();
  // The boat's resting place becomes the first of five waypoints. It is a separate node under the
  // ride, not under the boat, so it stays put while the boat slides away.
  mover.waypoints.push_back(Ref<Transform>(ChildNode("Water Slide Start", ride, {}).transform()));
  mover.waypoints.back()->SetPosition(b.position());
  for (std::size_t i = 0; i < std::size(kPath); ++i) {
    GameObject& point = ChildNode(("Water Slide Waypoint " + std::to_string(i + 1)).c_str(), ride, {});
    point.transform().SetPosition(ride.position() + kPath[i]);
    mover.waypoints.emplace_back(point.transform());
  }
  mover.speed = 7;
  mover.mode = kit::path::Mover::Mode::Once;
  // Enabling the boat must not send it down the chute; the run has to be started explicitly.
  mover.startWhenEnabled = false;
  jhula.WaterBoat = boat;
}

// The rides menu's fairground column, beside its list: one button a ride.
void MenuEntries(RQ_HeroPlayerSkinsHandler& skins, JhulaRideManager& manager) {
  if (!skins.MobileRidesPannel) return Log::Error("Gameplay: no rides menu for the fairground's rides");
  // Method names on the manager, handed over as strings, so a renamed method has to be changed
  // here too. The order is that of kLayouts.
  static const char* const kOps[] = {"RollerCooster", "Tram",    "FerrisWheel", "CircularJhula", "Octopus",   "FreeFall",
                                     "SkyDrop",       "Scambler", "CupJhula",   "WaterSlide",    "ChairCable"};
  RectTransform& column = Rect(skins.MobileRidesPannel->transform(), "Fairground Rides", {1, 0.5f}, {350, 0}, {340, 880});
  Panel(column, {0.05f, 0.07f, 0.12f, 0.92f}).raycastTarget = true;
  Label(column, "Title", "FAIRGROUND", 34, {0.5f, 1}, {0, -35}, {320, 50}).fontStyle = FontStyle::Bold;
  for (int k = 0; k < 11; ++k) {
    // Buttons 62 high at a step of 70 leave gaps of 8. The last one, k = 10, sits at -800, still
    // inside the column's height of 880.
    Button& b = MakeButton(column, ("Ride Item " + std::to_string(k)).c_str(), kLayouts[k].menuLabel, {0.5f, 1},
                           {0, -100.0f - 70.0f * static_cast<float>(k)}, {300, 62}, kRideItem);
    OnClick(b, manager, kOps[k]);
    OnClick(b, skins.MobileRidesPannel->gameObject(), "SetActive", false);  // the choice closes the page
  }
}

}  // namespace

void AddFairgroundRides(Town& town, RQ_HeroPlayerSkinsHandler& skins) {
  // Saved here and put back at the end, so random numbers drawn while building do not shift the
  // sequence for code that runs later. An early return added in between would have to restore it
  // too.
  const Random::State random = Random::GetState();
  GameObject& managerObject = GameObject::Create("JhulaRideManager");
  JhulaRideManager& manager = managerObject.AddComponent<JhulaRideManager>();

  Canvas& canvas = MakeCanvas("Rides Canvas", 5);
  Transform& ui = canvas.transform();
  GameObject& enter = RideButton(ui, "RideEnterButton", "RIDE", "EnterRide", {1, 0}, {-670, 420}, manager, "OnEnterRide");
  GameObject& exit = RideButton(ui, "RideExitButton", "EXIT", "ExitCreature", {1, 1}, {-340, -230}, manager, "OnExitRide");
  GameObject& view = RideButton(ui, "RideCameraButton", "VIEW", "SwitchRideCamera", {1, 1}, {-520, -230}, manager,
                                "OnSwitchCamera");
  for (GameObject* b : {&enter, &exit, &view}) b->SetActive(false);  // each ride shows its own

  for (std::size_t i = 0; i < places::kRides.size(); ++i) {
    const RideLayout& layout = kLayouts[i];
    Ref<Transform> group = town.Place(places::kRides[i]);
    Ref<Transform> trigger = group ? group->Find("Trigger") : Ref<Transform>();
    Ref<Transform> out = group ? group->Find("Exit") : Ref<Transform>();
    // A missing group leaves both references empty, so this one test covers all three. Only that
    // ride is skipped.
    if (!trigger || !out) {
      Log::Error("Gameplay: the fairground has no \"" + std::string(places::kRides[i]) + "\" with its Trigger and Exit");
      continue;
    }
    // The tram's offer is the hero handler's, on its station's trigger. Its buttons move to the
    // rides' canvas: on the on-foot canvas, hidden while riding, LEAVE TRAM could never be pressed.
    if (layout.type == JhulaType::Tram) {
      for (const GO& b : {skins.TramEnter, skins.TramExit})
        if (b) b->transform().SetParent(&ui, false);
      // The component is expected on the trigger already; without it the tram is left out of the
      // manager's list.
      if (auto tram = trigger->GetComponent<JhulaRide>()) {
        tram->exitPosition = skins.TramExitPosition ? skins.TramExitPosition : out;
        manager.jhulaRides.push_back(tram);
      }
      continue;
    }
    JhulaRide& ride = trigger->gameObject().AddComponent<JhulaRide>();
    ride.jhulaType = layout.type;
    ride.exitPosition = out;
    ride.enterButton = GO(enter);
    ride.exitButton = GO(exit);
    ride.switchCameraButton = GO(view);
    ride.jhulaObjects = Props(*group, *out, layout);
    const Vector3 base = group->position();
    GameObject& rider = Rider("Ride Boy", *group, layout.seat);
    // Sets the world position over the local one given to Rider, so a turned group does not swing
    // the seat round. With the base at (100, 0, 50) the ferris wheel's rider sits at (122, 24.3,
    // 50).
    rider.transform().SetPosition(base + layout.seat);
    rider.transform().SetRotation(out->rotation());
    if (layout.type == JhulaType::WaterSlide) WaterSlideBoat(*group, ride, rider);
    ride.rideBoy = GO(rider);
    // Read back only after WaterSlideBoat may have moved the rider, so the near camera aims at the
    // boat and not at the ride's origin.
    const Vector3 seat = rider.transform().position();
    // The near camera looks at the rider from the gate's side, where the ride is open.
    Vector3 outward = out->position() - base;
    // Dropping the height keeps the near camera level with the gate's direction, 2 above the seat.
    // An exit 3 across and 4 along from the base gives (0.6, 0, 0.8), which puts the camera at (3,
    // 2, 4) from the seat.
    outward.y = 0;
    outward = outward.normalized();
    ride.rideCamera1 = GO(PlacedLens("Ride Camera 1", seat + outward * 5 + Vector3(0, 2, 0), seat));
    // The wide view stands 22 beyond the exit on the line from the base and 12 higher, looking
    // back at a point 8 above the base.
    const Vector3 wide = out->position() + (out->position() - base).normalized() * 22 + Vector3(0, 12, 0);
    ride.rideCamera2 = GO(PlacedLens("Ride Camera 2", wide, base + Vector3(0, 8, 0)));
    manager.jhulaRides.emplace_back(ride);
  }

  if (Ref<Transform> wheel = town.Place(places::kFerrisWheel)) wheel->gameObject().AddComponent<FerrisWheelRideTrigger>();
  else Log::Error("Gameplay: the fairground has no \"FerrisWheel\"");
  MenuEntries(skins, manager);
  Random::SetState(random);
}

}  // namespace content
