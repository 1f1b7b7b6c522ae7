#pragma once
// Draws what the stand-in ad networks put on screen, on the engine's top overlay layer: the
// full-screen test card (it takes all input), the banners at their places, and network A's
// consent form. It follows the models of Card, BannerSlot and ConsentForm each frame, also while
// the game is suspended, and feeds clicks, the close button and Esc back to them.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace kit::adsim {

class Card;
class BannerSlot;

class AdOverlay : public engine::Module {
 public:
  // Before the UI lays out and draws its canvases.
  int order() const override { return 150; }
  void OnPresent() override;
  void OnSceneLoaded() override {}

  // Added once per engine (the kit bridge does it).
  static AdOverlay& Attach(engine::Engine& engine);

  // The widgets as drawn now (tests): null when nothing of that kind is up.
  engine::GameObject* cardObject() const { return card_.root.get(); }
  engine::GameObject* closeButton() const { return card_.close.get(); }
  engine::GameObject* consentObject() const { return consent_.root.get(); }
  engine::GameObject* acceptButton() const { return consent_.accept.get(); }
  std::vector<engine::GameObject*> bannerObjects() const;

 private:
  struct CardView {
    std::weak_ptr<Card> card;
    engine::Ref<engine::GameObject> root, close;
    engine::Ref<engine::Text> title, countdown, closeLabel;
  };
  struct BannerView {
    std::weak_ptr<BannerSlot> slot;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> label;
  };
  struct ConsentView {
    const void* form = nullptr;
    engine::Ref<engine::GameObject> root, accept;
  };

  void SyncCard();
  void SyncBanners();
  void SyncConsent();
  static void Drop(engine::Ref<engine::GameObject>& object);

  CardView card_;
  std::vector<BannerView> banners_;
  ConsentView consent_;
};

}  // namespace kit::adsim
