/*
 * Forwards static getters and setters to the one settings struct held by the current engine's
 * render module, so these functions keep no state of their own. Each call looks the module up
 * again, and a write shows in the next read. The sun differs: it is stored in the struct but read
 * through the module, which picks a light when none was set.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
// Get makes the module on first use, so even a plain read can create it. The reference points into
// that module, so fetch it anew rather than keep it.
RenderSettingsData& S() { return RenderModule::Get().settings(); }
}  // namespace

Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& c) { S().ambientLight = c; }
bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool on) { S().fog = on; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { S().fogMode = mode; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { S().fogColor = c; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float d) { S().fogDensity = d; }
float RenderSettings::fogStartDistance() { return S().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float d) { S().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return S().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float d) { S().fogEndDistance = d; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { S().skybox = std::move(material); }
Color RenderSettings::skyTopColor() { return S().skyTopColor; }
void RenderSettings::SetSkyTopColor(const Color& c) { S().skyTopColor = c; }
Color RenderSettings::skyHorizonColor() { return S().skyHorizonColor; }
void RenderSettings::SetSkyHorizonColor(const Color& c) { S().skyHorizonColor = c; }
Color RenderSettings::skyGroundColor() { return S().skyGroundColor; }
void RenderSettings::SetSkyGroundColor(const Color& c) { S().skyGroundColor = c; }
// Asks the module instead of returning S().sun, which stays empty until a light is set explicitly.
Ref<Light> RenderSettings::sun() { return Ref<Light>(RenderModule::Get().Sun()); }
void RenderSettings::SetSun(const Ref<Light>& light) { S().sun = light; }

}  // namespace engine
