#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"

namespace engine {

void CanvasScaler::EngineEnable() {
  // Added after its canvas: the scale holds from now, not from the next pass.
  if (auto* c = rectTransform().FindPart<Canvas>(kUiCanvas); c && c->isActiveAndEnabled() && c->isRootCanvas())
    UIModule::Get().PlaceCanvas(*c);
}

float CanvasScaler::ComputeScale(float width, float height) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (width <= 0 || height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // Blending in log space keeps a half match fair: double the width and halve the height
  // and the scale stays 1.
  const float logW = std::log(width / referenceResolution.x);
  const float logH = std::log(height / referenceResolution.y);
  return std::exp(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
