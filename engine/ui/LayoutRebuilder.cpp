/*
 * Runs the size fitter and layout group of an object, either when their combined signature differs
 * from the stored one or when forced. A forced rebuild walks the active hierarchy, parents before
 * children, so each group works inside the size its parent just gave it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutHash.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T>
T* EnabledPart(const RectTransform& rt, std::uint32_t kind) {
  // The cast relies on the kind bit matching T, so pass the flag that belongs to that type.
  for (UIBehaviour* p : rt.uiParts())
    if ((p->uiKind() & kind) && p->isActiveAndEnabled()) return static_cast<T*>(p);
  return nullptr;
}

std::uint64_t Combined(const ContentSizeFitter* fitter, const LayoutGroup* group) {
  detail::LayoutHash h;
  if (fitter) h.Add(fitter->Signature());
  if (group) h.Add(group->Signature());
  return h.value;
}

void Visit(RectTransform& rt) {
  if (!rt.gameObject().activeInHierarchy()) return;
  LayoutRebuilder::RebuildNode(rt, true);
  for (Transform* c : rt.childrenRaw())
    if (auto* child = AsRect(c)) Visit(*child);
}

}  // namespace

void LayoutRebuilder::RebuildNode(RectTransform& rt, bool force) {
  auto* fitter = EnabledPart<ContentSizeFitter>(rt, kUiSizeFitter);
  auto* group = EnabledPart<LayoutGroup>(rt, kUiLayoutGroup);
  if (!fitter && !group) return;
  // With both parts present only the group's slot is used, holding the hash of the two.
  std::uint64_t& stored = group ? group->signature_.value : fitter->signature_.value;
  if (!force && Combined(fitter, group) == stored) return;
  // Widths first: a text's preferred height depends on the width it was given.
  for (int axis = 0; axis < 2; ++axis) {
    if (fitter) fitter->SetLayout(axis);
    if (group) group->SetLayout(axis);
  }
  // Hashed again after the layout, which moves the very children the signature reads; the earlier
  // hash would make the next check run it again.
  stored = Combined(fitter, group);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Visit(rect); }

}  // namespace engine
