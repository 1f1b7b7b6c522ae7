/*
 * Measures a group's children and places them one axis at a time. Totals adds up what ChildSizes
 * reports, and SetLayout shares the group's real size out among the children by those totals,
 * writing through SetChildAlongAxis. Signature hashes the inputs, so LayoutRebuilder can skip
 * groups where nothing changed. The child list is a buffer owned by the group and refilled on each
 * request.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

void LayoutGroup::EngineEnable() { UIModule::Get().AddLayoutController(*this); }
void LayoutGroup::EngineDisable() {
  // Find may give null, in which case there is no module left to unregister from.
  if (UIModule* m = UIModule::Find()) m->RemoveLayoutController(*this);
}

// The returned reference is to the group's own buffer: the next call on the same group clears it,
// so don't hold it across one.
const std::vector<RectTransform*>& LayoutGroup::RectChildren() const {
  auto& out = children_.value;
  out.clear();
  for (Transform* t : rectTransform().childrenRaw()) {
    auto* rt = AsRect(t);
    if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
    out.push_back(rt);
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  // The anchor counts row by row in a 3x3 grid: 5 gives column 2, so 1.0 across, and row 1, so 0.5
  // down.
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + Padding(axis);
  const float available = rectTransform().rect().size()[axis];
  // Negative when the content is too big; centred content then overflows equally on both sides.
  // For width 300, padding 10 and 20 and content 150, the surplus is 120 and a centred start is 10
  // + 60 = 70.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Changes size and position on one axis only, but pins the anchors on both, so the other axis is
// right only after its own pass.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  const Vector2 top(0, 1);
  Vector2 sd = child.sizeDelta();
  Vector2 ap = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  sd[axis] = size;
  // Children hang from the group's top-left corner; y runs down in layout terms.
  ap[axis] = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
  // Skipping an unchanged placement avoids needless work in SetPlacement.
  if (child.anchorMin() == top && child.anchorMax() == top && child.sizeDelta() == sd && child.anchoredPosition() == ap)
    return;
  child.SetPlacement(top, top, ap, sd);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

// A setting that affects layout must be hashed here or in an override, or changing it will not
// trigger a rebuild.
std::uint64_t LayoutGroup::SettingsHash() const {
  detail::LayoutHash h;
  h.Add(padding.left);
  h.Add(padding.right);
  h.Add(padding.top);
  h.Add(padding.bottom);
  h.Add(static_cast<int>(childAlignment));
  return h.value;
}

std::uint64_t LayoutGroup::Signature() const {
  detail::LayoutHash h;
  h.Add(SettingsHash());
  const Rect r = rectTransform().rect();
  h.Add(r.width);
  h.Add(r.height);
  for (RectTransform* c : RectChildren()) {
    // Hashing the address in sibling order makes a swapped or reordered child count as a change.
    h.Add(static_cast<const void*>(c));
    for (int axis = 0; axis < 2; ++axis) {
      h.Add(LayoutUtility::GetMinSize(*c, axis));
      h.Add(LayoutUtility::GetPreferredSize(*c, axis));
      h.Add(LayoutUtility::GetFlexibleSize(*c, axis));
    }
    // The children's placement is an input too, so a child moved by other code gets laid out
    // again.
    const Vector2 values[] = {c->anchorMin(), c->anchorMax(), c->pivot(), c->sizeDelta(), c->anchoredPosition()};
    for (const Vector2& v : values) {
      h.Add(v.x);
      h.Add(v.y);
    }
  }
  return h.value;
}

// ------------------------------------------------------------ horizontal and vertical

std::uint64_t HorizontalOrVerticalLayoutGroup::SettingsHash() const {
  detail::LayoutHash h;
  h.Add(LayoutGroup::SettingsHash());
  h.Add(spacing);
  h.Add(childForceExpandWidth);
  h.Add(childForceExpandHeight);
  h.Add(childControlWidth);
  h.Add(childControlHeight);
  return h.value;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s;
  if (!control) {
    // An uncontrolled child keeps its size, so minimum and preferred are the same and nothing can
    // shrink it.
    s.min = s.preferred = child.sizeDelta()[axis];
    s.flexible = 0;
  } else {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Force expand gives every child a weight of at least 1, so spare space is shared even among
  // children that asked for none.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
  const float pad = Padding(axis);
  // True on the axis the children do not line up along: height for a horizontal group, width for a
  // vertical one. There the largest child counts rather than the sum.
  const bool across = vertical_ != (axis == 1);
  Sizes t{pad, pad, 0};
  // Each group keeps its own list, so nested groups asked below do not disturb it.
  const auto& list = RectChildren();
  for (RectTransform* c : list) {
    const Sizes s = ChildSizes(*c, axis);
    if (across) {
      t.min = std::max(s.min + pad, t.min);
      t.preferred = std::max(s.preferred + pad, t.preferred);
      t.flexible = std::max(s.flexible, t.flexible);
    } else {
      t.min += s.min + spacing;
      t.preferred += s.preferred + spacing;
      t.flexible += s.flexible;
    }
  }
  // The loop added spacing after every child, one too many. Children of 50, 60 and 70 with spacing
  // 10 and padding 20 come to 230, then 220.
  if (!across && !list.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = rectTransform().rect().size()[axis];
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool across = vertical_ != (axis == 1);
  const Sizes totals = Totals(axis);
  const auto& list = RectChildren();

  if (across) {
    const float inner = size - Padding(axis);
    for (RectTransform* c : list) {
      const Sizes s = ChildSizes(*c, axis);
      // With size 100 and padding 20, a child preferring 50 gets 50, a flexible one gets 80, and
      // one with minimum 90 gets 90 and overflows the padding.
      const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*c, axis, start, required);
      } else {
        const float inCell = (required - c->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(*c, axis, start + inCell);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  const float surplus = size - totals.preferred;
  if (surplus > 0) {
    // StartOffset adds the padding itself, so it is taken out here. Alignment of the whole row
    // matters only when no child can absorb the surplus.
    if (totals.flexible == 0) pos = StartOffset(axis, totals.preferred - Padding(axis));
    else if (totals.flexible > 0) flexMultiplier = surplus / totals.flexible;
  }
  float minMaxLerp = 0;
  // Between the totals all children shrink by the same fraction: minimum 100, preferred 300 and
  // size 200 give 0.5. Below the minimum it stays 0 and the children run past the end.
  if (totals.min != totals.preferred) minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
  for (RectTransform* c : list) {
    const Sizes s = ChildSizes(*c, axis);
    const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*c, axis, pos, childSize);
    } else {
      // The child keeps its size and is aligned inside the cell it was given; the next cell still
      // starts after the full cell.
      const float inCell = (childSize - c->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(*c, axis, pos + inCell);
    }
    pos += childSize + spacing;
  }
}

}  // namespace engine
