#pragma once
// Every ride and mode of the skins handler in the boy's scene, each with how it is taken and
// left: the switches the modes benches cycle through, by name for --only.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace bench {

struct ModeSwitch {
  const char* name;
  std::function<void(RQ_HeroPlayerSkinsHandler&)> enter, leave;
};

// All of them, or only the one named `only` (empty: all); none when the name is unknown, with
// a line saying so under `program`'s name.
inline std::vector<ModeSwitch> ModeSwitches(const std::string& only, const char* program) {
  using Skins = RQ_HeroPlayerSkinsHandler;
  std::vector<ModeSwitch> switches = {
      {"helicopter", [](Skins& s) { s.RewardVideo_SpawnHelicopter = true; s.SpawnHelicopter(); },
       [](Skins& s) { s.DisableSpwanHelicopter(); }},
      {"dolphin", [](Skins& s) { s.CrocodileCount = 0; s.RewardVideo_SpawnCrocodile = true; s.SpawnCrocodile(); },
       [](Skins& s) { s.DisableSpwanCrocodile(); }},
      {"crocodile", [](Skins& s) { s.EnterCrocodileMode(); }, [](Skins& s) { s.DisableSpwanCrocodile(); }},
      {"shark", [](Skins& s) { s.EnterSharkMode(); }, [](Skins& s) { s.DisableSpwanCrocodile(); }},
      {"boat", [](Skins& s) { s.EnterBoatMode(); }, [](Skins& s) { s.DisableSpwanBoat(); }},
      {"bottle shooting", [](Skins& s) { s.EnterBottleShootingMode(); }, [](Skins& s) { s.EndBottleShooting(); }},
      {"duck shooting", [](Skins& s) { s.EnterDuckShootingMode(); }, [](Skins& s) { s.EndDuckShooting(); }},
      {"warzone", [](Skins& s) { s.EnterWarZoneMode(); }, [](Skins& s) { s.EndWarZone(); }},
      {"jungle stunt", [](Skins& s) { s.EnterJungleStuntMode(); }, [](Skins& s) { s.EndJungleStunt(); }},
      {"mega ramp", [](Skins& s) { s.StartMegaRamp(); }, [](Skins& s) { s.EndMegaRamp(); }},
      {"car parking", [](Skins& s) { s.StartCarParking(); }, [](Skins& s) { s.EndCarParking(); }},
      {"tank mission", [](Skins& s) { s.StartTankMission(); }, [](Skins& s) { s.TankMissionBool = false; }},
      {"teleport", [](Skins& s) { s.Teleport(1); }, [](Skins& s) { s.Teleport(2); }},
  };
  if (!only.empty()) {
    std::erase_if(switches, [&](const ModeSwitch& sw) { return only != sw.name; });
    if (switches.empty()) std::fprintf(stderr, "%s: no switch named %s\n", program, only.c_str());
  }
  return switches;
}

}  // namespace bench
