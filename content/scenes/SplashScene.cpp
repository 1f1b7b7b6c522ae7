// Scene 0 "Splash": the title over a dark sky, a bar that fills for 4 s, the splash manager
// that opens the menu at 14 s, and the services kept for the whole run.
#include "content/ui/MenuWidgets.h"
#include "content/ui/QualityObjects.h"
#include "engine/render/Camera.h"
#include "shell/SplashLoading.h"
#include "shell/SplashManager.h"

namespace content {

using namespace engine;
using namespace content::ui;

void BuildServices();

void BuildSplash() {
  RegisterMenuSprites();

  GameObject& camera = GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  Camera& cam = camera.AddComponent<Camera>();
  cam.SetClearFlags(CameraClearFlags::SolidColor);
  cam.SetBackgroundColor({0.05f, 0.07f, 0.14f, 1});

  BuildServices();

  GameObject::Create("Splash Manager").AddComponent<SplashManager>();

  Canvas& canvas = MakeCanvas("Splash Canvas", 0);
  Transform& root = canvas.transform();
  Panel(Fill(root, "Backdrop"), {0.06f, 0.09f, 0.2f, 1}, "Background");
  Image& glow = Panel(Rect(root, "Glow", {0.5f, 0.5f}, {0, 120}, {1100, 700}), {0.35f, 0.55f, 1, 0.35f}, "Glow");
  glow.raycastTarget = false;
  Image& star = Panel(Rect(root, "Emblem", {0.5f, 0.5f}, {0, 260}, {220, 220}), Color::white, "Star");
  star.raycastTarget = false;
  Text& title = Label(root, "Title", "HERO TOWN", 150, {0.5f, 0.5f}, {0, 40}, {1600, 200});
  title.fontStyle = FontStyle::Bold;
  title.color = {1, 0.85f, 0.3f, 1};
  Label(root, "Tagline", "Super powers. One city.", 48, {0.5f, 0.5f}, {0, -90}, {1200, 80}).color = {0.8f, 0.87f, 1, 1};

  // The bar: a track and a filled image over it.
  RectTransform& bar = Rect(root, "Loading Bar", {0.5f, 0}, {0, 140}, {1000, 36});
  Panel(bar, {0.12f, 0.14f, 0.22f, 1});
  RectTransform& fillRect = Fill(bar, "Fill", 5);
  Image& fill = Panel(fillRect, {1, 0.7f, 0.2f, 1}, "Background");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.SetFillAmount(0);
  Label(bar, "Caption", "Loading...", 32, {0.5f, 1}, {0, 40}, {600, 50});
  SplashLoading& loading = bar.gameObject().AddComponent<SplashLoading>();
  loading.loadingBar = Ref<Image>(fill);
  loading.loadDuration = 4;
  AddQualityObjects();
}

}  // namespace content
