/*
 * Paints the town's textures texel by texel from hashed noise and simple pixel rules, puts them
 * into tinted materials, and builds box, road and flat meshes on demand. The constructor fills the
 * material members; later calls touch only the three mesh caches. Box, Road and Flat take the same
 * path: round the arguments to a centimetre key, return the cached mesh if there is one, otherwise
 * write quads into a MeshWriter, finish it and store it. Callers with the same key hold the same
 * mesh, so altering a returned mesh alters it for all of them.
 */
#include "content/town/TownAssets.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace content {

using namespace engine;

namespace {

// Smooth value noise in [0, 1], repeating every `period` cells, so tiled textures have no seam.
float Hash(int x, int y, std::uint32_t salt) {
  // Unsigned arithmetic wraps on overflow, so large or negative coordinates are well defined. A
  // different salt gives a different pattern over the same coordinates.
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Sixteen bits over 65535, so both 0 and 1 can come out.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}
// Blends the hashes of the four lattice points around (x, y): along x on the lower and upper edge
// of the cell, then along y between the two results.
float Noise(float x, float y, int period, std::uint32_t salt) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) {
    // The second modulo handles negative indices: with period 8, -1 stays -1 after the first and
    // becomes 7, while 8 becomes 0.
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, salt);
  };
  // These weights have zero slope at both ends, so neighbouring cells meet without the crease that
  // linear weights would show.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Mathf::Lerp(at(x0, y0), at(x0 + 1, y0), sx), b = Mathf::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
  return Mathf::Lerp(a, b, sy);
}

// Calls `f` once per texel with whole texel indices, so the patterns below are written in texels,
// not uv. Apply comes after the whole picture is set.
std::shared_ptr<Texture2D> Paint(const char* name, int w, int h, FilterMode filter,
                                 const std::function<Color(int, int)>& f) {
  auto tex = std::make_shared<Texture2D>(w, h);
  tex->SetName(name);
  tex->SetFilterMode(filter);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, f(x, y));
  tex->Apply();
  return tex;
}

// Brightness around 1 with soft blotches: multiplied into a surface colour.
std::shared_ptr<Texture2D> Mottled(const char* name, float depth, std::uint32_t salt) {
  constexpr int kSize = 64;
  return Paint(name, kSize, kSize, FilterMode::Trilinear, [=](int x, int y) {
    // Two layers, blotches of 8 texels and finer ones of 3, with weights that add up to 1, so n
    // stays in [0, 1].
    const float n =
        0.6f * Noise(x / 8.0f, y / 8.0f, kSize / 8, salt) + 0.4f * Noise(x / 3.0f, y / 3.0f, 64 / 3 + 1, salt + 7);
    // Runs from 1 - depth to 1, so it can only darken: a depth of 0.22 gives 0.78 to 1.
    const float v = 1 - depth + depth * n;
    return Color(v, v, v, 1);
  });
}

// Unsmoothed grain: one hash per texel gives 0.25 to 0.29, with blue 4% higher.
Color Asphalt(int x, int y) {
  const float v = 0.25f + 0.04f * Hash(x, y, 11);
  return {v, v, v * 1.04f, 1};
}

// Several materials can share one texture under different tints. Without a texture the main
// texture stays as Material::Create left it.
std::shared_ptr<Material> Make(const char* name, const Color& color, std::shared_ptr<Texture2D> tex = nullptr,
                               ShaderKind kind = ShaderKind::Lit) {
  auto m = Material::Create(kind, color);
  m->SetName(name);
  if (tex) m->SetMainTexture(std::move(tex));
  return m;
}

std::shared_ptr<Material> Sky(const char* name, const Color& top, const Color& horizon, const Color& ground) {
  auto sky = std::make_shared<Material>("Skybox/Procedural");
  sky->SetName(name);
  sky->SetColor("_SkyColor", top);
  sky->SetColor("_HorizonColor", horizon);
  sky->SetColor("_GroundColor", ground);
  return sky;
}

// Cache keys hold whole centimetres, because floats that differ by a rounding error would miss
// each other in the map: 3.5 and 3.500001 both give 350. Sizes that round alike share whichever
// mesh was built first.
int Cm(float metres) { return static_cast<int>(std::lround(metres * 100)); }

