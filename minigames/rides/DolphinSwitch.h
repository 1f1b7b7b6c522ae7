#pragma once
// The dolphins one may ride: one shows at a time with its controller on (every enabled one would
// swim on the shared joystick axes), and the follow camera looks at it. In the town the switch
// is the ridden dolphin's holder: each time the ride wakes it, the dolphins come back to where
// they started under it.
#include <vector>

#include "engine/core/GameObject.h"

class DolphinSwitch : public engine::Behaviour {
  ENGINE_COMPONENT(DolphinSwitch, engine::Behaviour)
 public:
  std::vector<engine::Ref<engine::GameObject>> Dolphins;  // each with a DolphinController
  engine::Ref<engine::Transform> MyCamera;  // carries the follow camera
  int dolphinCount = 0;                     // the dolphin shown

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void CurrentDolphinActive(int current);
  void NextDolphin();
  void PreviousDolphin();
  static void Reflect(engine::TypeBuilder<DolphinSwitch>& t);

 private:
  struct Home {
    engine::Ref<engine::Transform> child;
    engine::Vector3 position;
    engine::Quaternion rotation;
  };
  std::vector<Home> homes_;
  bool started_ = false;
};
