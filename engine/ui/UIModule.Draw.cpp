// The UI module's present pass: layouts, motion, collecting the graphics, batching them.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/render/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {

// Tolerance in pixels for Place, so rounding noise in the corners doesn't send an upright graphic
// down the framed path in Draw.
constexpr float kAlignEpsilon = 0.01f;

// Rects that don't overlap give an empty rect, not an inverted one: x ranges 0..10 and 20..30 give
// x0 = 20 and x1 = 10, and the max turns that into 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

// What a node inherits from its ancestors. Visit changes its own copy, so a group or clip reaches
// the children but not the siblings.
struct UIModule::VisitState {
  Canvas* root = nullptr;
  bool world = false;
  bool topOverlay = false;
  bool hittable = false;
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

// Walks roots_ as PlaceCanvases last sorted it, so nodes_ runs from back to front: Draw reads it
// forwards and HitNode backwards. Top overlay roots must come last, because one index splits the
// list between the two present passes.
void UIModule::Refresh() {
  nodes_.clear();
  overlayFirstNode_ = 0;
  bool overlayStarted = false;
  for (Canvas* root : roots_) {
    if (root->isTopOverlay() && !overlayStarted) {
      overlayStarted = true;
      overlayFirstNode_ = nodes_.size();
    }
    VisitState s;
    s.root = root;
    s.world = root->renderMode == RenderMode::WorldSpace;
    s.topOverlay = root->isTopOverlay();
    RectTransform& rt = root->rectTransform();
    auto* raycaster = rt.FindPart<GraphicRaycaster>(kUiRaycaster);
    s.hittable = raycaster && raycaster->isActiveAndEnabled();
    Visit(rt, s);
  }
  // Without an overlay root the split lies at the end, which leaves OnPresentOverlay an empty
  // range.
  if (!overlayStarted) overlayFirstNode_ = nodes_.size();
  nodesValid_ = true;
}

void UIModule::Visit(RectTransform& rt, const VisitState& in) {
  if (!rt.gameObject().activeInHierarchy()) return;
  VisitState s = in;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  bool rectMask = false;
  for (UIBehaviour* part : rt.uiParts()) {
    const std::uint32_t kind = part->uiKind();
    const bool on = part->isActiveAndEnabled();
    // A switched-off canvas below the root hides its whole subtree.
    if ((kind & kUiCanvas) && !on) return;
    if (!on) continue;
    if (kind & kUiCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(part);
      // Alphas multiply down the tree, 0.5 inside 0.5 giving 0.25; a group that ignores its
      // parents starts again from its own values.
      if (g->ignoreParentGroups) {
        s.alpha = g->alpha;
        s.blocks = g->blocksRaycasts;
      } else {
        s.alpha *= g->alpha;
        s.blocks = s.blocks && g->blocksRaycasts;
      }
    }
    if ((kind & kUiGraphic) && !graphic) graphic = static_cast<Graphic*>(part);
    if (kind & kUiClipper) {
      if (kind & kUiMask) mask = static_cast<Mask*>(part);
      else rectMask = true;
    }
  }
  // A Mask clips only with an active graphic beside it; the other clippers need none.
  const bool clips = rectMask || (mask && graphic);
  if (graphic || clips) {
    UiNode n;
    if (Place(rt, s.world, n)) {
      if (graphic) {
        n.graphic = graphic;
        n.rect = &rt;
        n.canvas = s.root;
        n.alpha = std::clamp(s.alpha, 0.0f, 1.0f);
        n.blocksRaycasts = s.blocks;
        n.hittable = s.hittable;
        n.topOverlay = s.topOverlay;
        n.drawn = !(mask && !mask->showMaskGraphic);
        // The node takes the inherited clip; its own rect is added below and cuts only its
        // children.
        n.clipped = s.clipped;
        n.clip = s.clip;
        nodes_.push_back(n);
      }
      if (clips) {
        s.clip = s.clipped ? Intersect(s.clip, n.screenRect) : n.screenRect;
        s.clipped = true;
      }
    } else if (clips) {
      return;  // a clip we cannot place shows nothing of its children
    }
  }
  for (Transform* c : rt.childrenRaw())
    if (auto* child = AsRect(c)) Visit(*child, s);
}

// Fails as soon as one corner of a world rect can't be projected or isn't in front of the camera,
// so such a graphic is dropped whole. Corners of other canvases are already in pixels.
bool UIModule::Place(const RectTransform& rt, bool world, UiNode& n) const {
  Vector3 corners[4];
  rt.GetWorldCorners(corners);
  for (int i = 0; i < 4; ++i) {
    if (!world) {
      n.corners[i] = Vector2(corners[i].x, corners[i].y);
      continue;
    }
    Vector3 screen;
    if (!worldCamera_.worldToScreen || !worldCamera_.worldToScreen(corners[i], screen) || screen.z <= 0) return false;
    n.corners[i] = Vector2(screen.x, screen.y);
  }
  const Vector2* c = n.corners;
  Vector2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = Vector2::Min(lo, c[i]);
    hi = Vector2::Max(hi, c[i]);
  }
  n.screenRect = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  auto near = [](float a, float b) { return std::abs(a - b) <= kAlignEpsilon; };
  // The two order tests matter: a graphic turned by 180 degrees also has upright edges, but must
  // go through the frame to appear upside down.
  n.axisAligned = near(c[0].x, c[1].x) && near(c[2].x, c[3].x) && near(c[0].y, c[3].y) && near(c[1].y, c[2].y) &&
                  c[0].x <= c[3].x && c[0].y <= c[1].y;
  const Rect r = rt.rect();
  // Pixels per local unit: a rect 100 wide whose bottom edge spans 150 pixels gives 1.5. Flat
  // rects fall back to the height, then to the scale, to avoid dividing by almost zero.
  if (r.width > 1e-4f) n.pixelScale = Vector2::Distance(c[0], c[3]) / r.width;
  else if (r.height > 1e-4f) n.pixelScale = Vector2::Distance(c[0], c[1]) / r.height;
  else n.pixelScale = std::abs(rt.lossyScale().x);
  return true;
}

