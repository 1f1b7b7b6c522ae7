#include "engine/ui/CanvasScaler.h"

#include <algorithm>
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
  const float sx = width / referenceResolution.x, sy = height / referenceResolution.y;
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(sx, sy);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(sx, sy);
  // Blending in log space keeps a half match fair: double the width and halve the height
  // and the scale stays 1.
  const float logW = std::log(sx);
  const float logH = std::log(sy);
  return std::exp(Mathf::LerpUnclamped(logW, logH, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace engine
