#pragma once
// Inside the town generator: the builder that lays the town out, split by theme over
// TownBuilder.*.cpp. Only BuildTown() (Town.h) is for the rest of the game.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/TagsAndLayers.h"
#include "content/town/Town.h"
#include "content/town/TownAssets.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "kits/traffic/Lane.h"

namespace engine {
class Light;
}

namespace content {
class TownAtmosphere;
}

namespace content {

enum class TreeKind { Park, Jungle, Palm };

// What a built piece takes part in.
enum class Solid { None, Box, Trigger };

class TownBuilder {
 public:
  explicit TownBuilder(std::uint32_t seed);
  Town& Build();

  // Heights used throughout.
  static constexpr float kStreet = Town::kStreetHeight;
  static constexpr float kKerb = Town::kStreetHeight + Town::kKerbHeight;  // sidewalks, plazas, parks

 private:
  // ---- road network (TownBuilder.Roads.cpp)
  struct Node {
    engine::Vector3 position;
    std::vector<int> edges;
    engine::Ref<kit::traffic::Junction> junction;
  };
  struct Edge {
    int a, b;
    float speedLimit;
    engine::Ref<kit::traffic::Lane> forward, backward;  // a to b, b to a
  };
  void LayOutRoads();
  void BuildRoads();
  void BuildRoadSurface(const Edge& e);
  void BuildNodeSurface(int node);
  void BuildLanes();
  void ConnectJunction(int node);
  void BuildParking(const Edge& e);
  void BuildStreetLights(const Edge& e);
  int AddNode(float x, float z);
  void AddEdge(int a, int b, float speedLimit);
  int Degree(int node) const { return static_cast<int>(nodes_[node].edges.size()); }
  // Unit direction from node `from` along edge `e`.
  engine::Vector3 Along(const Edge& e, int from) const;

  // ---- the rest of the world
  void BuildSky();     // TownBuilder.Sky.cpp
  void BuildBlocks();  // TownBuilder.Blocks.cpp
  void BuildBlock(int col, int row);
  void BuildPark(engine::Transform& parent, const engine::Vector3& centre, float size, bool central);
  void BuildPlots(engine::Transform& parent, const engine::Vector3& centre, float size, int minFloors, int maxFloors,
                  float wallRunChance, engine::Vector3* tallestRoof = nullptr);
  // Returns the middle of the roof.
  engine::Vector3 BuildBuilding(engine::Transform& parent, const engine::Vector3& base, const engine::Vector3& size,
                                bool wallRun, const engine::Vector3& street);
  void BuildHouse(engine::Transform& parent, const engine::Vector3& base, float yaw, bool home);
  // "WallRun Start": on the sidewalk before an end of the longest wall-run wall.
  void PlaceWallRunStart();
  void BuildBank(engine::Transform& parent, const engine::Vector3& base);
  void BuildWaterfront();  // TownBuilder.Waterfront.cpp
  void BuildHarbour(engine::Transform& parent);
  void BuildBeach(engine::Transform& parent);
  void BuildWarzoneShore(engine::Transform& parent);
  // A shore sloping from the promenade down under the sea, between two x.
  void Shore(engine::Transform& parent, std::string_view name, float west, float east,
             const std::shared_ptr<engine::Material>& material);
  void BuildFairground();  // TownBuilder.Fairground.cpp
  void BuildFairgroundPlaza(engine::Transform& parent);  // the plaza, its gate and fence
  void BuildFerrisWheel(engine::Transform& parent, const engine::Vector3& base);
  void BuildRollerCoaster(engine::Transform& parent, const engine::Vector3& centre);
  void BuildCarousel(engine::Transform& parent);
  void BuildOctopus(engine::Transform& parent);
  void BuildFreeFall(engine::Transform& parent);
  void BuildSkyDrop(engine::Transform& parent);
  void BuildScrambler(engine::Transform& parent);
  void BuildTeaCups(engine::Transform& parent);
  void BuildWaterSlide(engine::Transform& parent);
  void BuildChairLift(engine::Transform& parent);
  void BuildTram(engine::Transform& parent);
  void BuildBottleBooth(engine::Transform& parent);
  void BuildFairgroundStalls(engine::Transform& parent);  // food stalls, trees, the sky wheel drop
  engine::Transform& Ride(engine::Transform& parent, std::string_view name, const engine::Vector3& base,
                          const engine::Vector3& exitOffset, float triggerSize);
  void BuildOutskirts();  // TownBuilder.Outskirts.cpp
  void BuildJungle(engine::Transform& parent);
  void BuildDuckPond(engine::Transform& parent, const engine::Vector3& centre);
  void BuildAirport(engine::Transform& parent);
  void BuildPlaces();  // TownBuilder.Places.cpp
  void BuildBounds();  // TownBuilder.Bounds.cpp

