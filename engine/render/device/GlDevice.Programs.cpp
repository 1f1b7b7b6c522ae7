// GlDevice: the shader programs. Kept cheap per pixel: software GL shades every pixel on the
// CPU, so lighting is Lambert plus fog and nothing more.
#include <string>

#include "engine/core/Log.h"
#include "engine/render/device/GlDevice.h"

namespace engine::gfx {

namespace {

// Holds the GLSL sources and links them into the programs that the draw methods select by
// ProgramId. BuildPrograms walks a table, Link puts the version line, defines and shared blocks in
// front of each body, and Compile reports failures through a string. One mesh fragment source
// serves three programs by way of the LIT and SKY defines. ViewData has to match ViewBlock in the
// drawing code member for member, and the attribute locations have to match the vertex arrays set
// up in C++.
const char* kViewBlock = R"(
layout(std140) uniform ViewData {
  mat4 u_viewProj;
  mat4 u_invViewProj;
  vec4 u_cameraPos;
  vec4 u_camRight;
  vec4 u_camUp;
  vec4 u_fogColor;
  vec4 u_fogParams;  // mode, start, end, density
  vec4 u_ambient;
  vec4 u_lightDir;   // towards the light; w = 1 when on
  vec4 u_lightColor;
  vec4 u_pointPos[8];  // w = range
  vec4 u_pointColor[8];
  ivec4 u_counts;      // x = point lights
  vec4 u_skyTop;
  vec4 u_skyHorizon;
  vec4 u_skyBottom;
  vec4 u_sunDir;       // towards the sun
  vec4 u_sunColor;
};
)";

// Both functions read ViewData, so this text must come after that block. For linear fog with start
// 10 and end 50, a distance of 30 gives (50 - 30) / 40 = 0.5, half surface and half fog. The sky
// gradient uses a square root, so it changes fastest near the horizon: a height of 0.25 is already
// halfway to the top colour.
const char* kFogAndSky = R"(
uniform int u_fogMode;  // 0 fog colour, 1 fade to black (additive), 2 none
vec3 ApplyFog(vec3 c, vec3 world) {
  if (u_fogParams.x < 0.5 || u_fogMode == 2) return c;
  float d = length(world - u_cameraPos.xyz);
  float f;
  if (u_fogParams.x < 1.5) f = (u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 1e-4);
  else if (u_fogParams.x < 2.5) f = exp(-u_fogParams.w * d);
  else { float t = u_fogParams.w * d; f = exp(-t * t); }
  vec3 fogColor = u_fogMode == 1 ? vec3(0.0) : u_fogColor.rgb;
  return mix(fogColor, c, clamp(f, 0.0, 1.0));
}
vec3 SkyColor(vec3 d) {
  float y = clamp(d.y, -1.0, 1.0);
  vec3 c = y >= 0.0 ? mix(u_skyHorizon.rgb, u_skyTop.rgb, sqrt(y))
                    : mix(u_skyHorizon.rgb, u_skyBottom.rgb, sqrt(-y));
  if (u_sunColor.a > 0.0) {
    float s = dot(d, u_sunDir.xyz);
    c += u_sunColor.rgb * u_sunColor.a * (smoothstep(0.9990, 0.9994, s) + 0.3 * pow(max(s, 0.0), 48.0));
  }
  return c;
}
)";

// A mat4 attribute takes four locations, so i_model fills 4 to 7 and i_color starts at 8. Dividing
// the normal by the squared column lengths undoes the scale twice, and multiplying by the matrix
// puts it back once: at scale 2, 1 / 4 * 2 leaves the 1 / 2 that the inverse transpose would give.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in mat4 i_model;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_uvST;
layout(location = 10) in vec4 i_emission;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
flat out vec3 v_emission;
void main() {
  vec4 world = i_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  // Inverse-transpose for rotation x scale models without a matrix inverse.
  mat3 m = mat3(i_model);
  vec3 s2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
  v_normal = m * (a_normal / s2);
  v_color = a_color * i_color;
  v_uv = a_uv * i_uvST.zw + i_uvST.xy;
  v_emission = i_emission.rgb;
  gl_Position = u_viewProj * world;
}
)";

// Back faces use the flipped normal, so the front face winding must be right even for unculled
// meshes. Point lights fall off with the square of the remaining fraction: at distance 5 with
// range 10 the factor is 0.5 * 0.5 = 0.25, and it reaches 0 at the range without a visible edge.
// Emission is added after lighting, so it shows in the dark, but fog still covers it.
const char* kMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
flat in vec3 v_emission;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
#ifdef SKY
  o_color = vec4(SkyColor(normalize(v_world - u_cameraPos.xyz)), 1.0);
#else
  vec4 albedo = v_color * texture(u_texture, v_uv);
#ifdef LIT
  vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
  vec3 light = u_ambient.rgb;
  if (u_lightDir.w > 0.5) light += u_lightColor.rgb * max(dot(n, u_lightDir.xyz), 0.0);
  for (int i = 0; i < u_counts.x; ++i) {
    vec3 d = u_pointPos[i].xyz - v_world;
    float r = u_pointPos[i].w;
    float dist2 = dot(d, d);
    if (dist2 < r * r) {
      float dist = sqrt(dist2);
      float fall = 1.0 - dist / r;
      light += u_pointColor[i].rgb * (fall * fall) * max(dot(n, d / max(dist, 1e-4)), 0.0);
    }
  }
  vec3 rgb = albedo.rgb * light + v_emission;
