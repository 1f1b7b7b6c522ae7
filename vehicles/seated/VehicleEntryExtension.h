/*
 * Gives vehicle code one place to ask about seats: callers pass the entry list, or a single entry,
 * on each call. Searches answer with pointers or indices into what was passed, using null or -1
 * for not found. Functions of the same name differ in whether they work on the whole list or on
 * one entry or seat.
 */
#pragma once
// Stateless queries over a vehicle's entry list (free seats, who is aboard, who drives, look-up
// by name) and the two door poses.
#include <string_view>
#include <vector>

#include "vehicles/seated/qvVehicleEntry.h"

namespace com::tarvel::games {

struct VehicleEntryExtension {
  using List = std::vector<qvVehicleEntry>;

  static bool TryGetEmptyEntrySeat(qvVehicleEntry& entry, VehicleEntrySeat*& seat, int& seatIndex, bool includeDriverSeat);
  // Driver's entries first when they are included.
  static bool TryGetEmptyEntrySeat(List& list, int& entryIndex, VehicleEntrySeat*& seat, int& seatIndex,
                                   bool includeDriverSeat);
  static bool AnyRiderOnBoard(const List& list);
  static bool HasAllSeatOccupied(const List& list);
  static bool IsAllRidersOnBoard(const List& list);  // nobody reserved, getting in or out
  static bool IsAllSeatsEmpty(const List& list);
  static bool GetEntry(List& list, std::string_view entryName, std::string_view seatName, qvVehicleEntry*& entry,
                       int& seatIndex);
  // The seat must be the address of an element of this list, as the other look-ups return it; a
  // copy never matches.
  static qvVehicleEntry* GetEntry(List& list, const VehicleEntrySeat* seat);
  static VehicleEntrySeat* GetEntrySeat(qvVehicleEntry* entry, int seatIndex);
  static qvVehicleEntry* GetRiderEntry(List& list, const qvVehicleRider* rider);
  static VehicleEntrySeat* GetRiderEntrySeat(List& list, const qvVehicleRider* rider);
  static qvVehicleRider* GetPlayer(List& list);
  static qvVehicleEntry* GetPlayerEntry(List& list);
  static VehicleEntrySeat* GetPlayerEntrySeat(List& list);
  static qvVehicleRider* GetDriver(List& list);
  static qvVehicleEntry* GetDriverEntry(List& list);
  static VehicleEntrySeat* GetDriverEntrySeat(List& list);
  // The pointers are borrowed from the seats, and an entry without canDrive gives an empty vector.
  static std::vector<qvVehicleRider*> GetAllDrivers(qvVehicleEntry& entry);
  static std::vector<qvVehicleRider*> GetAllOnBoardRiders(List& list);
  static bool IsPlayerOnBoard(const List& list);
  static bool IsPlayerDriver(const List& list);
  // With autoDrive set the answer is false, whoever sits there.
  static bool IsPlayerDriver(qvVehicleEntry* entry, int seatIndex, bool autoDrive);
  static bool HasDriver(List& list);
  // Resets only the timer; the door's pose and the seats stay as they are.
  static void Clear(qvVehicleEntry& entry) { entry.doorTimer = 0; }
  static void OpenDoor(engine::GameObject& door, const qvVehicleEntry& entry, float t);
  static void CloseDoor(engine::GameObject& door, const qvVehicleEntry& entry, float t);
};

}  // namespace com::tarvel::games
