// The street network: carriageways and junctions, sidewalks and crossings, the lanes traffic
// drives on (right-hand traffic), kerbside parking bays and street lights.
#include "content/town/TownBuilder.h"

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "kits/traffic/Junction.h"
#include "kits/traffic/LaneNetwork.h"

namespace content {

using namespace engine;
using kit::traffic::Junction;
using kit::traffic::Lane;

namespace {

// The widths hang together by hand: a 3.5 lane and a 2.5 bay make 6 per side, so the lane centre
// sits at 1.75 and the bay centre at 3.5 + 1.25 = 4.75. Change one and the others must follow.
constexpr float kHalfRoad = 6;   // carriageway: 2.5 m bays, two 3.5 m lanes, 2.5 m bays
constexpr float kCorridor = 10;  // centre line to the back of the sidewalk
constexpr float kSidewalkWidth = kCorridor - kHalfRoad;
constexpr float kLaneOffset = 1.75f;  // lane centre right of the centre line
constexpr float kBayOffset = 4.75f;   // parking bay centre
constexpr float kBayLength = 6;
// Equal to kSidewalkWidth, so a zebra covers 6 to 10 from the junction centre and lines up with
// the corner pieces at both its ends; the way on foot depends on that match.
constexpr float kCrossing = 4;  // zebra length, right after a junction
constexpr float kRoadDepth = 0.4f, kSidewalkDepth = 0.45f;
constexpr float kLampSpacing = 25, kLampHeight = 6;
constexpr float kCitySpeed = 13.9f, kCoastSpeed = 16.7f, kSlowSpeed = 11.1f;
constexpr float kTurnSpeed = 7, kUTurnSpeed = 4;

// A quarter turn in plan: heading +Z gives +X, heading +X gives -Z. The height of d is dropped.
Vector3 RightOf(const Vector3& d) { return {d.z, 0, -d.x}; }
// The arguments are x before z so that yaw 0 faces +Z and +X gives 90, matching rotations about
// the up axis.
float YawOf(const Vector3& d) { return std::atan2(d.x, d.z) * Mathf::Rad2Deg; }

// The curve starts at p0 heading for p1 and ends at p2 coming from p1, so p1 sets the direction at
// both ends without being touched.
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

// Where the line through a along da meets the line through b along db, in plan.
bool Meet(const Vector3& a, const Vector3& da, const Vector3& b, const Vector3& db, Vector3& out) {
  // For unit directions this is the sine of the angle between them, up to sign; near zero the
  // lines are parallel and the division below would blow up. In that case out is left unwritten
  // and the caller needs its own fallback.
  const float det = da.x * db.z - da.z * db.x;
  if (std::abs(det) < 1e-4f) return false;
  const float t = ((b.x - a.x) * db.z - (b.z - a.z) * db.x) / det;
  out = a + da * t;
  return true;
}

}  // namespace

// Nodes are referred to by index, so nothing here holds on to a reference while the list still
// grows.
int TownBuilder::AddNode(float x, float z) {
  nodes_.push_back({{x, kStreet, z}, {}, {}});
  return static_cast<int>(nodes_.size()) - 1;
}

// Both nodes must exist already. The order of a and b decides which lane is the forward one; the
// edge is entered at both ends because the junction code walks each node's own list.
void TownBuilder::AddEdge(int a, int b, float speedLimit) {
  edges_.push_back({a, b, speedLimit, {}, {}});
  const int e = static_cast<int>(edges_.size()) - 1;
  nodes_[a].edges.push_back(e);
  nodes_[b].edges.push_back(e);
}

// Unit direction leaving node from along e. The node must be one of the edge's ends: anything
// other than e.a is taken to be e.b.
Vector3 TownBuilder::Along(const Edge& e, int from) const {
  const int to = from == e.a ? e.b : e.a;
  return (nodes_[to].position - nodes_[from].position).normalized();
}

// Fills nodes_ and edges_, which BuildRoads reads, so it has to run first. Each edge runs towards
// rising x or z, and the five nodes outside the grid are the ones with a single edge.
void TownBuilder::LayOutRoads() {
  gridX_ = {-160, -80, 0, 80, 160};
  gridZ_ = {-80, 0, 80, 160};
  std::vector<std::vector<int>> grid(gridX_.size(), std::vector<int>(gridZ_.size()));
  for (std::size_t i = 0; i < gridX_.size(); ++i)
    for (std::size_t j = 0; j < gridZ_.size(); ++j) grid[i][j] = AddNode(gridX_[i], gridZ_[j]);
  // Row 0 is z = -80, the coast road, hence its higher limit.
  for (std::size_t j = 0; j < gridZ_.size(); ++j)
    for (std::size_t i = 0; i + 1 < gridX_.size(); ++i)
      AddEdge(grid[i][j], grid[i + 1][j], j == 0 ? kCoastSpeed : kCitySpeed);
  for (std::size_t i = 0; i < gridX_.size(); ++i)
    for (std::size_t j = 0; j + 1 < gridZ_.size(); ++j) AddEdge(grid[i][j], grid[i][j + 1], kCitySpeed);
  // Out of the grid: the coast road to the off-road ground and to the warzone shore, the jungle
  // road, the fairground road and the airport road; each ends in a turning plaza.
  AddEdge(AddNode(-300, -80), grid[0][0], kCoastSpeed);
  AddEdge(grid[4][0], AddNode(300, -80), kCoastSpeed);
  AddEdge(AddNode(-262, 80), grid[0][2], kSlowSpeed);
  AddEdge(grid[4][2], AddNode(222, 80), kSlowSpeed);
  AddEdge(grid[2][3], AddNode(0, 232), kCitySpeed);
}

// The groups and the network come first because the steps below add to them.
void TownBuilder::BuildRoads() {
  roadGroup_ = &Group("Roads", root_);
  sidewalkGroup_ = &Group("Sidewalks", root_);
  laneGroup_ = &Group("Lanes", root_);
  parkingGroup_ = &Group("Parking", root_);
  lampGroup_ = &Group("Street Lights", root_);
  network_ = &laneGroup_->gameObject().AddComponent<kit::traffic::LaneNetwork>();
  town_->lanes = Ref<kit::traffic::LaneNetwork>(*network_);
  for (const Edge& e : edges_) BuildRoadSurface(e);
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n) BuildNodeSurface(n);
  BuildLanes();
  for (const Edge& e : edges_) {
    BuildParking(e);
    BuildStreetLights(e);
  }
}

