#pragma once
// Base of the layout groups: places the active children (those not ignoring layout) inside
// the padding, aligned by childAlignment, and reports the size that needs. Layouts run in
// pass 10 when one of their inputs changed, or at once through LayoutRebuilder.
#include <cstdint>
#include <vector>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement {
  ENGINE_COMPONENT(LayoutGroup, UIBehaviour)
 public:
  LayoutGroup() : UIBehaviour(kUiLayoutGroup) {}
  LayoutGroup(const LayoutGroup& other) = default;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  const ILayoutElement* layoutElement() const override { return this; }
  float minWidth() const override { return Totals(0).min; }
  float preferredWidth() const override { return Totals(0).preferred; }
  float flexibleWidth() const override { return Totals(0).flexible; }
  float minHeight() const override { return Totals(1).min; }
  float preferredHeight() const override { return Totals(1).preferred; }
  float flexibleHeight() const override { return Totals(1).flexible; }

  // Engine side: places the children along one axis (0 horizontal, then 1 vertical).
  virtual void SetLayout(int axis) = 0;
  // Changes whenever anything the layout reads changes.
  std::uint64_t Signature() const;

 protected:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  virtual Sizes Totals(int axis) const = 0;
  virtual std::uint64_t SettingsHash() const;
  // The children a layout places, in sibling order.
  const std::vector<RectTransform*>& RectChildren() const;
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float Padding(int axis) const { return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()); }
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend struct LayoutRebuilder;
  mutable detail::Fresh<std::vector<RectTransform*>> children_;
  detail::Fresh<std::uint64_t> signature_;
};

// Spacing, control of child sizes and expansion, shared by the horizontal and vertical groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;

  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Sizes Totals(int axis) const override;
  std::uint64_t SettingsHash() const override;

 private:
  Sizes ChildSizes(const RectTransform& child, int axis) const;
  bool vertical_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
};

}  // namespace engine
