// Scenes 2 and 3, first version: the chosen hero, dressed as saved, on open ground under the
// sky, with a way back to the menu. The town and the hero's play come later.
#include "content/prefabs/HeroModel.h"
#include "content/ui/MenuWidgets.h"
#include "content/ui/QualityObjects.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "hero/EnableCharacterOnStart.h"
#include "shell/LoadingBarWithScene.h"

namespace content {

using namespace engine;
using namespace content::ui;

void BuildGameplay(bool girl) {
  RegisterMenuSprites();
  RenderSettings::SetAmbientLight({0.4f, 0.42f, 0.48f, 1});
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  sky->SetName("Town Sky");
  sky->SetColor("_SkyColor", {0.3f, 0.55f, 0.9f, 1});
  sky->SetColor("_HorizonColor", {0.8f, 0.88f, 0.95f, 1});
  sky->SetColor("_GroundColor", {0.4f, 0.42f, 0.4f, 1});
  RenderSettings::SetSkybox(sky);

  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 2.4f, -6});
  camera.transform().LookAt(Vector3(0, 1.2f, 0));
  camera.AddComponent<Camera>().SetClearFlags(CameraClearFlags::Skybox);
  camera.AddComponent<AudioListener>();

  GameObject& sun = GameObject::Create("Directional Light");
  sun.transform().SetEulerAngles({50, -30, 0});
  Light& light = sun.AddComponent<Light>();
  light.SetType(LightType::Directional);
  light.SetIntensity(1.0f);
  light.SetShadows(LightShadows::Soft);
  RenderSettings::SetSun(&light);

  GameObject& ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
  ground.transform().SetLocalScale({10, 1, 10});
  ground.GetComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(ShaderKind::Lit, {0.42f, 0.55f, 0.38f, 1}));

  GameObject& hero = GameObject::Create("Player");
  hero.SetTag("Player");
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
