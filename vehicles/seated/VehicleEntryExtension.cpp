/*
 * Answers questions about seats by scanning entries and their seats in list order and stopping as
 * soon as the answer is known, so among duplicates the earlier one wins. Some tests read seatState
 * and others the rider reference; the two can differ, so pick a query by which of them matters.
 * Entry and seat pointers handed back aim into the caller's vectors and go stale when those
 * reallocate. Seats are only read here, and the door functions write only the door's local
 * transform.
 */
#include "vehicles/seated/VehicleEntryExtension.h"

#include "vehicles/seated/qvVehicleRider.h"

namespace com::tarvel::games {

using namespace engine;

namespace {
// Indexed by the numeric value of EnterAnimation, so the order here must follow the enumerators.
constexpr std::string_view kEnterNames[] = {
    "None", "Low_Enter_L", "Low_Enter_NoDoor_L", "Low_Enter_R", "Low_Enter_NoDoor_R", "Step_Enter_L",
    "Step_Enter_NoDoor_L", "Step_Enter_R", "Step_Enter_NoDoor_R", "Bus_Enter", "Bend_Enter", "Bend_Run_Enter",
    "Stand_Enter"};
// Tied to the order of ExitAnimation in the same way.
constexpr std::string_view kExitNames[] = {
    "None", "Low_Exit_L", "Low_Exit_NoDoor_L", "Low_Exit_R", "Low_Exit_NoDoor_R", "Step_Exit_L",
    "Step_Exit_NoDoor_L", "Step_Exit_R", "Step_Exit_NoDoor_R", "Bus_Exit", "Bend_Exit", "Bend_Run_Exit",
    "Stand_Exit"};

bool Holds(const VehicleEntrySeat& s) { return static_cast<bool>(s.rider); }
bool IsPlayerRider(const VehicleEntrySeat& s) { return s.rider && s.rider->isPlayer; }
}  // namespace

std::string_view ToString(EnterAnimation a) {
  const auto i = static_cast<std::size_t>(a);
  // A value past the table, or a negative one that wraps to a huge index, reads as None.
  return i < std::size(kEnterNames) ? kEnterNames[i] : "None";
}
std::string_view ToString(ExitAnimation a) {
  const auto i = static_cast<std::size_t>(a);
  return i < std::size(kExitNames) ? kExitNames[i] : "None";
}

// The driver flag has nothing to select here, because canDrive belongs to the whole entry and not
// to a seat.
bool VehicleEntryExtension::TryGetEmptyEntrySeat(qvVehicleEntry& entry, VehicleEntrySeat*& seat, int& seatIndex,
                                                 bool /*includeDriverSeat*/) {
  for (std::size_t i = 0; i < entry.seatList.size(); ++i)
    if (entry.seatList[i].seatState == VehicleSeatState::None) {
      seat = &entry.seatList[i];
      seatIndex = static_cast<int>(i);
      return true;
    }
  seat = nullptr;
  seatIndex = -1;
  return false;
}

bool VehicleEntryExtension::TryGetEmptyEntrySeat(List& list, int& entryIndex, VehicleEntrySeat*& seat, int& seatIndex,
                                                 bool includeDriverSeat) {
  // Pass 0 looks at entries with canDrive, pass 1 at the rest. With a passenger entry at 0 and a
  // driving entry at 1, both free, the result is entry 1 when the driver's seat is included. When
  // it is not, pass 0 is skipped and the result is entry 0.
  for (int pass = includeDriverSeat ? 0 : 1; pass < 2; ++pass)
    for (std::size_t e = 0; e < list.size(); ++e) {
      if (list[e].canDrive != (pass == 0)) continue;
      if (TryGetEmptyEntrySeat(list[e], seat, seatIndex, includeDriverSeat)) {
        entryIndex = static_cast<int>(e);
        return true;
      }
    }
  entryIndex = seatIndex = -1;
  seat = nullptr;
  return false;
}

bool VehicleEntryExtension::AnyRiderOnBoard(const List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState == VehicleSeatState::Occupied) return true;
  return false;
}

// A list without seats gives true, since no seat contradicts it.
bool VehicleEntryExtension::HasAllSeatOccupied(const List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState != VehicleSeatState::Occupied) return false;
  return true;
}

// Free seats pass the test, so an empty vehicle also gives true.
bool VehicleEntryExtension::IsAllRidersOnBoard(const List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState == VehicleSeatState::Reserved || s.seatState == VehicleSeatState::Enter ||
          s.seatState == VehicleSeatState::Exit)
        return false;
  return true;
}

bool VehicleEntryExtension::IsAllSeatsEmpty(const List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState != VehicleSeatState::None) return false;
  return true;
}

// The entry can be set even when the result is false: its name matched but none of its seats did.
// Only the first entry of that name is searched.
bool VehicleEntryExtension::GetEntry(List& list, std::string_view entryName, std::string_view seatName,
                                     qvVehicleEntry*& entry, int& seatIndex) {
  entry = nullptr;
  seatIndex = -1;
  if (list.empty() || entryName.empty()) return false;
  for (auto& e : list)
    if (e.entryName == entryName) {
      entry = &e;
      for (std::size_t i = 0; i < e.seatList.size(); ++i)
        if (e.seatList[i].seatName == seatName) {
          seatIndex = static_cast<int>(i);
          break;
        }
      break;
    }
  return seatIndex >= 0;
}

qvVehicleEntry* VehicleEntryExtension::GetEntry(List& list, const VehicleEntrySeat* seat) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (&s == seat) return &e;
  return nullptr;
}

