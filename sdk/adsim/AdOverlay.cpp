/*
 * Mirrors the ad models into UI widgets by comparing, on each present, what the models report as
 * up with the view records kept from earlier passes. Widgets are built when a view is missing, and
 * card and banner views then have their text and state refreshed in place. Input travels the other
 * way, through button handlers that hold weak pointers, so a widget neither keeps a card, banner
 * or form alive nor calls into a dead one. The decisions, such as whether closing is allowed, stay
 * in the models.
 */
#include "sdk/adsim/AdOverlay.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "sdk/adsA/Consent.h"
#include "sdk/adsim/BannerSlot.h"
#include "sdk/adsim/Card.h"

namespace kit::adsim {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

const Color kCardColor{0.08f, 0.10f, 0.18f, 0.97f};
const Color kButtonColor{0.85f, 0.85f, 0.88f, 1};
const Color kBannerColor{0.95f, 0.80f, 0.20f, 0.95f};
const Color kDim{0, 0, 0, 0.6f};
const Color kPanelColor{0.15f, 0.17f, 0.24f, 1};
const Color kInk{0.05f, 0.05f, 0.08f, 1};

RectTransform& MakeRect(engine::Transform& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                        Vector2 position, Vector2 size) {
  GameObject& go = GameObject::CreateWith<RectTransform>(name);
  auto& rt = static_cast<RectTransform&>(go.transform());
  rt.SetParent(&parent, false);
  rt.SetPivot(pivot);
  rt.SetPlacement(anchorMin, anchorMax, position, size);
  return rt;
}

// Anchors on opposite corners with zero offset and zero size make the rectangle follow its
// parent's size.
RectTransform& Fill(engine::Transform& parent, const char* name) {
  return MakeRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// Raycasts are off so that a label lying over a button leaves the click to the button.
engine::Text& AddText(RectTransform& rt, const std::string& text, int size, const Color& color) {
  engine::Text& t = rt.gameObject().AddComponent<engine::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.alignment = engine::TextAnchor::MiddleCenter;
  t.raycastTarget = false;
  return t;
}

// The image supplies the visible face in the given colour, and the handler is moved into the
// button, which owns it from then on.
engine::Button& AddButton(RectTransform& rt, const Color& color, std::function<void()> onClick) {
  rt.gameObject().AddComponent<engine::Image>().color = color;
  engine::Button& b = rt.gameObject().AddComponent<engine::Button>();
  b.onClick.AddListener(std::move(onClick));
  return b;
}

// A modal layer of its own under the overlay: while it is up nothing else gets input.
GameObject& MakeModal(const char* name) {
  engine::Canvas& overlay = engine::UIModule::Get().Overlay();
  RectTransform& rt = Fill(overlay.transform(), name);
  rt.gameObject().AddComponent<engine::Canvas>().capturesInput = true;
  return rt.gameObject();
}

// The layer is found by its object name, so the name tested here and the one given to Fill must
// stay the same; otherwise each new banner would get a layer of its own.
engine::Transform& BannerLayer() {
  engine::Canvas& overlay = engine::UIModule::Get().Overlay();
  for (engine::Transform* child : overlay.transform().childrenRaw())
    if (child->gameObject().name() == "Ad Banners") return *child;
  return Fill(overlay.transform(), "Ad Banners");
}

}  // namespace

// Safe to repeat: a second call for the same engine returns the module already there, with its
// views intact.
AdOverlay& AdOverlay::Attach(engine::Engine& engine) {
  if (AdOverlay* o = engine.GetModule<AdOverlay>()) return *o;
  return engine.AddModule(std::make_unique<AdOverlay>());
}

std::vector<engine::GameObject*> AdOverlay::bannerObjects() const {
  std::vector<engine::GameObject*> out;
  for (auto& v : banners_)
    if (GameObject* go = v.root.get(); go && go->activeSelf()) out.push_back(go);
  return out;
}

// Leaves the reference empty in every case, also when the object is already gone, so callers need
// no check of their own.
void AdOverlay::Drop(engine::Ref<engine::GameObject>& object) {
  if (GameObject* go = object.get()) {
    go->SetActive(false);  // gone from this frame's drawing and input
    engine::Destroy(*go);
  }
  object.reset();
}

void AdOverlay::OnPresent() {
  SyncCard();
  SyncBanners();
  SyncConsent();
}

void AdOverlay::SyncCard() {
  std::shared_ptr<Card> card = ShowingCard();
  if (card_.card.lock() != card || (card && !card_.root)) {
    Drop(card_.root);
    card_ = CardView{};
    if (!card) return;
    card_.card = card;
    std::weak_ptr<Card> weak = card;
    GameObject& root = MakeModal("Ad Card");
    auto& body = Fill(root.transform(), "Body");
    // The whole body is one button, so a press anywhere outside the close button counts as a click
    // on the advert.
    AddButton(body, kCardColor, [weak] {
      if (auto c = weak.lock()) c->Click();
    });
    auto& heading = MakeRect(body, "Heading", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 80});
    AddText(heading, "TEST ADVERT", 56, Color::white);
    auto& title = MakeRect(body, "Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-40, 40});
    card_.title = &AddText(title, card->Title(), 24, Color::white);
    auto& countdown = MakeRect(body, "Countdown", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -50}, {0, 50});
    card_.countdown = &AddText(countdown, "", 30, Color::white);
    auto& close = MakeRect(body, "Close", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {260, 56});
    // Card::Close checks CanClose again, so the time limit holds even if this handler runs while
    // closing is not yet allowed.
    AddButton(close, kButtonColor, [weak] {
      if (auto c = weak.lock()) c->Close();
    });
    auto& label = Fill(close, "Label");
    card_.closeLabel = &AddText(label, card->CloseLabel(), 24, kInk);
    card_.root = &root;
    card_.close = &close.gameObject();
  }
  if (!card) return;
  // Esc works like the close button, once closing is allowed.
  if (engine::Input::GetKeyDown("Escape") && card->PressEscape()) {
    // PressEscape returned true, so the view goes in this same pass and the card is not drawn once
    // more.
    Drop(card_.root);
    card_ = CardView{};
    return;
  }
  // SecondsLeft counts to the reward first and to the close limit afterwards. With a 5 s reward, a
  // rewarded card open for 1.2 s has 3.8 s left, rounded up to "Reward in 4 s". A card without a
  // reward ends with an empty string, which clears the last countdown.
  int left = card->SecondsLeft();
  std::string countdown;
  if (left > 0) countdown = (card->rewarded() && !card->earned() ? "Reward in " : "Close in ") + std::to_string(left) + " s";
  else if (card->rewarded()) countdown = "Reward earned";
  if (auto* t = card_.countdown.get()) t->text = countdown;
  if (auto* t = card_.closeLabel.get()) t->text = card->CloseLabel();
  // The button is shown or hidden each frame from the model, so it appears on the first pass after
  // the limit is reached.
  if (auto* close = card_.close.get()) close->SetActive(card->CanClose());
}

