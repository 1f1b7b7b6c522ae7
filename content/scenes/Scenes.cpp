// First versions of the scenes; the shell and the town fill them.
#include "engine/core/Engine.h"

namespace content {

void BuildServices();

void BuildSplash() {
  engine::GameObject::Create("Splash");
  BuildServices();
}
void BuildMainMenu() { engine::GameObject::Create("MainMenu"); }
void BuildGameplay(bool girl) { engine::GameObject::Create(girl ? "GameplayGirl" : "GameplayBoy"); }

}  // namespace content