VehicleEntrySeat* VehicleEntryExtension::GetEntrySeat(qvVehicleEntry* entry, int seatIndex) {
  // The range is checked while the index is still signed, so the -1 of a failed search gives null
  // and not a huge index.
  if (!entry || seatIndex < 0 || seatIndex >= static_cast<int>(entry->seatList.size())) return nullptr;
  return &entry->seatList[static_cast<std::size_t>(seatIndex)];
}

qvVehicleEntry* VehicleEntryExtension::GetRiderEntry(List& list, const qvVehicleRider* rider) {
  // Without this test a null rider would match the first seat that has nobody in it.
  if (!rider) return nullptr;
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.rider.get() == rider) return &e;
  return nullptr;
}

VehicleEntrySeat* VehicleEntryExtension::GetRiderEntrySeat(List& list, const qvVehicleRider* rider) {
  if (!rider) return nullptr;
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.rider.get() == rider) return &s;
  return nullptr;
}

qvVehicleRider* VehicleEntryExtension::GetPlayer(List& list) {
  VehicleEntrySeat* s = GetPlayerEntrySeat(list);
  return s ? s->rider.get() : nullptr;
}
qvVehicleEntry* VehicleEntryExtension::GetPlayerEntry(List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (IsPlayerRider(s)) return &e;
  return nullptr;
}
VehicleEntrySeat* VehicleEntryExtension::GetPlayerEntrySeat(List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (IsPlayerRider(s)) return &s;
  return nullptr;
}

qvVehicleRider* VehicleEntryExtension::GetDriver(List& list) {
  VehicleEntrySeat* s = GetDriverEntrySeat(list);
  return s ? s->rider.get() : nullptr;
}
qvVehicleEntry* VehicleEntryExtension::GetDriverEntry(List& list) {
  for (auto& e : list)
    if (e.canDrive)
      for (auto& s : e.seatList)
        if (Holds(s)) return &e;
  return nullptr;
}
// A rider reference in a driving entry is enough, whatever the seat's state, so someone still
// climbing in already counts once the seat refers to him.
VehicleEntrySeat* VehicleEntryExtension::GetDriverEntrySeat(List& list) {
  for (auto& e : list)
    if (e.canDrive)
      for (auto& s : e.seatList)
        if (Holds(s)) return &s;
  return nullptr;
}

std::vector<qvVehicleRider*> VehicleEntryExtension::GetAllDrivers(qvVehicleEntry& entry) {
  std::vector<qvVehicleRider*> out;
  if (!entry.canDrive) return out;
  for (auto& s : entry.seatList)
    if (Holds(s)) out.push_back(s.rider.get());
  return out;
}

// Needs both the Occupied state and a rider, so the result holds no null pointers.
std::vector<qvVehicleRider*> VehicleEntryExtension::GetAllOnBoardRiders(List& list) {
  std::vector<qvVehicleRider*> out;
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState == VehicleSeatState::Occupied && Holds(s)) out.push_back(s.rider.get());
  return out;
}

// Any state but None counts, so a player whose seat is only reserved, or who is getting out, is
// still reported.
bool VehicleEntryExtension::IsPlayerOnBoard(const List& list) {
  for (auto& e : list)
    for (auto& s : e.seatList)
      if (s.seatState != VehicleSeatState::None && IsPlayerRider(s)) return true;
  return false;
}

bool VehicleEntryExtension::IsPlayerDriver(const List& list) {
  for (auto& e : list)
    if (e.canDrive)
      for (auto& s : e.seatList)
        if (IsPlayerRider(s)) return true;
  return false;
}

bool VehicleEntryExtension::IsPlayerDriver(qvVehicleEntry* entry, int seatIndex, bool autoDrive) {
  if (seatIndex < 0 || !entry || autoDrive) return false;
  VehicleEntrySeat* s = GetEntrySeat(entry, seatIndex);
  return s && IsPlayerRider(*s);
}

bool VehicleEntryExtension::HasDriver(List& list) {
  VehicleEntrySeat* s = GetDriverEntrySeat(list);
  return s && Holds(*s);
}

// The pose is computed afresh from t on each call, so repeated calls do not add up. A curve value
// of 60 turns a hinged door 60 degrees about doorAxis from originDoorRotation. For a sliding door,
// axis (1, 0, 0) and value 0.8 give the local position (0.8, 0, 0). An empty curve counts as 0,
// and other door types do not move.
void VehicleEntryExtension::OpenDoor(GameObject& door, const qvVehicleEntry& entry, float t) {
  const float v = entry.doorOpenCurve.length() > 0 ? entry.doorOpenCurve.Evaluate(t) : 0;
  if (entry.doorOperationType == DoorOperation::Hinge)
    door.transform().SetLocalRotation(entry.originDoorRotation * Quaternion::AngleAxis(v, entry.doorAxis));
  else if (entry.doorOperationType == DoorOperation::Sliding)
    door.transform().SetLocalPosition(entry.doorAxis * v);
}

// The pose is built as in OpenDoor but from the closing curve, so a hinged door returns to
// originDoorRotation only if that curve comes down to 0.
void VehicleEntryExtension::CloseDoor(GameObject& door, const qvVehicleEntry& entry, float t) {
  const float v = entry.doorCloseCurve.length() > 0 ? entry.doorCloseCurve.Evaluate(t) : 0;
  if (entry.doorOperationType == DoorOperation::Hinge)
    door.transform().SetLocalRotation(entry.originDoorRotation * Quaternion::AngleAxis(v, entry.doorAxis));
  else if (entry.doorOperationType == DoorOperation::Sliding)
    door.transform().SetLocalPosition(entry.doorAxis * v);
}

}  // namespace com::tarvel::games