// ---------------------------------------------------------------- present

void UIModule::RunLayouts() {
  layoutNodes_.clear();
  for (UIBehaviour* c : layoutControllers_) {
    if (!c->isActiveAndEnabled()) continue;
    int depth = 0;
    for (const Transform* t = c->transform().parentRaw(); t; t = t->parentRaw()) ++depth;
    layoutNodes_.emplace_back(depth, &c->rectTransform());
  }
  // Parents first: a child's layout reads the size its parent just gave it.
  std::sort(layoutNodes_.begin(), layoutNodes_.end(), [](const auto& a, const auto& b) {
    // The tie-break puts entries for the same object side by side, which the duplicate check below
    // relies on.
    if (a.first != b.first) return a.first < b.first;
    return a.second->creationSequence() < b.second->creationSequence();
  });
  RectTransform* last = nullptr;
  for (auto& [depth, rt] : layoutNodes_) {
    if (rt == last) continue;  // a fitter and a group on one object run together
    last = rt;
    LayoutRebuilder::RebuildNode(*rt, false);
  }
}

void UIModule::TickMotion() {
  const float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
  for (auto& f : fades_) {
    Graphic* g = f.get();
    // Finished fades are only emptied here, so the list keeps its length during the loop and one
    // erase sweeps them out afterwards.
    if (!g || !g->TickFade(dt, udt)) f.reset();
  }
  fades_.erase(std::remove_if(fades_.begin(), fades_.end(), [](const Ref<Graphic>& f) { return !f; }), fades_.end());
  // By index: a change listener may switch controls on or off as we go.
  for (size_t i = 0; i < scrollRects_.size(); ++i) scrollRects_[i]->Tick(udt);
  for (size_t i = 0; i < selectables_.size(); ++i) selectables_[i]->RefreshState();
}