#else
  vec3 rgb = albedo.rgb + v_emission;
#endif
  o_color = vec4(ApplyFog(rgb, v_world), albedo.a);
#endif
}
)";

// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), a triangle that covers the whole clip
// square. With z equal to w the depth is 1, so the depth function has to let equal values pass
// over a buffer cleared to 1.
const char* kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  // One triangle over the whole view, on the far plane.
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel is taken back to a world point on the far plane; the direction from the camera to it
// selects the sky colour.
const char* kSkyFragment = R"(
in vec2 v_ndc;
out vec4 o_color;
void main() {
  vec4 far = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - u_cameraPos.xyz);
  o_color = vec4(SkyColor(dir), 1.0);
}
)";

// Corners are rotated and scaled in the plane first and then laid along the camera's right and up
// axes, so the quad faces the view. Adding 0.5 maps corners from -0.5 to 0.5 onto texture
// coordinates 0 to 1.
const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 4) in vec4 i_posSize;
layout(location = 5) in vec4 i_color;
layout(location = 6) in float i_rotation;
uniform vec4 u_tint;
uniform vec4 u_uvST;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;
void main() {
  // Positive rotation turns clockwise on screen.
  float c = cos(i_rotation), s = sin(i_rotation);
  vec2 r = vec2(c * a_corner.x + s * a_corner.y, -s * a_corner.x + c * a_corner.y) * i_posSize.w;
  vec3 world = i_posSize.xyz + u_camRight.xyz * r.x + u_camUp.xyz * r.y;
  v_world = world;
  v_color = i_color * u_tint;
  v_uv = (a_corner + 0.5) * u_uvST.zw + u_uvST.xy;
  gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

const char* kParticleFragment = R"(
in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 c = v_color * texture(u_texture, v_uv);
  o_color = vec4(ApplyFog(c.rgb, v_world), c.a);
}
)";

// Pixel positions map to clip space without a flip, so y = 0 is the bottom edge, the same origin
// glScissor uses for clip rectangles.
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

// Returns 0 on failure, with the driver's log in *error, which therefore must not be null. On
// success the caller owns the shader.
GLuint Compile(GLenum type, const std::string& source, std::string* error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  *error = std::string("shader compile failed: ") + log;
  glDeleteShader(shader);
  return 0;
}

// Returns a linked program, or 0 with *error set. Every failure path deletes what was created
// before it.
GLuint Link(const std::string& defines, const std::string& vs, const std::string& fs, bool usesView,
            std::string* error) {
  // The version directive has to come before any other GLSL, and the defines before the code that
  // tests them.
  const std::string head = "#version 330 core\n" + defines + (usesView ? kViewBlock : "");
  GLuint v = Compile(GL_VERTEX_SHADER, head + vs, error);
  if (!v) return 0;
  GLuint f = Compile(GL_FRAGMENT_SHADER, head + (usesView ? kFogAndSky : "") + fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // The program keeps attached shaders alive, so they are only marked here and vanish together
  // with it.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof(log), nullptr, log);
    *error = std::string("shader link failed: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

// Links each program and looks up its uniform locations once, so drawing needs no lookups by name.
// It stops at the first failure, and programs linked before that stay in programs_.
bool GlDevice::BuildPrograms(std::string* error) {
  struct ProgramSource {
    ProgramId id;
    const char* defines;
    const char* vs;
    const char* fs;
    bool usesView;
  };
  const ProgramSource sources[] = {
      {kLit, "#define LIT\n", kMeshVertex, kMeshFragment, true},
      {kUnlit, "", kMeshVertex, kMeshFragment, true},
      {kSkyMesh, "#define SKY\n", kMeshVertex, kMeshFragment, true},
      {kSkyBackground, "", kSkyVertex, kSkyFragment, true},
      {kParticles, "", kParticleVertex, kParticleFragment, true},
      {kUi, "", kUiVertex, kUiFragment, false},
  };
  for (const ProgramSource& s : sources) {
    GLuint id = Link(s.defines, s.vs, s.fs, s.usesView, error);
    if (!id) return false;
    Program& p = programs_[s.id];
    p.id = id;
    // glUniform1i acts on the program in use, so the program has to be bound before its sampler is
    // set. These direct calls do not touch state_.program.
    glUseProgram(id);
    if (s.usesView) {
      GLuint block = glGetUniformBlockIndex(id, "ViewData");
      // The linker may drop an unused block, in which case there is no index to bind.
      if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, 0);
    }
    GLint sampler = glGetUniformLocation(id, "u_texture");
    if (sampler >= 0) glUniform1i(sampler, 0);
    // Names a program does not use yield -1, which glUniform calls ignore and which the draw
    // methods test for fogMode.
    p.fogMode = glGetUniformLocation(id, "u_fogMode");
    p.tint = glGetUniformLocation(id, "u_tint");
    p.uvST = glGetUniformLocation(id, "u_uvST");
    p.screen = glGetUniformLocation(id, "u_screen");
  }
  glUseProgram(0);
  return true;
}

}  // namespace engine::gfx