void TownBuilder::BuildRoadSurface(const Edge& e) {
  const Vector3 a = nodes_[e.a].position, b = nodes_[e.b].position;
  const Vector3 d = (b - a).normalized(), r = RightOf(d);
  const float span = Vector3::Distance(a, b), yaw = YawOf(d);
  const Quaternion turn = Quaternion::Euler(0, yaw, 0);
  const bool crossA = Degree(e.a) > 1, crossB = Degree(e.b) > 1;
  // The junction slabs or plazas cover the first and last 6 of the span: an 80 block gets a 68
  // long road.
  const float length = span - 2 * kHalfRoad;
  auto mesh = assets_.Road(length, crossA ? kCrossing : 0, crossB ? kCrossing : 0);
  GameObject& road = Draw(*roadGroup_, "Road", mesh, assets_.road, (a + b) * 0.5f, turn);
  // A second sub-mesh holds the zebras and needs its own material, in this order.
  if (mesh->subMeshCount() > 1) road.GetComponent<MeshRenderer>()->SetSharedMaterials({assets_.road, assets_.zebra});
  auto& box = road.AddComponent<BoxCollider>();
  box.SetSize({2 * kHalfRoad, kRoadDepth, length});
  // Lowered by half its depth so the top of the box is flush with the drawn road.
  box.SetCenter({0, -kRoadDepth / 2, 0});
  // Pedestrians cross on the zebras.
  if (crossA)
    Walkable(a + d * (kHalfRoad + kCrossing / 2) - Vector3(0, 0.05f, 0), {2 * kHalfRoad, 0.1f, kCrossing}, turn);
  // Mirrored from the other end: on an 80 span this covers 70 to 74. The strip is 0.1 thick and
  // sunk by half of that, so its top is the street surface.
  if (crossB)
    Walkable(b - d * (kHalfRoad + kCrossing / 2) - Vector3(0, 0.05f, 0), {2 * kHalfRoad, 0.1f, kCrossing}, turn);

  // Sidewalks on both sides, between the corner pieces of the junctions (or up to a plaza).
  const float t0 = Degree(e.a) == 1 ? kHalfRoad : kCorridor;
  const float t1 = span - (Degree(e.b) == 1 ? kHalfRoad : kCorridor);
  for (float side : {1.0f, -1.0f}) {
    // The height works out so that the top face, not the centre, lies at kKerb.
    const Vector3 centre = a + d * ((t0 + t1) / 2) + r * (side * (kHalfRoad + kSidewalkWidth / 2)) +
                           Vector3(0, kKerb - kStreet - kSidewalkDepth / 2, 0);
    const Vector3 size(kSidewalkWidth, kSidewalkDepth, t1 - t0);
    Slab(*sidewalkGroup_, "Sidewalk", centre, size, assets_.paving, 2, 2, BoxTop::Tiled, Color::white, yaw);
    Walkable(centre, size, turn);
  }
}

