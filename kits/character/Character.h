#pragma once
// The character layer: what every character (hero, AI) has above its health.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "kits/character/HealthController.h"

namespace kit::chr {

class ICharacter {
 public:
  virtual ~ICharacter() = default;
  engine::Ref<engine::Animator> animator;
  bool ragdolled = false;
  bool isInit = false;
  // Looks up the character's parts; run once at first run.
  virtual void Init() = 0;
};

template <class B>
class CharacterLayer : public B, public ICharacter {
  KIT_CHR_LAYER(CharacterLayer, B)
 public:
  void Start() override {
    B::Start();
    Init();
  }
  void Init() override {
    animator = this->template GetComponent<engine::Animator>();
    isInit = true;
  }
};

}  // namespace kit::chr
