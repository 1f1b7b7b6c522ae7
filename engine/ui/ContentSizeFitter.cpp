/*
 * Fits a rect to its minimum or preferred layout size, one axis per SetLayout call, and hashes the
 * inputs of that work into a signature. While enabled, the component is registered with the UI
 * module as a layout controller.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutHash.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

void ContentSizeFitter::EngineEnable() { UIModule::Get().AddLayoutController(*this); }
void ContentSizeFitter::EngineDisable() {
  if (UIModule* m = UIModule::Find()) m->RemoveLayoutController(*this);
}

void ContentSizeFitter::SetLayout(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  RectTransform& rt = rectTransform();
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  // A rect that already has the size is not written again.
  if (rt.rect().size()[axis] == size) return;
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Covers both fit modes, the current size and the wanted sizes; a new setting used by SetLayout
// belongs in here too.
std::uint64_t ContentSizeFitter::Signature() const {
  detail::LayoutHash h;
  h.Add(static_cast<int>(horizontalFit));
  h.Add(static_cast<int>(verticalFit));
  const RectTransform& rt = rectTransform();
  const Rect r = rt.rect();
  h.Add(r.width);
  h.Add(r.height);
  for (int axis = 0; axis < 2; ++axis) {
    h.Add(LayoutUtility::GetMinSize(rt, axis));
    h.Add(LayoutUtility::GetPreferredSize(rt, axis));
  }
  return h.value;
}

}  // namespace engine