void TownBuilder::BuildNodeSurface(int n) {
  const Node& node = nodes_[n];
  const Vector3 p = node.position;
  const Vector3 down(0, -kRoadDepth / 2, 0);
  if (Degree(n) == 1) {
    // A turning plaza past the end of the road, as wide as the road and its sidewalks.
    const Vector3 into = -Along(edges_[node.edges[0]], n);
    // Centred 2 past the node and 16 long, it reaches from 6 before the node, exactly where the
    // road mesh stops, to 10 beyond it. For the node at x = 300 that is 294 to 310.
    Cube(*roadGroup_, "Turning Plaza", p + into * 2 + down, {2 * kCorridor, kRoadDepth, 16}, assets_.asphalt,
         Solid::Box, YawOf(into));
    // Walkers keep to its edges, where the sidewalks would run on: the way on foot to whatever
    // lies past the end of the road (the fairground's gate).
    for (float side : {1.0f, -1.0f})
      Walkable(p + into * 2 + RightOf(into) * (side * (kHalfRoad + kSidewalkWidth / 2)) - Vector3(0, 0.05f, 0),
               {kSidewalkWidth, 0.1f, 16}, Quaternion::Euler(0, YawOf(into), 0));
    return;
  }
  Cube(*roadGroup_, "Junction", p + down, {2 * kHalfRoad, kRoadDepth, 2 * kHalfRoad}, assets_.asphalt);
  const float y = kKerb - kStreet - kSidewalkDepth / 2;
  const float mid = kHalfRoad + kSidewalkWidth / 2;
  auto piece = [&](const Vector3& offset, const Vector3& size) {
    const Vector3 centre = p + offset + Vector3(0, y, 0);
    Slab(*sidewalkGroup_, "Sidewalk Corner", centre, size, assets_.paving, 2, 2);
    Walkable(centre, size);
  };
  for (float qx : {1.0f, -1.0f})
    for (float qz : {1.0f, -1.0f}) piece({qx * mid, 0, qz * mid}, {kSidewalkWidth, kSidewalkDepth, kSidewalkWidth});
  // Sides with no road out of the junction close the sidewalk around it.
  for (const Vector3& dir : {Vector3::right, Vector3::left, Vector3::forward, Vector3::back}) {
    // Compares each road's outward direction with this side; 0.9 leaves room for rounding, as the
    // streets run along the axes.
    bool open = false;
    for (int e : node.edges) open = open || Vector3::Dot(Along(edges_[e], n), dir) > 0.9f;
    if (open) continue;
    const bool alongX = std::abs(dir.x) > 0.5f;
    // Fills the 12 long gap between two corner pieces. At the node (-160, 0), which has no road to
    // the west, it covers x -170 to -166 and z -6 to 6.
    piece(dir * mid, alongX ? Vector3(kSidewalkWidth, kSidewalkDepth, 2 * kHalfRoad)
                            : Vector3(2 * kHalfRoad, kSidewalkDepth, kSidewalkWidth));
  }
}

