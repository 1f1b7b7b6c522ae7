#pragma once
// Base of the UI components: finds (and if need be makes) the object's RectTransform and
// lists itself on it, so the UI module walks canvases without type lookups.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class ILayoutElement;

// What a UI part is, as bits: the module asks a RectTransform for its graphic, mask, group...
enum UiKind : std::uint32_t {
  kUiGraphic = 1u << 0,
  kUiCanvas = 1u << 1,
  kUiCanvasGroup = 1u << 2,
  kUiClipper = 1u << 3,        // Mask, RectMask2D
  kUiLayoutGroup = 1u << 4,
  kUiSizeFitter = 1u << 5,
  kUiLayoutElement = 1u << 6,  // LayoutElement overrides
  kUiEffect = 1u << 7,         // Shadow, Outline
  kUiSelectable = 1u << 8,
  kUiScaler = 1u << 9,
  kUiRaycaster = 1u << 10,
  kUiScrollRect = 1u << 11,
  kUiMask = 1u << 12,          // the clipper is a Mask (not a RectMask2D)
};

namespace detail {
// Run-time state that a cloned component starts afresh instead of copying.
template <class T>
struct Fresh {
  T value{};
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};
}  // namespace detail

class UIBehaviour : public Behaviour {
  ENGINE_COMPONENT(UIBehaviour, Behaviour)
 public:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour& other) : Behaviour(other), kind_(other.kind_) {}
  ~UIBehaviour() override = default;

  // The object's RectTransform; a plain transform is replaced by one on first use.
  RectTransform& rectTransform() const;
  std::uint32_t uiKind() const { return kind_; }
  // Enabled and active in the hierarchy.
  bool IsActive() const { return isActiveAndEnabled(); }
  // What this part tells layouts, if anything (images, texts, groups, layout elements).
  virtual const ILayoutElement* layoutElement() const { return nullptr; }

 protected:
  explicit UIBehaviour(std::uint32_t kind) : kind_(kind) {}
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  std::uint32_t kind_ = 0;
  detail::Fresh<RectTransform*> registeredOn_;
};

}  // namespace engine