// Works in two passes: stale views are removed first, then every visible and loaded banner is
// matched to a view, or given one, and placed.
void AdOverlay::SyncBanners() {
  auto live = LiveBanners();
  // Views of banners gone or hidden.
  for (auto& v : banners_) {
    auto slot = v.slot.lock();
    bool shown = slot && !slot->destroyed() && slot->visible() && slot->loaded();
    if (!shown && v.root) Drop(v.root);
  }
  // A view whose root was destroyed elsewhere is erased too, and the loop below builds it again if
  // its banner is still shown.
  banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](auto& v) { return !v.root; }), banners_.end());
  for (auto& slot : live) {
    if (!slot->visible() || !slot->loaded()) continue;
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](auto& v) { return v.slot.lock() == slot; });
    if (it == banners_.end()) {
      std::weak_ptr<BannerSlot> weak = slot;
      // This place and size are only a start; the placement code below overwrites them in the same
      // pass.
      auto& rt = MakeRect(BannerLayer(), "Ad Banner", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {320, 50});
      AddButton(rt, kBannerColor, [weak] {
        if (auto s = weak.lock()) s->Click();
      });
      auto& label = Fill(rt, "Label");
      BannerView view;
      view.slot = slot;
      view.root = &rt.gameObject();
      view.label = &AddText(label, slot->Label(), 16, kInk);
      banners_.push_back(view);
      // push_back may move the vector's storage, so the iterator is taken again from the new end.
      it = banners_.end() - 1;
    }
    // Placed every frame: the game may move a banner or the window may change size.
    const Placement& p = slot->placement();
    auto& rt = static_cast<RectTransform&>(it->root->transform());
    const float ay = 1 - p.anchorY;  // placements count from the top, anchors from the bottom
    // A width of zero or less anchors the banner to both screen sides with no extra width, so it
    // spans the screen at its own height.
    if (p.width <= 0)
      rt.SetPlacement({0, ay}, {1, ay}, {0, 0}, {0, p.height});
    else
      rt.SetPlacement({p.anchorX, ay}, {p.anchorX, ay}, {0, 0}, {p.width, p.height});
    // Using the anchor as the pivot keeps the banner on screen at the edges. With anchorX 0.5,
    // anchorY 0 and 320 x 50, ay is 1: the top edge touches the top of the screen and 160 pixels
    // lie on each side of the centre.
    rt.SetPivot({p.anchorX, ay});
    if (auto* t = it->label.get()) t->text = slot->Label();
  }
}

void AdOverlay::SyncConsent() {
  auto form = adsA::Consent::ShowingForm();
  // Nothing to do while the same form still has its widgets, or while there is neither form nor
  // view. The stored pointer serves only for this comparison and is never dereferenced.
  if (consent_.form == form.get() && (consent_.root || !form)) return;
  Drop(consent_.root);
  consent_ = ConsentView{};
  if (!form) return;
  consent_.form = form.get();
  std::weak_ptr<adsA::ConsentForm> weak = form;
  GameObject& root = MakeModal("Ad Consent");
  auto& dim = Fill(root.transform(), "Dim");
  dim.gameObject().AddComponent<engine::Image>().color = kDim;
  auto& panel = MakeRect(root.transform(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 300});
  panel.gameObject().AddComponent<engine::Image>().color = kPanelColor;
  auto& text = MakeRect(panel, "Question", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {-60, 150});
  AddText(text, "May our advertising partners use your data to show you personalised adverts?", 26, Color::white);
  // The pivots face each other across the panel's centre: this button ends 20 pixels left of it
  // and Decline starts 20 pixels right, a 40 pixel gap. Both at 220 wide take 480 of the panel's
  // 640.
  auto& accept = MakeRect(panel, "Accept", {0.5f, 0}, {0.5f, 0}, {1, 0}, {-20, 30}, {220, 60});
  AddButton(accept, kButtonColor, [weak] {
    if (auto f = weak.lock()) f->Accept();
  });
  AddText(Fill(accept, "Label"), "Accept", 26, kInk);
  auto& decline = MakeRect(panel, "Decline", {0.5f, 0}, {0.5f, 0}, {0, 0}, {20, 30}, {220, 60});
  AddButton(decline, kButtonColor, [weak] {
    if (auto f = weak.lock()) f->Decline();
  });
  AddText(Fill(decline, "Label"), "Decline", 26, kInk);
  consent_.root = &root;
  consent_.accept = &accept.gameObject();
}

}  // namespace kit::adsim
