#include "content/prefabs/hero/Hero.Walls.h"

#include "abilities/air/qvLandingRoll.h"
#include "abilities/air/qvMultiJump.h"
#include "abilities/walls/qvWallRun.h"
#include "content/TagsAndLayers.h"

namespace content {

using namespace com::tarvel::games;

void AddJumpsRollAndWallRun(Hero& h) {
  engine::GameObject& root = *h.root;
  // Three jumps on Space and the HUD's JUMP ("X", which pad A also sends). No pad name of its
  // own: the pad's X also boards bikes and reloads.
  auto& jumps = root.AddComponent<qvMultiJump>();
  jumps.jumpInput.joystick.clear();
  root.AddComponent<qvLandingRoll>();
  // The town's wall-run slabs stand on the default layer; the HUD's SPRINT presses
  // "LeftStickClick", the run's sprint.
  auto& wallRun = root.AddComponent<qvWallRun>();
  wallRun.wallLayer = 1 << Layers::Default;
  wallRun.wallRunTag = std::string(Tags::WallRun);
}

}  // namespace content
