/*
 * Builds small levels from scene components and from sources added in code, bakes them, and judges
 * the mesh by position queries, log lines and the bake's own report. The mesh is global state
 * behind NavMesh's static calls, so sources have to exist before Bake, and a probe speaks of the
 * latest successful bake. The later tests look at the cache file a bake leaves in the data folder:
 * when it is read again, when it is replaced, and whether its bytes repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "NavLevel.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

using namespace engine;
using engine::testing::NavBox;
using engine::testing::TestEngine;
using engine::testing::TestEngineOptions;
using engine::testing::WallLevel;

namespace fs = std::filesystem;

namespace {

// True when mesh of any area lies within the given distance of p. That distance is also the slack
// of the checks: a point 0.2 m outside an edge can still count, so the negative probes sit further
// out than that.
bool OnMesh(const Vector3& p, float within = 0.2f) {
  NavMeshHit hit;
  return NavMesh::SamplePosition(p, hit, within, NavMesh::AllAreas);
}

std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The floor's depth of 3 is not scaled and lies along world x after the turn, so it spans 8.5 to
// 11.5 there. Less the default agent radius of 0.5 the mesh ends at 11, and 11.3 misses it by more
// than the slack of OnMesh.
TEST(NavMeshBake, BoxSourcesFollowTheirWorldPoseAndScale) {
  TestEngine t;
  auto& parent = GameObject::Create("block");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));  // local +x points to world -z
  parent.transform().SetLocalScale({2, 1, 1});
  auto& floor = NavBox("floor", {}, {5, 0.2f, 3});
  floor.SetCenter({1, -0.1f, 0});
  floor.transform().SetParent(&parent.transform(), false);
  ASSERT_TRUE(NavMesh::Bake());
  // Local x from -3 to 7 after the scale, so world z from -7 to 3, less the agent radius.
  EXPECT_TRUE(OnMesh({10, 0, -6.3f}));
  EXPECT_TRUE(OnMesh({10, 0, 2.3f}));
  EXPECT_FALSE(OnMesh({10, 0, 2.9f}));
  EXPECT_TRUE(OnMesh({11, 0, 0}));
  EXPECT_FALSE(OnMesh({11.3f, 0, 0}));
}

TEST(NavMeshBake, SlopesUpToTheLimitAreWalkable) {
  struct Case {
    float degrees, limit;
    bool reversed, walkable;
  } cases[] = {{30, 45, false, true}, {30, 45, true, true}, {48, 45, false, false}, {48, 55, false, true}};
  for (const auto& c : cases) {
    TestEngine t;
    const float depth = 3, rise = depth * std::tan(c.degrees * Mathf::Deg2Rad);
    auto& ramp = GameObject::Create("ramp").AddComponent<NavMeshSource>();
    ramp.SetShape(NavMeshSourceShape::Mesh);
    std::vector<int> tris = c.reversed ? std::vector<int>{0, 2, 1, 0, 3, 2} : std::vector<int>{0, 1, 2, 0, 2, 3};
    ramp.SetMesh({{-2, 0, 0}, {-2, rise, depth}, {2, rise, depth}, {2, 0, 0}}, tris);
    NavMeshBuildSettings s;
    s.agentSlope = c.limit;
    // The return value is not checked, since a ramp over the limit is an expected case; the probe
    // answers no even when there is no mesh at all.
    NavMesh::Bake(s);
    EXPECT_EQ(OnMesh({0, rise / 2, depth / 2}, 0.3f), c.walkable) << c.degrees << " degrees, limit " << c.limit;
  }
}

TEST(NavMeshBake, NotWalkableSurfacesStayOutEvenWhenLowEnoughToStepOn) {
  for (int area : {NavMesh::Walkable, NavMesh::NotWalkable}) {
    TestEngine t;
    NavBox("floor", {0, -0.1f, 0}, {10, 0.2f, 10});
    NavBox("bed", {0, 0.05f, 0}, {3, 0.1f, 3}, area);
    ASSERT_TRUE(NavMesh::Bake());
    // The bed's top is at 0.1 and the floor's at 0. From the middle of a 3 m bed, 0.5 m does not
    // reach the floor around it, so a hit could come from the bed or from floor left underneath;
    // with NotWalkable neither may remain.
    EXPECT_EQ(OnMesh({0, 0.1f, 0}, 0.5f), area == NavMesh::Walkable) << "area " << area;
    EXPECT_TRUE(OnMesh({4, 0, 4}));
  }
}

TEST(NavMeshBake, OnlyActiveSourcesAndCodeSourcesCount) {
  TestEngine t;
  NavBox("floor", {0, -0.1f, 0}, {10, 0.2f, 10});
  NavBox("switched off", {20, -0.1f, 0}, {10, 0.2f, 10}).SetEnabled(false);
  NavBox("inactive", {40, -0.1f, 0}, {10, 0.2f, 10}).gameObject().SetActive(false);
  const int pad = NavMesh::AddSourceBox({0, -0.1f, 20}, {10, 0.2f, 10}, Quaternion::Euler(0, 45, 0));
  const int tri = NavMesh::AddSourceMesh({{-5, 0, 30}, {5, 0, 30}, {0, 0, 40}}, {0, 1, 2});
  EXPECT_GT(pad, 0);
  EXPECT_GT(tri, pad);
  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_TRUE(OnMesh({0, 0, 0}));
  EXPECT_FALSE(OnMesh({20, 0, 0}));
  EXPECT_FALSE(OnMesh({40, 0, 0}));
  EXPECT_TRUE(OnMesh({0, 0, 20}));
  // Unturned, the pad's mesh would end 4.5 m from its middle and miss this point by 0.5; turned,
  // it still reaches about 6.4 m along x after the agent radius is taken off.
  EXPECT_TRUE(OnMesh({5, 0, 20}));  // the 45° turn reaches 7 m along the axes
  EXPECT_TRUE(OnMesh({0, 0, 33}));

  EXPECT_TRUE(NavMesh::RemoveSource(pad));
  EXPECT_FALSE(NavMesh::RemoveSource(pad));
  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_FALSE(OnMesh({0, 0, 20}));
}

TEST(NavMeshBake, BadSourcesAreRefusedWithAMessage) {
  TestEngine t;
  NavBox("floor", {0, -0.1f, 0}, {10, 0.2f, 10});
  auto& broken = GameObject::Create("broken").AddComponent<NavMeshSource>();
  broken.SetShape(NavMeshSourceShape::Mesh);
  broken.SetMesh({{20, 0, 0}, {25, 0, 0}, {20, 0, 5}}, {0, 1, 3});
  broken.SetArea(7);
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "NavMeshSource 'broken': no area 7"));
  EXPECT_EQ(broken.area(), NavMesh::Walkable);

  // The calls run in order while this array is filled, so the log already holds their lines when
  // the loop starts. Two indices make no whole triangle and are reported in the same words as an
  // index that is too large.
  struct Case {
    int id;
    const char* line;
  } cases[] = {
      {NavMesh::AddSourceMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}), "NavMesh: source refused: triangle index out of range"},
      {NavMesh::AddSourceMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}), "NavMesh: source refused: triangle index out of range"},
      {NavMesh::AddSourceMesh({{0, NAN, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}), "NavMesh: source refused: vertex is not finite"},
      {NavMesh::AddSourceBox({0, 0, 0}, {1, 1, 1}, Quaternion::identity, 5), "NavMesh: source refused: no area 5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.id, 0) << c.line;
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.line)) << c.line;
  }

  t.log().Clear();
  ASSERT_TRUE(NavMesh::Bake());  // the rest still bakes
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "NavMeshSource 'broken': triangle index out of range; skipped"));
  EXPECT_TRUE(OnMesh({0, 0, 0}));
}

TEST(NavMeshBake, UnusableSettingsAreRefusedAndTheMeshKept) {
  TestEngine t;
  WallLevel();
  ASSERT_TRUE(NavMesh::Bake());
  struct Case {
    NavMeshBuildSettings s;
    const char* line;
  } cases[] = {{{.agentRadius = -1}, "NavMesh: bake refused: agentRadius must be 0 or more"},
               {{.agentSlope = 90}, "NavMesh: bake refused: agentSlope must be in [0, 90)"},
               {{.agentHeight = 0.2f}, "NavMesh: bake refused: agentHeight must be at least 3 cellHeight"},
               {{.cellSize = 0}, "NavMesh: bake refused: cellSize must be at least 0.01"},
               {{.tileSize = 4}, "NavMesh: bake refused: tileSize must be in [16, 1024]"}};
  for (const auto& c : cases) {
    t.log().Clear();
    EXPECT_FALSE(NavMesh::Bake(c.s));
    EXPECT_TRUE(t.log().Contains(LogLevel::Error, c.line)) << t.log().Dump();
    EXPECT_TRUE(OnMesh({-5, 0, -5}));
  }
  EXPECT_EQ(NavMesh::buildSettings().agentRadius, 0.5f);
}

TEST(NavMeshBake, SceneUnloadDropsTheMeshAndCodeSources) {
  TestEngine t;
  // The loader of A adds a source but does not bake, so the mesh found after the load shows that
  // loading a scene bakes by itself.
  SceneManager::SetBuildList({{"A", [] { NavMesh::AddSourceBox({0, -0.1f, 0}, {10, 0.2f, 10}); }}, {"B", [] {}}});
  t.engine().LoadSceneNow(0);
  EXPECT_TRUE(OnMesh({0, 0, 0}));
  SceneManager::LoadScene(1);
  t.Step();
  EXPECT_FALSE(OnMesh({0, 0, 0}));
  EXPECT_FALSE(NavMesh::Bake());
}

// ---------------------------------------------------------------- cache

struct BakeCache : ::testing::Test {
  // Declared before the engine and so destroyed after it: the folder object outlives the engine's
  // shutdown.
  testsupport::TempDir dir{"herotown-nav"};
  std::unique_ptr<TestEngine> t;
  void SetUp() override {
    TestEngineOptions o;
    o.dataDir = dir.str();
    t = std::make_unique<TestEngine>(o);
    WallLevel();
  }
  // The route round the wall stands in for the whole mesh: one read from the cache, or rebuilt,
  // has to give the same corners as the first.
  std::vector<Vector3> Corners() {
    NavMeshPath path;
    NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path);
    return path.corners();
  }
};

TEST_F(BakeCache, ASecondBakeOfTheSameInputReadsTheCache) {
  ASSERT_TRUE(NavMesh::Bake());
  const NavMeshBakeInfo first = NavMesh::lastBake();
  EXPECT_FALSE(first.fromCache);
  ASSERT_TRUE(fs::exists(first.cachePath));
  EXPECT_EQ(fs::path(first.cachePath).parent_path(), dir / "navmesh");
  const auto corners = Corners();

  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_TRUE(NavMesh::lastBake().fromCache);
  EXPECT_EQ(NavMesh::lastBake().cachePath, first.cachePath);
  EXPECT_EQ(NavMesh::lastBake().polygons, first.polygons);
  EXPECT_EQ(Corners(), corners);

  // Other geometry or other settings: another entry, built afresh.
  NavBox("crate", {6, 0.5f, 6}, {1, 1, 1});
  ASSERT_TRUE(NavMesh::Bake());
  EXPECT_FALSE(NavMesh::lastBake().fromCache);
  EXPECT_NE(NavMesh::lastBake().cachePath, first.cachePath);
  NavMeshBuildSettings s;
  s.agentSlope = 40;
  ASSERT_TRUE(NavMesh::Bake(s));
  EXPECT_FALSE(NavMesh::lastBake().fromCache);
}

TEST_F(BakeCache, ACorruptFileIsIgnoredWithOneLineAndRebuilt) {
  ASSERT_TRUE(NavMesh::Bake());
  const std::string path = NavMesh::lastBake().cachePath;
  const auto good = ReadBytes(path);
  const auto corners = Corners();
  ASSERT_GT(good.size(), 200u);

  // A tile whose polygon count no longer fits its data, behind a checksum that matches.
  auto lying = good;
  const std::uint32_t huge = 1u << 30;
  std::memcpy(lying.data() + 64 + 24, &huge, sizeof(huge));
  // FNV-1a over everything but the last eight bytes, which hold the sum itself: a 300-byte file
  // hashes bytes 0 to 291 and keeps the sum in 292 to 299. It matches the altered data, so the
  // file has to be caught by comparing the count with the tile's data.
  std::uint64_t sum = 14695981039346656037ull;
  for (std::size_t i = 0; i + 8 < lying.size(); ++i) {
    // Through unsigned char, because a negative plain char would spread its sign over the upper
    // bits of the sum.
    sum ^= static_cast<unsigned char>(lying[i]);
    sum *= 1099511628211ull;
  }
  std::memcpy(lying.data() + lying.size() - 8, &sum, sizeof(sum));

  auto flipped = good;
  flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5a);
  const std::vector<char> garbage{'n', 'o', 't', ' ', 'a', ' ', 'm', 'e', 's', 'h'};
  const std::vector<std::pair<const char*, std::vector<char>>> damages{
      {"flipped byte", flipped},
      {"cut in half", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"empty", {}},
      {"garbage", garbage},
      {"lying tile", lying}};
  // The level stays the same, so each round bakes to the same path. A round must warn once, give
  // the same mesh and put the good bytes back, which the second bake confirms by reading them.
  for (const auto& [what, bytes] : damages) {
    WriteBytes(path, bytes);
    t->log().Clear();
    ASSERT_TRUE(NavMesh::Bake()) << what;
    EXPECT_FALSE(NavMesh::lastBake().fromCache) << what;
    ASSERT_EQ(t->log().entries().size(), 1u) << what << "\n" << t->log().Dump();
    EXPECT_EQ(t->log().entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(t->log().entries()[0].text, "NavMesh: cache file '" + path + "' is corrupt; rebuilding");
    EXPECT_EQ(Corners(), corners) << what;
    EXPECT_EQ(ReadBytes(path), good) << what;  // written again
    ASSERT_TRUE(NavMesh::Bake());
    EXPECT_TRUE(NavMesh::lastBake().fromCache) << what;
  }
}

TEST(NavMeshBakeCache, TheResultDoesNotDependOnTheThreadCount) {
  std::vector<std::vector<char>> files;
  // Each run has its own folder, so the bake with four threads cannot be answered from the file
  // written by the one with a single thread.
  for (int threads : {1, 4}) {
    testsupport::TempDir dir("herotown-nav");
    TestEngineOptions o;
    o.dataDir = dir.str();
    TestEngine t(o);
    NavBox("ground", {0, -0.1f, 0}, {60, 0.2f, 60});
    for (int i = 0; i < 5; ++i) NavBox("wall", {-20.0f + 10.0f * static_cast<float>(i), 1, 3.0f * static_cast<float>(i)}, {6, 2, 0.5f});
    NavMeshBuildSettings s;
    s.tileSize = 32;
    s.threads = threads;
    ASSERT_TRUE(NavMesh::Bake(s));
    EXPECT_GT(NavMesh::lastBake().tiles, 50);
    files.push_back(ReadBytes(NavMesh::lastBake().cachePath));
  }
  // A missing file reads as empty, and two empty vectors would compare equal.
  EXPECT_FALSE(files[0].empty());
  EXPECT_EQ(files[0], files[1]);
}

}  // namespace
