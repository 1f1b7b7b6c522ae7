#pragma once
// Materials: a built-in shader kind plus named properties ("_Color", "_MainTex", its offset
// and scale, "_EmissionColor", ...). Assets are shared by std::shared_ptr; a renderer's
// `material()` hands out its own copy. Properties a shader does not use are kept and ignored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/render/device/Device.h"

namespace engine {

struct GpuContext;
using ShaderKind = gfx::ShaderKind;

struct Shader {
  // Built-in names ("Standard", "Unlit/Color", "Particles/Additive", ...) to kinds.
  static std::optional<ShaderKind> Find(std::string_view name);
  static std::string_view Name(ShaderKind kind);
  // Property names to the ids the by-id accessors take (CRC-32 of the name).
  static int PropertyToID(std::string_view name);
};

class Material {
 public:
  // Render queue values: opaque geometry, blended kinds; the sky draws behind everything.
  static constexpr int kQueueBackground = 1000, kQueueGeometry = 2000, kQueueTransparent = 3000;

  explicit Material(ShaderKind shader = ShaderKind::Lit);
  // An unknown shader name logs a warning and gives "Standard".
  explicit Material(std::string_view shaderName);
  // Copies every property; the copy has its own device state.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(ShaderKind shader, const Color& color = Color::white);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = std::string(name); }

  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader);
  std::string_view shaderName() const { return Shader::Name(shader_); }

  // "_Color"
  Color color() const { return GetColor(kColorId); }
  void SetColor(const Color& c) { SetColor(kColorId, c); }

  void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
  void SetColor(int id, const Color& c);
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> t) { SetTexture(Shader::PropertyToID(name), std::move(t)); }
  void SetTexture(int id, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  std::shared_ptr<Texture2D> GetTexture(int id) const;
  void SetTextureOffset(std::string_view name, const Vector2& v) { SetTextureOffset(Shader::PropertyToID(name), v); }
  void SetTextureOffset(int id, const Vector2& v);
  Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
  Vector2 GetTextureOffset(int id) const;
  void SetTextureScale(std::string_view name, const Vector2& v) { SetTextureScale(Shader::PropertyToID(name), v); }
  void SetTextureScale(int id, const Vector2& v);
  Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(Shader::PropertyToID(name)); }
  Vector2 GetTextureScale(int id) const;

  // "_MainTex" and its offset and scale.
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTexId); }
  void SetMainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTexId, std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexId); }
  void SetMainTextureOffset(const Vector2& v) { SetTextureOffset(kMainTexId, v); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTexId); }
  void SetMainTextureScale(const Vector2& v) { SetTextureScale(kMainTexId, v); }

  // Whether the material's shader uses the property.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  // The shader's queue unless set; -1 goes back to the shader's.
  int renderQueue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue < 0 ? -1 : queue; }

  // The device material for drawing, rebuilt only after a change (or a texture upload).
  const gfx::Material& Resolve(const std::shared_ptr<GpuContext>& gpu);

  static const int kColorId, kMainTexId, kEmissionId, kTintId;

 private:
  template <class V>
  using Props = std::vector<std::pair<int, V>>;
  template <class V>
  static const V* FindProp(const Props<V>& props, int id);
  template <class V>
  static void PutProp(Props<V>& props, int id, V value);

  std::string name_;
  ShaderKind shader_;
  int renderQueue_ = -1;
  Props<Color> colors_;
  Props<float> floats_;
  Props<std::shared_ptr<Texture2D>> textures_;
  Props<Vector2> offsets_, scales_;

  gfx::Material resolved_;
  gfx::TextureHandle resolvedTexture_;
  bool dirty_ = true;
};

}  // namespace engine
