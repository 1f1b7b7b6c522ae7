#pragma once
// Sizes its own rect to what its layout parts ask (a group's children, a text's lines).
#include <cstdint>

#include "engine/ui/UIBehaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour {
  ENGINE_COMPONENT(ContentSizeFitter, UIBehaviour)
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() : UIBehaviour(kUiSizeFitter) {}
  ContentSizeFitter(const ContentSizeFitter& other) = default;

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Engine side.
  void SetLayout(int axis);
  std::uint64_t Signature() const;

 protected:
  void EngineEnable() override;
  void EngineDisable() override;

 private:
  friend struct LayoutRebuilder;
  detail::Fresh<std::uint64_t> signature_;
};

}  // namespace engine