// Mesh writer: quads given as corners seen from the front, bottom-left first, clockwise.
struct MeshWriter {
  // Parallel arrays: entry i of each describes vertex i, so they must grow together, as they do in
  // Quad.
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<Color> c;
  // One index list per submesh, starting with an empty submesh 0.
  std::vector<std::vector<int>> tris{1};

  // Each quad gets four vertices of its own even where corners coincide, because faces that meet
  // at an edge need different normals, uvs and colours.
  void Quad(int sub, const Vector3 (&p)[4], const Vector3& normal, const Vector2 (&t)[4], const Color& colour) {
    // A higher submesh also creates those below it, empty until filled: Road writes submesh 1
    // before 0 when there is a crossing at the start.
    if (static_cast<int>(tris.size()) <= sub) tris.resize(sub + 1);
    const int base = static_cast<int>(v.size());
    for (int i = 0; i < 4; ++i) {
      v.push_back(p[i]);
      n.push_back(normal);
      uv.push_back(t[i]);
      c.push_back(colour);
    }
    // Both triangles keep the clockwise order of the corners. For the second quad base is 4,
    // giving 4 5 6 and 4 6 7.
    tris[sub].insert(tris[sub].end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  // Hands the arrays over with std::move, so a writer serves for one mesh and must not be used
  // afterwards.
  std::shared_ptr<Mesh> Finish(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->SetSubMeshCount(static_cast<int>(tris.size()));
    for (int i = 0; i < static_cast<int>(tris.size()); ++i) mesh->SetTriangles(std::move(tris[i]), i);
    mesh->RecalculateBounds();
    return mesh;
  }
};

}  // namespace

TownAssets::TownAssets() {
  auto grassTex = Mottled("Grass", 0.22f, 1);
  auto sandTex = Mottled("Sand", 0.12f, 2);
  auto roughTex = Mottled("Rough", 0.3f, 3);
  auto concreteTex = Mottled("Concrete", 0.1f, 4);

  // One window per 4 x 3.5 m of wall; the border is plain wall.
  auto facadeTex = Paint("Facade", 32, 32, FilterMode::Trilinear, [](int x, int y) {
    // Glass covers texels 7 to 24 across and 9 to 27 up; g rises from 0.3 to 0.516 over those
    // rows.
    if (x >= 7 && x < 25 && y >= 9 && y < 28) {
      const float g = 0.3f + 0.012f * (y - 9);
      return Color(g * 0.85f, g * 0.95f, g * 1.15f, 1);
    }
    // A sill one texel wider than the glass on each side.
    if (y == 8 && x >= 6 && x < 26) return Color(0.8f, 0.8f, 0.8f, 1);
    return Color(1, 1, 1, 1);
  });
  // Across the carriageway (u, 12 m) and 6 m along it (v): parking bays, lane edges, dashed centre.
  auto roadTex = Paint("Road", 48, 24, FilterMode::Trilinear, [](int x, int y) {
    const Color paint(0.88f, 0.88f, 0.86f, 1);
    // At 0.25 m a texel the centre line is 0.5 m wide, with 3 m of dash and 3 m of gap per repeat.
    if ((x == 23 || x == 24) && y < 12) return paint;
    // The two columns mirror each other (47 - 10 = 37) and leave a 2.5 m parking strip outside
    // each.
    if (x == 10 || x == 37) return paint;
    if (y == 0 && (x < 10 || x > 37)) return paint;
    return Asphalt(x, y);
  });
  // Bars of two texels alternate with gaps as wide. `x > 1` drops the bar at the road's edge, so
  // the first covers texels 4 and 5 and the last 44 and 45. The bars don't depend on y, so Road
  // can stretch the texture over a crossing of any length.
  auto zebraTex = Paint("Crossing", 48, 4, FilterMode::Trilinear, [](int x, int y) {
    return (x / 2) % 2 == 0 && x > 1 && x < 46 ? Color(0.9f, 0.9f, 0.88f, 1) : Asphalt(x, y);
  });
  // 45 m across, 30 m along: edge lines and the dashed centre line.
  auto runwayTex = Paint("Runway", 45, 30, FilterMode::Trilinear, [](int x, int y) {
    const Color paint(0.9f, 0.9f, 0.9f, 1);
    if (x == 2 || x == 42) return paint;
    // Column 22 is the middle of 45; dash and gap are 15 m each.
    if (x == 22 && y < 15) return paint;
    return Asphalt(x, y);
  });
  // 1 m slabs with grout, 2 m a repeat.
  auto pavingTex = Paint("Paving", 32, 32, FilterMode::Trilinear, [](int x, int y) {
    if (x % 16 == 0 || y % 16 == 0) return Color(0.78f, 0.78f, 0.78f, 1);
    // Dividing by 16 gives the slab's index, so a whole slab gets one shade, from 0.95 to 1.
    const float v = 0.95f + 0.05f * Hash(x / 16, y / 16, 5);
    return Color(v, v, v, 1);
  });
  // Bricks of 50 x 25 cm, every other row shifted; 1 m by 0.5 m a repeat.
  auto brickTex = Paint("Brick", 16, 8, FilterMode::Trilinear, [](int x, int y) {
    const int row = y / 2;
    // Odd rows move by 4 texels, half a brick: upright joints fall at x = 0 and 8 in even rows, at
    // 4 and 12 in odd ones.
    const int shifted = (x + (row % 2) * 4) % 8;
    if (y % 2 == 0 || shifted == 0) return Color(0.82f, 0.8f, 0.76f, 1);
    const float v = 0.85f + 0.15f * Hash((x + (row % 2) * 4) / 8, row, 9);
    return Color(v, v, v, 1);
  });

  grass = Make("Town Grass", {0.4f, 0.56f, 0.3f, 1}, grassTex);
  jungleFloor = Make("Town Jungle Floor", {0.26f, 0.38f, 0.19f, 1}, grassTex);
  sand = Make("Town Sand", {0.87f, 0.79f, 0.6f, 1}, sandTex);
  wetSand = Make("Town Shore", {0.7f, 0.64f, 0.5f, 1}, sandTex);
  dirt = Make("Town Dirt", {0.55f, 0.43f, 0.31f, 1}, roughTex);
  rock = Make("Town Rock", {0.5f, 0.5f, 0.52f, 1}, roughTex);
  asphalt = Make("Town Asphalt", {0.27f, 0.27f, 0.29f, 1});
  // The road, crossing and runway textures already hold their final colours, so a white tint
  // leaves them as painted.
  road = Make("Town Road", Color::white, roadTex);
  zebra = Make("Town Crossing", Color::white, zebraTex);
  runway = Make("Town Runway", Color::white, runwayTex);
  paving = Make("Town Paving", {0.78f, 0.77f, 0.74f, 1}, pavingTex);
  concrete = Make("Town Concrete", {0.68f, 0.68f, 0.66f, 1}, concreteTex);
  plaza = Make("Town Plaza", {0.86f, 0.74f, 0.62f, 1}, pavingTex);
  water = Make("Town Sea", {0.1f, 0.33f, 0.48f, 0.82f}, nullptr, ShaderKind::Transparent);
  pond = Make("Town Pond", {0.2f, 0.42f, 0.38f, 0.85f}, nullptr, ShaderKind::Transparent);

  // Order and count matter: TownBuilder reads facades[0], [4] and [5] by index for the bank and
  // the hero's home. Reordering changes their colours, and fewer than six entries would be read
  // past the end.
  const Color facadeTints[] = {{0.93f, 0.9f, 0.84f, 1}, {0.78f, 0.82f, 0.86f, 1}, {0.86f, 0.74f, 0.62f, 1},
                               {0.7f, 0.72f, 0.7f, 1},  {0.92f, 0.84f, 0.7f, 1},  {0.66f, 0.74f, 0.8f, 1}};
  for (const Color& c : facadeTints) {
    facades.push_back(Make("Town Facade", c, facadeTex));
  }
  brick = Make("Town Brick", {0.66f, 0.32f, 0.24f, 1}, brickTex);
  roof = Make("Town Roof", {0.42f, 0.42f, 0.44f, 1});
  houseRoof = Make("Town House Roof", {0.62f, 0.27f, 0.2f, 1});
  glass = Make("Town Glass", {0.36f, 0.5f, 0.6f, 1});
  metal = Make("Town Metal", {0.62f, 0.64f, 0.67f, 1});
  darkMetal = Make("Town Dark Metal", {0.22f, 0.23f, 0.25f, 1});
  wood = Make("Town Wood", {0.52f, 0.38f, 0.25f, 1});
  rust = Make("Town Rust", {0.56f, 0.32f, 0.22f, 1});

  trunk = Make("Town Trunk", {0.4f, 0.29f, 0.19f, 1});
  for (const Color& c : {Color(0.24f, 0.46f, 0.2f, 1), Color(0.3f, 0.52f, 0.22f, 1), Color(0.2f, 0.4f, 0.24f, 1)})
    leafColours.push_back(Make("Town Leaves", c, grassTex));
  lampPost = Make("Town Lamp Post", {0.2f, 0.21f, 0.23f, 1});
  lampGlass = Make("Town Lamp", {0.95f, 0.92f, 0.8f, 1});
  bench = Make("Town Bench", {0.45f, 0.3f, 0.2f, 1});
  auto streak = Paint("Rain Streak", 8, 32, FilterMode::Bilinear, [](int x, int y) {
    // Only columns 3 and 4 show: each lies 0.5 from the centre and gets 1 - 0.5 / 1.5 = 0.67,
    // while columns 2 and 5 reach 0 and those further out go negative, hence the clamp. The half
    // sine fades the streak towards both ends.
    const float across = 1 - std::abs(x - 3.5f) / 1.5f, along = std::sin((y + 0.5f) / 32 * 3.14159f);
    return Color(1, 1, 1, Mathf::Clamp01(across) * along);
  });
  // Keeps filtering at one edge from blending in texels of the opposite edge.
  streak->SetWrapMode(TextureWrapMode::Clamp);
  rain = Make("Town Rain", {0.8f, 0.85f, 0.92f, 0.7f}, streak, ShaderKind::Particle);
  // Also read by index: paints[0] colours the grappling anchors and paints[2] the bank sign.
  const Color paintColours[] = {{0.8f, 0.18f, 0.15f, 1}, {0.16f, 0.36f, 0.72f, 1}, {0.95f, 0.76f, 0.15f, 1},
                                {0.2f, 0.6f, 0.3f, 1},   {0.95f, 0.5f, 0.12f, 1},  {0.95f, 0.95f, 0.95f, 1},
                                {0.9f, 0.4f, 0.65f, 1},  {0.5f, 0.3f, 0.7f, 1}};
  for (const Color& c : paintColours) paints.push_back(Make("Town Paint", c));

  // Below the horizon each sky fades into its fog, so the edge of the world never shows.
  daySky = Sky("Town Day Sky", {0.3f, 0.55f, 0.9f, 1}, {0.78f, 0.86f, 0.94f, 1}, kDayFog);
  nightSky = Sky("Town Night Sky", {0.02f, 0.03f, 0.1f, 1}, {0.1f, 0.12f, 0.22f, 1}, kNightFog);
  rainSky = Sky("Town Rain Sky", {0.36f, 0.4f, 0.45f, 1}, {0.58f, 0.6f, 0.63f, 1}, kRainFog);
}

std::shared_ptr<Mesh> TownAssets::Cube() { return Mesh::Primitive(PrimitiveType::Cube); }
std::shared_ptr<Mesh> TownAssets::Cylinder() { return Mesh::Primitive(PrimitiveType::Cylinder); }
std::shared_ptr<Mesh> TownAssets::Sphere() { return Mesh::Primitive(PrimitiveType::Sphere); }

// Sides and top all go into submesh 0, so one material draws the box. A 24 x 42 x 24 m tower with
// 4 x 3.5 m cells gets 6 by 12 repeats on a side; a width that is no multiple of the cell cuts the
// last repeat short.
std::shared_ptr<Mesh> TownAssets::Box(const Vector3& size, float cellWide, float cellHigh, BoxTop top,
                                      const Color& topTint) {
  // Whatever shapes the vertices, uvs or colours has to be in the key, or a call would get a mesh
  // built for other arguments. The tint is packed as 0xRRGGBB, so tints that differ only in alpha
  // share a mesh.
  const auto key = std::make_tuple(
      Cm(size.x), Cm(size.y), Cm(size.z), Cm(cellWide), Cm(cellHigh), static_cast<int>(top),
      static_cast<std::uint32_t>(Color32(topTint).r) << 16 | Color32(topTint).g << 8 | Color32(topTint).b);
  if (auto it = boxes_.find(key); it != boxes_.end()) return it->second;
  const Vector3 h = size * 0.5f;
  MeshWriter w;
  const float vTop = size.y / cellHigh;
  // Sides, seen from outside: +Z, -Z, +X, -X.
  struct Side {
    // `right` is the viewer's right when facing the side from outside, which is why +Z pairs with
    // left. `width` is the full extent along it, `depth` the half extent along the normal.
    Vector3 normal, right;
    float width, depth;
  };
  const Side sides[] = {{Vector3::forward, Vector3::left, size.x, h.z},
                        {Vector3::back, Vector3::right, size.x, h.z},
                        {Vector3::right, Vector3::forward, size.z, h.x},
                        {Vector3::left, Vector3::back, size.z, h.x}};
  for (const Side& s : sides) {
    const Vector3 centre = s.normal * s.depth;
    const Vector3 r = s.right * (s.width * 0.5f);
    const float uRight = s.width / cellWide;
    const Vector3 p[4] = {centre - r - Vector3(0, h.y, 0), centre - r + Vector3(0, h.y, 0),
                          centre + r + Vector3(0, h.y, 0), centre + r - Vector3(0, h.y, 0)};
    const Vector2 t[4] = {{0, 0}, {0, vTop}, {uRight, vTop}, {uRight, 0}};
    // White vertex colours keep the top tint off the walls.
    w.Quad(0, p, s.normal, t, Color::white);
  }
  const Vector3 p[4] = {{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}};
  if (top == BoxTop::Tiled) {
    // Both directions repeat by cellWide; cellHigh applies to the sides alone.
    const Vector2 t[4] = {
        {0, 0}, {0, size.z / cellWide}, {size.x / cellWide, size.z / cellWide}, {size.x / cellWide, 0}};
    w.Quad(0, p, Vector3::up, t, topTint);
  } else {
    // A texel of the wall between windows: the roof takes its colour from the tint alone.
    const Vector2 t[4] = {{0.05f, 0.05f}, {0.05f, 0.05f}, {0.05f, 0.05f}, {0.05f, 0.05f}};
    // On the 32-texel facade 0.05 lands at 1.6, inside the white border.
    w.Quad(0, p, Vector3::up, t, topTint);
  }
  auto mesh = w.Finish("Town Box");
  boxes_[key] = mesh;
  return mesh;
}

// Lays up to three strips end to end. A length of 60 with crossings of 4 gives -30 to -26, -26 to
// 26 and 26 to 30, and v on the middle strip runs to 52 / 6 = 8.67.
std::shared_ptr<Mesh> TownAssets::Road(float length, float crossingStart, float crossingEnd) {
  const auto key = std::make_tuple(Cm(length), Cm(crossingStart), Cm(crossingEnd));
  if (auto it = roads_.find(key); it != roads_.end()) return it->second;
  constexpr float kHalfWidth = 6, kRepeat = 6;
  MeshWriter w;
  auto strip = [&](int sub, float z0, float z1, float v0, float v1) {
    const Vector3 p[4] = {{-kHalfWidth, 0, z0}, {-kHalfWidth, 0, z1}, {kHalfWidth, 0, z1}, {kHalfWidth, 0, z0}};
    const Vector2 t[4] = {{0, v0}, {0, v1}, {1, v1}, {1, v0}};
    w.Quad(sub, p, Vector3::up, t, Color::white);
  };
  const float half = length * 0.5f;
  const float z0 = -half + crossingStart, z1 = half - crossingEnd;
  // Without crossings the mesh has submesh 0 alone.
  if (crossingStart > 0) strip(1, -half, z0, 0, 1);
  // Left out when the crossings take up the whole length.
  if (z1 > z0) strip(0, z0, z1, 0, (z1 - z0) / kRepeat);
  if (crossingEnd > 0) strip(1, z1, half, 0, 1);
  auto mesh = w.Finish("Town Road");
  roads_[key] = mesh;
  return mesh;
}

// Laid out like the tiled top of a box, but at the pivot's height: 30 x 20 m with a 10 m cell
// gives uvs up to 3 and 2.
std::shared_ptr<Mesh> TownAssets::Flat(float sizeX, float sizeZ, float cell) {
  const auto key = std::make_tuple(Cm(sizeX), Cm(sizeZ), Cm(cell));
  if (auto it = flats_.find(key); it != flats_.end()) return it->second;
  MeshWriter w;
  const float hx = sizeX * 0.5f, hz = sizeZ * 0.5f;
  const Vector3 p[4] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
  const Vector2 t[4] = {{0, 0}, {0, sizeZ / cell}, {sizeX / cell, sizeZ / cell}, {sizeX / cell, 0}};
  w.Quad(0, p, Vector3::up, t, Color::white);
  auto mesh = w.Finish("Town Flat");
  flats_[key] = mesh;
  return mesh;
}

}  // namespace content