  // ---- pieces (TownBuilder.cpp)
  engine::Transform& Group(std::string_view name, engine::Transform* parent);
  // An object drawing `mesh` with `material`, posed in the world under `parent` (pieces take
  // world positions throughout; groups are never scaled).
  engine::GameObject& Draw(engine::Transform& parent, std::string_view name, const std::shared_ptr<engine::Mesh>& mesh,
                           const std::shared_ptr<engine::Material>& material, const engine::Vector3& position,
                           const engine::Quaternion& rotation = engine::Quaternion::identity,
                           const engine::Vector3& scale = engine::Vector3::one);
  // A scaled cube centred on `centre`, optionally turned about the vertical by `yaw` degrees.
  engine::GameObject& Cube(engine::Transform& parent, std::string_view name, const engine::Vector3& centre,
                           const engine::Vector3& size, const std::shared_ptr<engine::Material>& material,
                           Solid solid = Solid::Box, float yaw = 0, int layer = Layers::Default);
  // A cube with its texture laid out in metres (cells across and up), centred on `centre`.
  engine::GameObject& Slab(engine::Transform& parent, std::string_view name, const engine::Vector3& centre,
                           const engine::Vector3& size, const std::shared_ptr<engine::Material>& material,
                           float cellWide, float cellHigh, BoxTop top = BoxTop::Tiled,
                           const engine::Color& topTint = engine::Color::white, float yaw = 0);
  // An upright cylinder standing on `base`.
  engine::GameObject& Post(engine::Transform& parent, std::string_view name, const engine::Vector3& base,
                           float diameter, float height, const std::shared_ptr<engine::Material>& material,
                           Solid solid = Solid::Box, int layer = Layers::Props);
  engine::GameObject& Ball(engine::Transform& parent, std::string_view name, const engine::Vector3& centre,
                           const engine::Vector3& size, const std::shared_ptr<engine::Material>& material);
  // `walkedAround`: it stands where people walk, so the navmesh leaves room round its trunk.
  void Tree(engine::Transform& parent, const engine::Vector3& base, float height, TreeKind kind = TreeKind::Park,
            bool walkedAround = true);
  engine::Transform& Place(engine::Transform& parent, std::string_view name, const engine::Vector3& position,
                           float yaw = 0);
  // A trigger zone on the triggers layer (water volumes move themselves to the water layer).
  engine::GameObject& Trigger(engine::Transform& parent, std::string_view name, const engine::Vector3& centre,
                              const engine::Vector3& size, std::string_view tag = "Untagged");
  // Water: a trigger on the water layer tagged "Water", its object at the surface (swimming
  // reads the surface from the object's height) and its box hanging `size.y` below.
  engine::GameObject& WaterVolume(engine::Transform& parent, std::string_view name, const engine::Vector3& surfaceCentre,
                                  const engine::Vector3& size);
  void BuildHarbourSteps(engine::Transform& parent, float x, float quayEdge);
  // Navigation: a box whose top pedestrians and soldiers walk on, and one they walk around.
  void Walkable(const engine::Vector3& centre, const engine::Vector3& size,
                const engine::Quaternion& rotation = engine::Quaternion::identity);
  void Obstacle(const engine::Vector3& centre, const engine::Vector3& size);
  const std::shared_ptr<engine::Material>& Pick(const std::vector<std::shared_ptr<engine::Material>>& list);
  float Range(float a, float b) { return rng_.Range(a, b); }
  int Below(int n) { return rng_.Next(n); }

  std::uint32_t seed_;
  engine::Rng rng_;
  TownAssets assets_;
  Town* town_ = nullptr;
  engine::Transform* root_ = nullptr;
  engine::Transform* places_ = nullptr;
  std::vector<Node> nodes_;
  std::vector<Edge> edges_;
  kit::traffic::LaneNetwork* network_ = nullptr;
  engine::Transform *roadGroup_ = nullptr, *sidewalkGroup_ = nullptr, *laneGroup_ = nullptr, *parkingGroup_ = nullptr,
                    *lampGroup_ = nullptr, *blockGroup_ = nullptr;
  std::vector<engine::Ref<engine::Light>> lamps_;
  TownAtmosphere* atmosphere_ = nullptr;
  float waterTop_ = -std::numeric_limits<float>::infinity();  // the highest water volume's top
  std::vector<int> gridX_, gridZ_;  // road centre lines of the downtown grid, west to east, south to north
  // The street faces of the wall-run walls: middle of the face at lot height, along the street,
  // out to it, the wall's length and how far out the sidewalk begins.
  struct WallRunFace {
    engine::Vector3 centre, along, out;
    float length = 0, toSidewalk = 0;
  };
  std::vector<WallRunFace> wallRunFaces_;
};

}  // namespace content
