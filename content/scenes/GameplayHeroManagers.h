#pragma once
// The skins handler's part of scenes 2 and 3: the three hero records (the menu's slots), the
// hero's guns as items, the first-run seeds, who follows the hero, and the gameplay canvas's power
// buttons, ability, attack and mission panels, refill, unlock and reload offers, weapons panel,
// melee and shooting sets, fly and phone buttons, loading panels and home controls.
#include "content/prefabs/hero/Hero.h"
#include "content/ui/GameplayHud.h"
#include "hero/RQ_HeroPlayerSkinsHandler.h"

namespace content {

struct HeroManagersScene {
  RQ_HeroPlayerSkinsHandler* skins = nullptr;
  engine::Canvas* canvas = nullptr;
  const Hero* hero = nullptr;  // the played hero, built by the scene
  const HeroEffects* effects = nullptr;
  bool girl = false;
  engine::Vector3 start;
  engine::Quaternion facing;
  ui::GameplayHud* hud = nullptr;
};

// The saved hero slot the scene plays: 0 boy, 1 girl, 2 giant; out of range plays slot 0.
int PlayedHeroSlot();

// Last in the scene builder, once the hero, the traffic, the minimap and the HUD exist.
void BuildHeroManagers(const HeroManagersScene& scene);

}  // namespace content