// Batches nodes_[from, to). At most one clip is open at a time, since Visit has already
// intersected nested ones; a change of clip therefore replaces the old one instead of stacking on
// it.
void UIModule::Draw(gfx::UiBatch& batch, size_t from, size_t to) {
  batch.Clear();
  bool clipOn = false;
  Rect current;
  UiDrawContext ctx;
  ctx.batch = &batch;
  for (size_t i = from; i < to; ++i) {
    const UiNode& n = nodes_[i];
    // Skipped before the clip test, so invisible nodes cause no clip changes.
    if (!n.drawn || n.alpha <= 0) continue;
    if (n.clipped != clipOn || (n.clipped && n.clip != current)) {
      if (clipOn) batch.PopClip();
      if (n.clipped) batch.PushClip(ToGfx(n.clip));
      clipOn = n.clipped;
      current = n.clip;
    }
    ctx.screenRect = n.screenRect;
    const bool framed = !n.axisAligned;
    if (framed) {
      // Drawn upright in its own frame; the batch turns every vertex onto the real corners.
      const float w = Vector2::Distance(n.corners[0], n.corners[3]), h = Vector2::Distance(n.corners[0], n.corners[1]);
      gfx::Vec2 c[4];
      for (int k = 0; k < 4; ++k) c[k] = {n.corners[k].x, n.corners[k].y};
      batch.SetFrame(c, w, h);
      ctx.screenRect = Rect(0, 0, w, h);
    }
    ctx.pixelScale = n.pixelScale;
    ctx.tint = n.graphic->tintColor();
    // The group alpha scales the graphic's own: 0.8 under a group of 0.5 draws at 0.4.
    ctx.tint.a *= n.alpha;
    // One context serves the whole loop, so the offset and effect flag are reset for each node.
    ctx.offset = Vector2::zero;
    ctx.effect = false;
    // Effects go into the batch before the graphic and so lie beneath it.
    for (UIBehaviour* part : n.rect->uiParts())
      if ((part->uiKind() & kUiEffect) && part->isActiveAndEnabled())
        static_cast<const Shadow*>(part)->DrawEffect(*n.graphic, ctx);
    n.graphic->Draw(ctx);
    // Cleared before the next node, which may be upright and already in screen pixels.
    if (framed) batch.ClearFrame();
  }
  if (clipOn) batch.PopClip();
}

// The order matters: placement fills roots_ and sizes the canvases, layouts work from those sizes,
// motion moves content, and only then does Refresh record the corners to draw. The GUI opens last
// and stays open until OnPresentOverlay.
void UIModule::OnPresent() {
  BindDevice();
  gui_.color = Color(1, 1, 1, 1);
  PlaceCanvases();
  RunLayouts();
  TickMotion();
  Refresh();
  Draw(canvasBatch_, 0, overlayFirstNode_);
  // The batch is built even when nothing is being drawn, so canvasBatch() still shows the frame's
  // content.
  if (!canvasBatch_.empty() && RenderModule::Get().drawing()) device().DrawUI(canvasBatch_);
  guiBatch_.Clear();
  gui_.open = true;
}

void UIModule::OnPresentOverlay() {
  gui_.open = false;
  // A frame nobody sees (headless, between screenshots) opens no device frame to draw into.
  const bool drawing = RenderModule::Get().drawing();
  if (!guiBatch_.empty() && drawing) device().DrawUI(guiBatch_);
  // Uses the nodes collected in OnPresent, and is submitted after the GUI batch so that it covers
  // it.
  Draw(overlayBatch_, overlayFirstNode_, nodes_.size());
  if (!overlayBatch_.empty() && drawing) device().DrawUI(overlayBatch_);
}

}  // namespace engine
