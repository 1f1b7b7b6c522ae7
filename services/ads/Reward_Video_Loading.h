#pragma once
// A panel that fills a bar for eight seconds of real time and then asks for a rewarded video;
// the reward can add coins to the player's saved total and show a message.
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Reward_Video_Loading : public engine::Behaviour {
  ENGINE_COMPONENT(Reward_Video_Loading, engine::Behaviour)
 public:
  static engine::Ref<Reward_Video_Loading> ins;  // the panel enabled last

  bool check = false;
  engine::Ref<engine::Image> Bar;
  float Loading_Time = 8;
  bool Reward_2X = false;
  engine::Ref<engine::GameObject> MessagePanel;
  engine::Ref<engine::Text> Notification;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void GiveReward();

  // The bar's progress, also without a bar to show it.
  float progress() const { return progress_; }

  static void Reflect(engine::TypeBuilder<Reward_Video_Loading>& t);

 private:
  float progress_ = 0;
  float timeScaleBefore_ = 1;
  bool holdingTimeScale_ = false;
};
