/*
 * Reduces the layout parts on one object to a single minimum, preferred or flexible size per axis.
 * Nothing is cached: reading a nested group measures its children again, so cost grows with
 * nesting.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum class Value { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Value v, int axis) {
  switch (v) {
    case Value::Min: return axis == 0 ? e.minWidth() : e.minHeight();
    case Value::Preferred: return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    case Value::Flexible: return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
  }
  return -1;
}

float Combine(const RectTransform& rect, Value v, int axis, float fallback) {
  float best = fallback;
  // Starts far below ordinary priorities, so the first part with a value replaces the fallback.
  int bestPriority = -1000000;
  for (UIBehaviour* part : rect.uiParts()) {
    if (!part->isActiveAndEnabled()) continue;
    const ILayoutElement* e = part->layoutElement();
    if (!e) continue;
    const float value = Read(*e, v, axis);
    // Negative means no opinion, so a LayoutElement at -1 lets a lower priority part decide. This
    // also keeps results from going below zero.
    if (value < 0) continue;
    const int priority = e->layoutPriority();
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority && value > best) {
      best = value;
    }
  }
  return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Combine(rect, Value::Min, axis, 0); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  // A minimum of 80 with a preferred size of 50 gives 80, so shrinking from preferred to minimum
  // never runs backwards.
  return std::max(GetMinSize(rect, axis), Combine(rect, Value::Preferred, axis, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Combine(rect, Value::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  // One enabled element with the flag is enough; disabling that element brings the object back
  // into the layout.
  for (UIBehaviour* part : rect.uiParts())
    if ((part->uiKind() & kUiLayoutElement) && part->isActiveAndEnabled() && static_cast<LayoutElement*>(part)->ignoreLayout)
      return true;
  return false;
}

}  // namespace engine
