/*
 * Turns control names from content and scripts into compact codes, and codes back into names. The
 * tables are built once, on the first lookup, and then only read; each lookup function goes
 * through the same shared instance. Names are compared exactly, apart from the single-letter
 * folding for keys, and an unknown name gives an empty optional, so reporting it is left to the
 * caller.
 */
#include "engine/input/InputCodes.h"

#include <array>
#include <string>
#include <unordered_map>

namespace engine::input {

namespace {

struct Tables {
  std::array<std::string, kCodeCount> names;
  // The maps of keys and pad buttons hold views into the strings of names, so those strings must
  // not be changed or moved once they are entered.
  std::unordered_map<std::string_view, Code> keys;
  std::unordered_map<std::string_view, Code> pad;
  std::unordered_map<std::string_view, PadAxis> padAxes;

  Tables() {
    const std::pair<Code, const char*> fixed[] = {
        {kSpace, "Space"},         {kLeftShift, "LeftShift"},     {kRightShift, "RightShift"},
        {kLeftControl, "LeftControl"}, {kRightControl, "RightControl"}, {kLeftAlt, "LeftAlt"},
        {kRightAlt, "RightAlt"},   {kReturn, "Return"},           {kEscape, "Escape"},
        {kTab, "Tab"},             {kBackspace, "Backspace"},     {kUpArrow, "UpArrow"},
        {kDownArrow, "DownArrow"}, {kLeftArrow, "LeftArrow"},     {kRightArrow, "RightArrow"},
        {kMouse0, "Mouse0"},       {kMouse1, "Mouse1"},           {kMouse2, "Mouse2"},
        {kCapsLock, "CapsLock"},
    };
    for (auto& [code, name] : fixed) names[code] = name;
    for (int i = 0; i < 26; ++i) names[kA + i] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) names[kAlpha0 + i] = "Alpha" + std::to_string(i);
    for (int i = 0; i < 12; ++i) names[kF1 + i] = "F" + std::to_string(i + 1);
    // Runs after the loops above have named each code below kFirstPadCode; an entry still unnamed
    // here would be filed under an empty key.
    for (int c = 0; c < kFirstPadCode; ++c) keys.emplace(names[c], static_cast<Code>(c));

    const std::pair<Code, const char*> padNames[] = {
        {kPadA, "A"},          {kPadB, "B"},          {kPadX, "X"},
        {kPadY, "Y"},          {kPadLB, "LB"},        {kPadRB, "RB"},
        {kPadBack, "Back"},    {kPadStart, "Start"},  {kPadLeftStickClick, "LeftStickClick"},
        {kPadRightStickClick, "RightStickClick"},     {kPadDPadUp, "DPadUp"},
        {kPadDPadDown, "DPadDown"},                   {kPadDPadLeft, "DPadLeft"},
        {kPadDPadRight, "DPadRight"},                 {kPadLT, "LT"},
        {kPadRT, "RT"},
    };
    for (auto& [code, name] : padNames) {
      names[code] = name;
      pad.emplace(names[code], code);
    }
    padAxes = {{"LeftAnalogHorizontal", kLeftStickX},   {"LeftAnalogVertical", kLeftStickY},
               {"RightAnalogHorizontal", kRightStickX}, {"RightAnalogVertical", kRightStickY},
               {"LT", kLeftTrigger},                    {"RT", kRightTrigger}};
  }
};

const Tables& T() {
  // Built in place and never copied, which keeps the views inside the maps pointing at this
  // object's own strings.
  static const Tables tables;
  return tables;
}

}  // namespace

std::optional<Code> KeyCode(std::string_view name) {
  char upper[1];
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    // The view now points at a local buffer, which is fine because the lookup ends before the
    // function returns: "w" becomes "W" and finds kA + 22.
    upper[0] = static_cast<char>(name[0] - 'a' + 'A');
    name = std::string_view(upper, 1);
  }
  auto it = T().keys.find(name);
  if (it == T().keys.end()) return std::nullopt;
  return it->second;
}

std::optional<Code> PadButtonCode(std::string_view name) {
  auto it = T().pad.find(name);
  if (it == T().pad.end()) return std::nullopt;
  return it->second;
}

std::optional<PadAxis> PadAxisCode(std::string_view name) {
  auto it = T().padAxes.find(name);
  if (it == T().padAxes.end()) return std::nullopt;
  return it->second;
}

// A Code is a byte and can hold values past the table, which give an empty view. Both kA and kPadA
// give "A", so the name alone does not identify the code.
std::string_view CodeName(Code code) { return code < kCodeCount ? std::string_view(T().names[code]) : std::string_view(); }

}  // namespace engine::input
