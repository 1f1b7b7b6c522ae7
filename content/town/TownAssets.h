#pragma once
// The town's shared look: a handful of procedural textures, one material per surface kind and
// the meshes the generator shapes (boxes with their texture laid out in metres, road pieces),
// each made once and shared by every object that uses it, so the renderer batches them.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

// How a box mesh lays its texture on the top face.
enum class BoxTop {
  Tiled,  // the texture repeats every cell, like the sides
  Plain,  // one texel of the texture's border (a roof), tinted by the top colour
};

class TownAssets {
 public:
  TownAssets();

  // Surfaces.
  std::shared_ptr<engine::Material> grass, jungleFloor, sand, wetSand, dirt, rock, asphalt, road, zebra, runway, paving,
      concrete, plaza, water, pond;
  // Buildings and structures.
  std::shared_ptr<engine::Material> facade, brick, roof, houseRoof, glass, metal, darkMetal, wood, rust;
  // Nature and street furniture.
  std::shared_ptr<engine::Material> trunk, lampPost, lampGlass, bench;
  // Falling rain: a thin vertical streak on each camera-facing particle.
  std::shared_ptr<engine::Material> rain;
  // Facade tints over one window texture, leaf greens, and bright paints for containers and
  // rides: several materials over the same texture still draw as one batch per mesh.
  std::vector<std::shared_ptr<engine::Material>> facades, leafColours, paints;
  // Sky for day, night and rain, and the fog colour of each.
  static constexpr engine::Color kDayFog{0.78f, 0.86f, 0.94f, 1}, kNightFog{0.07f, 0.08f, 0.15f, 1},
      kRainFog{0.55f, 0.57f, 0.6f, 1};
  std::shared_ptr<engine::Material> daySky, nightSky, rainSky;

  // A box of the given size, centred on its pivot, its texture repeating every cell (metres
  // across the faces by metres up them); cached by size and layout. No bottom face.
  std::shared_ptr<engine::Mesh> Box(const engine::Vector3& size, float cellWide, float cellHigh, BoxTop top,
                                    const engine::Color& topTint = engine::Color::white);
  // A road between two junctions: `length` along +Z, 12 m across, its top at the pivot. Submesh
  // 0 is the marked carriageway, submesh 1 the zebra crossings at the start (-Z) and end (+Z)
  // ends, each as long as given (0: none).
  std::shared_ptr<engine::Mesh> Road(float length, float crossingStart, float crossingEnd);
  // A flat rectangle facing up, centred on the pivot, its texture repeating every cell.
  std::shared_ptr<engine::Mesh> Flat(float sizeX, float sizeZ, float cell);

  static std::shared_ptr<engine::Mesh> Cube();
  static std::shared_ptr<engine::Mesh> Cylinder();  // 2 m tall, 1 m across
  static std::shared_ptr<engine::Mesh> Sphere();    // 1 m across

 private:
  std::map<std::tuple<int, int, int, int, int, int, std::uint32_t>, std::shared_ptr<engine::Mesh>> boxes_;
  std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Mesh>> roads_;
  std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Mesh>> flats_;
};

}  // namespace content