// Works in three passes: junctions, then both lanes of each edge, then the turns. ConnectJunction
// needs the node's junction and the lanes of all its edges, so the turns must come last.
void TownBuilder::BuildLanes() {
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n) {
    Node& node = nodes_[n];
    GameObject& go = GameObject::Create("Junction " + std::to_string(n));
    go.transform().SetParent(laneGroup_, false);
    Junction& j = go.AddComponent<Junction>();
    if (Degree(n) == 1) {
      const Vector3 into = -Along(edges_[node.edges[0]], n);
      // The same centre, heading and footprint as the turning plaza, so the U-turn lies inside the
      // junction's area.
      go.transform().SetPositionAndRotation(node.position + into * 2, Quaternion::Euler(0, YawOf(into), 0));
      j.size = {2 * kCorridor, 4, 16};
    } else {
      go.transform().SetPosition(node.position);
      j.size = {2 * kHalfRoad, 4, 2 * kHalfRoad};
    }
    node.junction = Ref<Junction>(j);
    network_->junctions.push_back(node.junction);
  }
  auto lane = [&](const std::string& name, std::vector<Vector3> points, float speed) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(laneGroup_, false);
    Lane& l = go.AddComponent<Lane>();
    l.SetPoints(std::move(points));
    l.speedLimit = speed;
    network_->lanes.emplace_back(l);
    return Ref<Lane>(l);
  };
  for (Edge& e : edges_) {
    const Vector3 a = nodes_[e.a].position, b = nodes_[e.b].position;
    const Vector3 d = (b - a).normalized(), r = RightOf(d);
    const std::string ab = std::to_string(e.a) + ">" + std::to_string(e.b);
    const std::string ba = std::to_string(e.b) + ">" + std::to_string(e.a);
    // Each lane lies right of its own heading, so the backward one takes -r. From (0, 0) to (80,
    // 0) the forward lane runs from (6, -1.75) to (74, -1.75), the backward one from (74, 1.75) to
    // (6, 1.75).
    e.forward =
        lane("Lane " + ab, {a + d * kHalfRoad + r * kLaneOffset, b - d * kHalfRoad + r * kLaneOffset}, e.speedLimit);
    e.backward =
        lane("Lane " + ba, {b - d * kHalfRoad - r * kLaneOffset, a + d * kHalfRoad - r * kLaneOffset}, e.speedLimit);
  }
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n) ConnectJunction(n);
}

// Joins each arriving lane to each permitted leaving lane with a turn lane of its own; a four-way
// crossing gets 4 x 3 = 12.
void TownBuilder::ConnectJunction(int n) {
  Node& node = nodes_[n];
  for (int ei : node.edges) {
    const Edge& in = edges_[ei];
    // An edge that ends here arrives on its forward lane, one that starts here on its backward
    // lane; leaving is the reverse.
    Ref<Lane> arriving = in.b == n ? in.forward : in.backward;
    for (int eo : node.edges) {
      if (eo == ei && Degree(n) > 1) continue;  // no U-turns where there is a way on
      const Edge& out = edges_[eo];
      Ref<Lane> leaving = out.a == n ? out.forward : out.backward;
      const Vector3 p0 = arriving->end(), p3 = leaving->start();
      const Vector3 din = arriving->DirectionAt(arriving->length()), dout = leaving->DirectionAt(0);
      std::vector<Vector3> points;
      float speed = kTurnSpeed;
      if (eo == ei) {
        // Round the turning plaza and back.
        const Vector3 r = RightOf(din);
        // The control points push 14 ahead and 6 outwards on each side. The curve gets three
        // quarters of the way, 10.5 past the lane's end, and so stays short of the plaza's far
        // edge at 16.
        const Vector3 p1 = p0 + din * 14 + r * 6, p2 = p3 + din * 14 - r * 6;
        for (int i = 0; i <= 10; ++i) points.push_back(Bezier(p0, p1, p2, p3, i / 10.0f));
        speed = kUTurnSpeed;
      } else if (Vector3::Dot(din, dout) > 0.95f) {
        points = {p0, p3};
        // The slower road wins: from a 13.9 street into the 11.1 jungle road the junction is
        // crossed at 11.1.
        speed = std::min(arriving->speedLimit, leaving->speedLimit);
      } else {
        Vector3 corner;
        // With the corner where both lane lines meet, the curve joins each lane without a kink.
        // Eastbound turning south at (0, 0), it goes from (-6, -1.75) to (-1.75, -6) around
        // (-1.75, -1.75). The midpoint stands in when the lines are parallel.
        if (!Meet(p0, din, p3, dout, corner)) corner = (p0 + p3) * 0.5f;
        for (int i = 0; i <= 6; ++i) points.push_back(Bezier(p0, corner, p3, i / 6.0f));
      }
      // substr(5) cuts the "Lane " that BuildLanes puts in front, so that prefix must keep its
      // length.
      GameObject& go = GameObject::Create("Turn " + std::to_string(n) + ": " + arriving->gameObject().name().substr(5) +
                                          " to " + leaving->gameObject().name().substr(5));
      go.transform().SetParent(laneGroup_, false);
      Lane& l = go.AddComponent<Lane>();
      l.SetPoints(std::move(points));
      l.speedLimit = speed;
      l.junction = node.junction;
      l.next.push_back(leaving);
      // Routes are chained as arriving lane, turn, leaving lane.
      arriving->next.emplace_back(l);
      node.junction->lanes.emplace_back(l);
      network_->lanes.emplace_back(l);
    }
  }
}

