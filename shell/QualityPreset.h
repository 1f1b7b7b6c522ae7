#pragma once
// One rendering quality setting the quality manager can switch to.
#include <string>
#include <vector>

struct QualityPreset {
  std::string name = "Preset";
  bool useEngineQualityLevel = false;
  int engineQualityIndex = 0;
  int targetFPS = 30;  // 0 or less: the manager's default
  bool useVSync = false;
  bool enableShadows = true;
  float shadowDistance = 30;
  int antiAliasing = 0;  // 0, 2, 4 or 8 samples
  int textureLimit = 0;  // mip levels dropped from every texture
  float lodBias = 1;
  // What our renderer actually spends its time on (it draws no shadows): how far it draws,
  // how many particles live at once and the share of the screen resolution the world renders at.
  float drawDistance = 600;
  int particleBudget = 4000;
  float resolutionScale = 1;

  // Low, Medium, High: used when the scene sets no list.
  static std::vector<QualityPreset> BuiltIn();
};
