#pragma once
// The town's population: pedestrians pooled round the player on the sidewalks and park paths,
// the wave spawners' fighters and pickups, the drones and the helicopters over the harbour.
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace content {

class Town;

struct PopulationTemplates {
  engine::GameObject* melee = nullptr;    // a wave fighter with fists
  engine::GameObject* shooter = nullptr;  // a wave fighter with a gun
  engine::GameObject* boss = nullptr;     // the waves' boss
  engine::GameObject* loot = nullptr;     // the container a dead fighter drops
  engine::GameObject* pickup = nullptr;   // the beach's pooled health pack
};

// A walker of the AI stack, drawn like the hero's figure, inactive, tagged and layered
// "Pedestrian", under `holder`.
engine::GameObject& BuildPedestrianTemplate(const char* name, const engine::Color& shirt, const engine::Color& legs,
                                            engine::Transform& holder);
// The enemy templates (inactive, under `holder`); each carries a lock-on target of kind "Enemy".
PopulationTemplates BuildPopulationTemplates(engine::Transform& holder);

// A figure of primitives like the hero's (legs, body, arms, head) on `t`, for people who only stand.
void BuildFigure(engine::Transform& t, const engine::Color& shirt, const engine::Color& legs, const engine::Color& skin,
                 float scale = 1);
// One enemy of the AI stack like the waves' fighters (inactive, under `holder`, tagged and layered
// "Enemy", with its lock-on target); a shooter gets a gun with its own bullet.
engine::GameObject& BuildFighterTemplate(const char* name, const engine::Color& shirt, float scale, int health,
                                         engine::Transform& holder, bool shooter);

// Everything above placed into the town; the hero is what they gather round and fight.
void BuildTownPopulation(Town& town, engine::GameObject& hero);

// The summoned robot's and dino's two guns with their "Shoot" clips, muzzles and body clips,
// on the controller the skins handler reads. `gun` is the first gun already on the model.
void FitRobotController(engine::GameObject& root, engine::GameObject& gun, float size);

}  // namespace content
