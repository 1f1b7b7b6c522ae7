#pragma once
// The tags the hero's proximity prompts answer, in one table. The hero's own trigger rules use
// the same table, so both read a car door, a bike or a home alike. "DummyCar" is the hero
// controller's alone: a wreck carries it too, and a car blown up beside the hero must never offer
// its enter button, so the contact child ignores it.
#include <array>
#include <string_view>

enum class PromptTag { None, TrafficCarDoor, DrivableCarDoor, MotorCycle, Home, Robot, ParkedCar };

struct PromptTagEntry {
  std::string_view tag;
  PromptTag kind;
};

inline constexpr std::array<PromptTagEntry, 7> kPromptTags{{
    {"TrafficCarDoor", PromptTag::TrafficCarDoor},  // a traffic or parked car's door
    {"CPCCarDoor", PromptTag::DrivableCarDoor},     // a drivable car's door
    {"Vehicle", PromptTag::DrivableCarDoor},
    {"MotorCycle", PromptTag::MotorCycle},
    {"Home", PromptTag::Home},
    {"Robot", PromptTag::Robot},  // parked creatures and vehicles on offer (a DummyRobots)
    // Only the hero controller answers it, and only with a traffic car record beside it.
    {"DummyCar", PromptTag::ParkedCar},
}};

constexpr PromptTag PromptTagOf(std::string_view tag) {
  for (const auto& e : kPromptTags)
    if (e.tag == tag) return e.kind;
  return PromptTag::None;
}
