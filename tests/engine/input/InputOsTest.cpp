// SDL's events as the module pumps them, on SDL's dummy video driver (no display needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/ui/UI.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::TestEngine;

namespace {

class AppProbe : public Behaviour {
  ENGINE_COMPONENT(AppProbe, Behaviour)
 public:
  std::vector<std::string> events;
  void OnApplicationFocus(bool focus) override { events.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { events.push_back("quit"); }
};

// Lives longer than the engine, whose input module closes its SDL side first.
struct DummyVideo {
  bool ok = false;
  DummyVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  ~DummyVideo() {
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

struct InputOs : ::testing::Test {
  DummyVideo video;
  TestEngine t;
  AppProbe* app = nullptr;

  void SetUp() override {
    if (!video.ok) GTEST_SKIP() << "no SDL dummy video driver: " << SDL_GetError();
    app = &GameObject::Create("app").AddComponent<AppProbe>();
    InputModule::Get();
    t.Step();  // the first pump starts the gamepad side, so its events are accepted
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  static void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Push(e);
  }
};

}  // namespace

TEST_F(InputOs, KeysTextAndMouseBecomeTheSnapshot) {
  Key(SDLK_SPACE, true);
  Key(SDLK_w, true);
  Key(SDLK_KP_ENTER, true);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "hé");
  Push(text);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 100;
  motion.motion.y = 20;  // from the top of the window
  motion.motion.xrel = 5;
  motion.motion.yrel = 3;
  Push(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  wheel.wheel.preciseY = 1;
#endif
  Push(wheel);
  t.Step();
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_TRUE(Input::GetKey("Return"));
  EXPECT_EQ(Input::inputString(), "hé");
  EXPECT_EQ(Input::mousePosition(), Vector3(100, 700, 0));  // 720 high, origin bottom-left
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.3f);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 1);

  Key(SDLK_SPACE, true, true);  // auto-repeat is no new press
  Key(SDLK_w, false);
  t.Step();
  EXPECT_FALSE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Space"));
  EXPECT_TRUE(Input::GetKeyUp("W"));
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputOs, TouchesAndTheMouseTheyMake) {
  Input::SetSimulateTouchesWithMouse(true);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 42;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  Push(finger);
  SDL_Event mouse{};  // SDL's own copy of the touch as a mouse press
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 640;
  mouse.button.y = 180;
  Push(mouse);
  t.Step();
  ASSERT_EQ(Input::touchCount(), 1);  // not two: the mouse copy makes no touch of its own
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 540));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  finger.type = SDL_FINGERUP;
  Push(finger);
  t.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputOs, GamepadEventsFeedTheAxes) {
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.which = 7;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  axis.caxis.value = -32768;  // pushed fully up
  Push(axis);
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 7;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  Push(button);
  t.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  EXPECT_TRUE(Input::GetButtonDown("Jump"));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 7;
  Push(removed);
  t.Step();
  EXPECT_TRUE(Input::GetButtonUp("Jump"));  // an unplugged pad lets go of everything
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(InputOs, WindowEventsReachTheApplication) {
  Key(SDLK_d, true);
  t.Step();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  t.Step();
  EXPECT_FALSE(Application::isFocused());
  EXPECT_TRUE(Input::GetKeyUp("D"));  // nothing stays held while the window is away
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  t.Step();
  EXPECT_TRUE(Application::isPaused());
  Window(SDL_WINDOWEVENT_RESTORED);
  t.Step();
  EXPECT_FALSE(Application::isPaused());
  EXPECT_FALSE(Application::quitRequested());
  Window(SDL_WINDOWEVENT_CLOSE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  t.Step();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(app->events, (std::vector<std::string>{"blur", "focus", "pause", "resume", "quit"}));
}

// In a slow frame a real click or key tap is pressed and released before the next pump: the
// press must still show for a frame, or a UI button (which follows the held pointer) never fires.
TEST_F(InputOs, AClickOrTapInsideOneFrameStillPressesForAFrame) {
  GameObject& canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo.AddComponent<Canvas>();
  canvasGo.AddComponent<GraphicRaycaster>();
  GameObject& buttonGo = GameObject::CreateWith<RectTransform>("Button");
  auto& rt = static_cast<RectTransform&>(buttonGo.transform());
  rt.SetParent(&canvasGo.transform(), false);
  rt.SetSizeDelta({200, 100});  // at the screen's centre, 640 x 360
  buttonGo.AddComponent<Image>();
  int clicks = 0;
  buttonGo.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
  t.Step();

  auto mouse = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    e.button.y = 360;
    Push(e);
  };
  mouse(SDL_MOUSEBUTTONDOWN);
  mouse(SDL_MOUSEBUTTONUP);
  Key(SDLK_SPACE, true);
  Key(SDLK_SPACE, false);
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKey("Space"));
  t.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_EQ(clicks, 1);

  // A double click inside one frame: the second press waits behind the first release.
  mouse(SDL_MOUSEBUTTONDOWN);
  mouse(SDL_MOUSEBUTTONUP);
  mouse(SDL_MOUSEBUTTONDOWN);
  mouse(SDL_MOUSEBUTTONUP);
  for (int i = 0; i < 4; ++i) t.Step();
  EXPECT_EQ(clicks, 3);
  EXPECT_FALSE(Input::GetMouseButton(0));
}