void TownBuilder::BuildParking(const Edge& e) {
  const Vector3 a = nodes_[e.a].position, b = nodes_[e.b].position;
  const Vector3 d = (b - a).normalized(), r = RightOf(d);
  const float span = Vector3::Distance(a, b);
  const float t0 = kHalfRoad + (Degree(e.a) == 1 ? 0 : kCrossing) + 1;
  const float t1 = span - kHalfRoad - (Degree(e.b) == 1 ? 0 : kCrossing) - 1;
  // Rounds down to whole bays. An 80 block between junctions has 11 to 69 free, so 9 bays fit; the
  // 4 left over is split between the ends and the first centre falls at 16.
  const int count = static_cast<int>((t1 - t0) / kBayLength);
  const float first = t0 + ((t1 - t0) - count * kBayLength) / 2 + kBayLength / 2;
  for (float side : {1.0f, -1.0f}) {
    // Parked cars face the way traffic runs on their side.
    const Quaternion facing = Quaternion::Euler(0, YawOf(side > 0 ? d : -d), 0);
    for (int i = 0; i < count; ++i) {
      Transform& spot = Group("Parking Spot", parkingGroup_);
      spot.SetPositionAndRotation(a + d * (first + i * kBayLength) + r * (side * kBayOffset), facing);
      town_->parkingSpots.emplace_back(spot);
    }
  }
}

void TownBuilder::BuildStreetLights(const Edge& e) {
  const Vector3 a = nodes_[e.a].position, b = nodes_[e.b].position;
  const Vector3 d = (b - a).normalized(), r = RightOf(d);
  const float span = Vector3::Distance(a, b);
  const float t0 = (Degree(e.a) == 1 ? kHalfRoad : kCorridor) + 6;
  const float t1 = span - (Degree(e.b) == 1 ? kHalfRoad : kCorridor) - 4;
  for (float side : {1.0f, -1.0f}) {
    // The left row starts half a spacing later, so the lamps alternate. On an 80 block the right
    // side gets 16 and 41, the left 28.5 and 53.5.
    for (float t = t0 + (side > 0 ? 0 : kLampSpacing / 2); t < t1; t += kLampSpacing) {
      const Vector3 foot = a + d * t + r * (side * (kHalfRoad + 0.6f)) + Vector3(0, kKerb - kStreet, 0);
      Post(*lampGroup_, "Street Light", foot, 0.18f, kLampHeight, assets_.lampPost);
      // Shifted 0.45 towards the road and turned across it, so the 1.0 long head reaches out over
      // the kerb.
      GameObject& head = Cube(*lampGroup_, "Street Lamp", foot + Vector3(0, kLampHeight, 0) - r * (side * 0.45f),
                              {0.35f, 0.18f, 1.0f}, assets_.lampGlass, Solid::None, YawOf(r));
      Light& light = head.AddComponent<Light>();
      light.SetType(LightType::Point);
      light.SetColor({1, 0.84f, 0.62f, 1});
      light.SetRange(16);
      light.SetIntensity(1.6f);
      light.SetEnabled(false);  // lit at night by the town's atmosphere
      lamps_.emplace_back(light);
      Obstacle(foot + Vector3(0, kLampHeight / 2, 0), {0.3f, kLampHeight, 0.3f});
    }
  }
}

}  // namespace content
