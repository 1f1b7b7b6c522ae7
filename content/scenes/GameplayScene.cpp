// Scenes 2 and 3: the town, the chosen hero dressed as saved at the start of the park path, and a
// way back to the menu. The hero's play comes later; --free-camera looks round the town instead.
#include "content/prefabs/HeroModel.h"
#include "content/town/FreeCamera.h"
#include "content/town/Town.h"
#include "content/town/TownPlaces.h"
#include "content/TagsAndLayers.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/QualityObjects.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "hero/EnableCharacterOnStart.h"
#include "shell/LoadingBarWithScene.h"

namespace content {

using namespace engine;
using namespace content::ui;

void BuildGameplay(bool girl, bool freeCamera) {
  RegisterMenuSprites();
  Town& town = BuildTown();
  Vector3 start(0, Town::kStreetHeight, 0);
  Quaternion facing = Quaternion::identity;
  if (Ref<Transform> place = town.Place(places::kPlayerStart)) {
    start = place->position();
    facing = place->rotation();
  }

  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  Camera& lens = camera.AddComponent<Camera>();
  lens.SetClearFlags(CameraClearFlags::Skybox);
  lens.SetFarClipPlane(900);
  camera.AddComponent<AudioListener>();
  if (freeCamera) {
    FreeCamera& free = camera.AddComponent<FreeCamera>();
    free.viewpoints = town.viewpoints;
    if (!town.viewpoints.empty() && town.viewpoints[0])
      camera.transform().SetPositionAndRotation(town.viewpoints[0]->position(), town.viewpoints[0]->rotation());
  } else {
    camera.transform().SetPosition(start + facing * Vector3(0, 2.4f, -6));
    camera.transform().LookAt(start + Vector3(0, 1.2f, 0));
  }

  GameObject& hero = GameObject::Create("Player");
  hero.SetTag("Player");
  hero.SetLayer(Layers::Player);
  hero.transform().SetPositionAndRotation(start, facing);
  Animator& animator = hero.AddComponent<Animator>();
  HeroModel boy = BuildHeroModel("Boy", true, &hero.transform(), {0, 0, 0});
  HeroModel girlModel = BuildHeroModel("Girl", false, &hero.transform(), {0, 0, 0});
  EnableCharacterOnStart& chooser = hero.AddComponent<EnableCharacterOnStart>();
  chooser.boyCharacter = Ref<GameObject>(*boy.root);
  chooser.girlCharacter = Ref<GameObject>(*girlModel.root);
  chooser.animator = Ref<Animator>(animator);
  chooser.boyAvatar = boy.avatar;
  chooser.girlAvatar = girlModel.avatar;

  Canvas& canvas = MakeCanvas("Gameplay Canvas", 0);
  Label(canvas.transform(), "Scene Title", girl ? "HERO TOWN - GIRL" : "HERO TOWN - BOY", 56, {0, 1}, {50, -80}, {900, 80},
        TextAnchor::MiddleLeft)
      .fontStyle = FontStyle::Bold;

  // Back to the menu through a short loading bar.
  Canvas& loading = MakeCanvas("Back To Menu", 10);
  Panel(Fill(loading.transform(), "Backdrop"), {0.04f, 0.06f, 0.12f, 0.9f}, "Background").raycastTarget = true;
  RectTransform& bar = Rect(loading.transform(), "Bar", {0.5f, 0.5f}, {0, 0}, {900, 36});
  Panel(bar, {0.12f, 0.14f, 0.22f, 1});
  Image& fill = Panel(Fill(bar, "Fill", 5), {1, 0.7f, 0.2f, 1}, "Background");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  LoadingBarWithScene& back = loading.gameObject().AddComponent<LoadingBarWithScene>();
  back.loadingImage = Ref<Image>(fill);
  back.sceneToLoad = "MainMenu";
  loading.gameObject().SetActive(false);

  Button& menu = MakeButton(canvas.transform(), "Menu Button", "MENU", {1, 1}, {-50, -80}, {240, 90}, kQuiet);
  OnClick(menu, loading.gameObject(), "SetActive", true);
  GameObject::Create("EventSystem").AddComponent<EventSystem>().firstSelectedGameObject = Ref<GameObject>(menu.gameObject());
  AddQualityObjects();
}

}  // namespace content
