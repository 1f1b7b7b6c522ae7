/*
 * Checks skid marks, wheel friction helpers, engine sound layers and entry point defaults on small
 * scenes built in code. The skid mark tests feed points to AddSkidMark and chain them by handing
 * each returned index back as the last one, with -1 starting a new strip. The resulting mesh is
 * read after a frame step or a direct UpdateSkidmarksMesh call. The wheel helpers are static
 * functions that get hand-made hits, and the sound tests read volumes and voices from the audio
 * sources of one rig. Wherever objects are created, the TestEngine has to come first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "support/TestEngine.h"
#include "vehicles/wheels/qvEngineSound.h"
#include "vehicles/wheels/qvGroundData.h"
#include "vehicles/wheels/qvSkidmark.h"
#include "vehicles/wheels/qvSkidmarkManager.h"
#include "vehicles/wheels/qvVehicleGetOnOff.h"
#include "vehicles/wheels/qvWheelExtension.h"

using namespace engine;
using namespace com::tarvel::games;
using engine::testing::TestEngine;

namespace {

// The mesh filter is added first, so it is already on the object when the skid mark component
// arrives.
qvSkidmark& MakeSkidmark(const char* name = "Skidmarks") {
  GameObject& go = GameObject::Create(name);
  go.AddComponent<MeshFilter>();
  return go.AddComponent<qvSkidmark>();
}

// A quad is two triangles, so it takes six indices.
int QuadCount(const qvSkidmark& s) { return static_cast<int>(s.mesh->triangles().size() / 6); }

TEST(Skidmark, IntensityClampsAndTheMinimumDistance) {
  TestEngine t;
  qvSkidmark& s = MakeSkidmark();
  // A negative intensity is refused: the caller gets -1, the same value that starts a new strip,
  // and no section is stored.
  EXPECT_EQ(s.AddSkidMark({0, 0, 0}, Vector3::up, -0.1f, -1), -1);
  EXPECT_EQ(s.numMarks, 0);
  // An intensity of 3 is accepted but cut down to 1.
  EXPECT_EQ(s.AddSkidMark({0, 0, 0}, Vector3::up, 3, -1), 0);
  EXPECT_FLOAT_EQ(s.skidmarks[0].intensity, 1);
  EXPECT_FLOAT_EQ(s.skidmarks[0].pos.y, 0.02f);  // lifted by the ground offset
  int last = s.AddSkidMark({0, 0, 1}, Vector3::up, 0.5f, 0);
  ASSERT_EQ(last, 1);
  // Squared 0.04 < 0.05: the same index, nothing added; squared 0.0625 adds one.
  EXPECT_EQ(s.AddSkidMark({0, 0, 1.2f}, Vector3::up, 0.5f, last), 1);
  EXPECT_EQ(s.numMarks, 2);
  // The refused point left the last index at 1, so distance is still measured from z = 1. A slowly
  // sliding wheel thus adds up small moves until they are long enough.
  EXPECT_EQ(s.AddSkidMark({0, 0, 1.25f}, Vector3::up, 0.5f, last), 2);
  // A last index of 0 skips the distance test.
  EXPECT_EQ(s.AddSkidMark({0, 0, 0.01f}, Vector3::up, 0.5f, 0), 3);
}

TEST(Skidmark, AStripOfThreeDrawsTwoQuadsTheFirstOfZeroLength) {
  TestEngine t;
  qvSkidmark& s = MakeSkidmark();
  t.Step();
  int last = s.AddSkidMark({0, 0, 0}, Vector3::up, 0.8f, -1);
  last = s.AddSkidMark({0, 0, 1}, Vector3::up, 0.8f, last);
  last = s.AddSkidMark({0, 0, 2}, Vector3::up, 0.4f, last);
  t.Step();
  ASSERT_EQ(QuadCount(s), 2);
  // Each quad has four vertices, the edge of the previous section first and then that of the
  // current one. Vertices 4 and 5 therefore lie on section 1, and 6 and 7 on section 2.
  const auto& v = s.mesh->vertices();
  EXPECT_NEAR((v[0] - v[2]).magnitude(), 0, 1e-5f);  // first quad: both edges on section 1
  EXPECT_NEAR((v[4] - v[6]).magnitude(), 1, 1e-5f);
  EXPECT_NEAR((v[4] - v[5]).magnitude(), 0.325f, 1e-5f);  // across the track
  EXPECT_NEAR(v[4].z, 1, 1e-5f);
  // Opacity is taken per section, so the second quad fades from 0.8 at its old edge to 0.4 at its
  // new one.
  EXPECT_FLOAT_EQ(s.mesh->colors()[7].a, 0.4f);
  EXPECT_FLOAT_EQ(s.mesh->colors()[5].a, 0.8f);
  // The order 0, 2, 1 fixes the winding, which decides from which side the mark is visible.
  EXPECT_EQ(s.mesh->triangles()[0], 0);
  EXPECT_EQ(s.mesh->triangles()[1], 2);
  EXPECT_EQ(s.mesh->triangles()[2], 1);

  // No new section: no rebuild.
  const auto version = s.mesh->version();
  t.Step(3);
  EXPECT_EQ(s.mesh->version(), version);
  s.AddSkidMark({0, 0, 3}, Vector3::up, 0.4f, last);
  // The call before returned last + 1, as its point was far enough away. Both sections arrive in
  // the same frame and must both be in the mesh after one step, giving 2 + 2 quads.
  s.AddSkidMark({0, 0, 4}, Vector3::up, 0.4f, last + 1);
  t.Step();
  const auto once = s.mesh->version();
  EXPECT_NE(once, version);
  EXPECT_EQ(QuadCount(s), 4);
  t.Step();
  EXPECT_EQ(s.mesh->version(), once);
}

TEST(Skidmark, TheRingOverwritesItsOldestSection) {
  TestEngine t;
  qvSkidmark& s = MakeSkidmark();
  t.Step();
  int last = -1;
  // The points are one unit apart, so none is refused and the 1024 slots are exactly full.
  for (int i = 0; i < 1024; ++i) last = s.AddSkidMark({0, 0, static_cast<float>(i)}, Vector3::up, 1, last);
  t.Step();
  // The section that starts the strip has no predecessor and draws no quad, hence one fewer than
  // the sections.
  EXPECT_EQ(QuadCount(s), 1023);
  last = s.AddSkidMark({0, 0, 1024}, Vector3::up, 1, last);
  // The returned index keeps counting past the ring size, and the slot is its remainder: 1024 %
  // 1024 = 0.
  EXPECT_EQ(last, 1024);
  EXPECT_FLOAT_EQ(s.skidmarks[0].pos.z, 1024);  // slot 0 overwritten
  EXPECT_EQ(s.skidmarks.size(), 1024u);
  t.Step();
  // Slot 0 (continuing 1023) is still drawn; slot 1's quad lost its previous section.
  EXPECT_EQ(QuadCount(s), 1023);
  bool drawsNewest = false;
  for (const auto& p : s.mesh->vertices()) drawsNewest |= std::abs(p.z - 1024) < 1e-4f;
  EXPECT_TRUE(drawsNewest);
  // The quad of slot 2 still begins at section 1, so z = 1 is the smallest value that may remain.
  for (const auto& p : s.mesh->vertices()) EXPECT_GE(p.z, 1.0f - 1e-4f);  // nothing of section 0 any more
}

// The mesh grows by each frame's new sections: after any sequence of frames it must equal a
// mesh built once from the same ring (strips restarted, a strip start continued twice, a wrap).
TEST(Skidmark, AMeshGrownFrameByFrameMatchesOneBuiltAtOnce) {
  TestEngine t;
  qvSkidmark& grown = MakeSkidmark("Grown");
  qvSkidmark& once = MakeSkidmark("Once");
  // Each mark keeps its own last index, although both receive the same points.
  int lastA = -1, lastB = -1;
  auto add = [&](Vector3 p, float intensity, bool restart) {
    lastA = grown.AddSkidMark(p, Vector3::up, intensity, restart ? -1 : lastA);
    lastB = once.AddSkidMark(p, Vector3::up, intensity, restart ? -1 : lastB);
  };
  // Brings the other mesh up to date only here, so it takes in many sections at a time while the
  // grown one takes a few. The caller must have updated the grown mesh beforehand. A failed ASSERT
  // leaves only this lambda, so the test itself goes on.
  auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    once.UpdateSkidmarksMesh();
    ASSERT_EQ(grown.mesh->triangles(), once.mesh->triangles());
    ASSERT_EQ(grown.mesh->vertexCount(), once.mesh->vertexCount());
    for (int i = 0; i < grown.mesh->vertexCount(); ++i) {
      ASSERT_NEAR((grown.mesh->vertices()[i] - once.mesh->vertices()[i]).magnitude(), 0, 1e-6f) << i;
      ASSERT_FLOAT_EQ(grown.mesh->colors()[i].a, once.mesh->colors()[i].a) << i;
    }
    // Bounds are compared too, because a mesh that grows could keep bounds from its earlier,
    // smaller state.
    ASSERT_NEAR((grown.mesh->bounds().min() - once.mesh->bounds().min()).magnitude(), 0, 1e-4f);
    ASSERT_NEAR((grown.mesh->bounds().max() - once.mesh->bounds().max()).magnitude(), 0, 1e-4f);
  };
  add({0, 0, 0}, 1, true);
  add({0, 0, 1}, 0.5f, false);
  grown.UpdateSkidmarksMesh();
  // Section 0 continued a second time moves its edges under the quad already built from it.
  lastA = grown.AddSkidMark({1, 0, 0.5f}, Vector3::up, 0.7f, 0);
  lastB = once.AddSkidMark({1, 0, 0.5f}, Vector3::up, 0.7f, 0);
  grown.UpdateSkidmarksMesh();
  same("strip start continued twice");
  // 1100 steps run past the 1024 slots. Each one moves 0.5 along z, and 0.25 squared distance
  // alone exceeds the 0.05 minimum, so none is dropped for being too close. A new strip starts
  // every 50 steps.
  for (int i = 0; i < 1100; ++i) {
    add({static_cast<float>(i % 7), 0, 2 + i * 0.5f}, (i % 10) / 10.0f, i % 50 == 0);
    if (i % 3 == 0) grown.UpdateSkidmarksMesh();
    // 600 is divisible by 3, so the grown mesh was updated just above and the two are comparable.
    if (i == 600) same("before the wrap");
  }
  // The last step, 1099, is not divisible by 3, so the newest section is still waiting to be
  // built.
  grown.UpdateSkidmarksMesh();
  same("after the wrap");
}

// Two grounds sharing one skid mark template. It creates an object, so it must be built after the
// TestEngine.
struct Grounds {
  std::shared_ptr<PhysicMaterial> asphalt = std::make_shared<PhysicMaterial>("Asphalt");
  std::shared_ptr<PhysicMaterial> grass = std::make_shared<PhysicMaterial>("Grass");
  std::shared_ptr<qvGroundData> data = std::make_shared<qvGroundData>();
  Grounds() {
    qvSkidmark& templ = MakeSkidmark("SkidTemplate");
    templ.gameObject().SetActive(false);
    // The order of this list sets the ground indices the tests use: 0 for asphalt and 1 for grass.
    for (auto& m : {asphalt, grass}) {
      qvGroundData::GroundFrictions g;
      g.physicsMaterial = m;
      g.skidmark = Ref<qvSkidmark>(templ);
      data->groundFrictions.push_back(g);
    }
  }
};

TEST(SkidmarkManager, OneSkidmarkPerGroundAndAGroundSwitchBreaksTheStrip) {
  TestEngine t;
  Grounds g;
  GameObject& go = GameObject::Create("Marks");
  qvSkidmarkManager& m = go.AddComponent<qvSkidmarkManager>();
  m.Initialize(g.data);
  ASSERT_EQ(m.skidmarks.size(), 2u);
  // The material's name is appended to the clone's name, which tells apart marks made from the
  // same template.
  EXPECT_EQ(m.skidmarks[1]->gameObject().name(), "SkidTemplate(Clone)_Grass");
  EXPECT_TRUE(m.skidmarks[1]->transform().parent() == &go.transform());
  EXPECT_EQ(m.skidmarksIndexes.size(), 2u);

  int last = m.AddSkidMark({0, 0, 0}, Vector3::up, 1, -1, 0);
  last = m.AddSkidMark({0, 0, 1}, Vector3::up, 1, last, 0);
  EXPECT_EQ(last, 1);
  // The last index belongs to the asphalt mark and means nothing in the grass one. The manager
  // therefore returns -1 without adding anything, and the next call starts a fresh strip there.
  EXPECT_EQ(m.AddSkidMark({0, 0, 2}, Vector3::up, 1, last, 1), -1);  // onto grass: once
  EXPECT_EQ(m.skidmarks[1]->numMarks, 0);
  EXPECT_EQ(m.AddSkidMark({0, 0, 3}, Vector3::up, 1, -1, 1, 0.5f), 0);
  // The optional last argument sets the width of the mark for that ground.
  EXPECT_FLOAT_EQ(m.skidmarks[1]->markWidth, 0.5f);
  EXPECT_EQ(m.skidmarksIndexes[1], 0);
  EXPECT_EQ(m.skidmarks[0]->numMarks, 2);
}

TEST(WheelExtension, GroundIndexByMaterialIdentity) {
  TestEngine t;
  Grounds g;
  GameObject& ground = GameObject::Create("Ground");
  BoxCollider& box = ground.AddComponent<BoxCollider>();
  WheelHit hit;
  hit.collider = Ref<Collider>(box);
  // Any point other than zero will do here, since a zero point is read as no contact.
  hit.point = {1, 0, 1};
  const Transform& wheel = ground.transform();
  EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, hit, g.data), 0);  // no material
  box.SetSharedMaterial(g.grass);
  EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, hit, g.data), 1);
  // Materials are compared as objects, so an equal name is not enough and the lookup falls back to
  // ground 0.
  box.SetSharedMaterial(std::make_shared<PhysicMaterial>("Grass"));  // same name, other asset
  EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, hit, g.data), 0);
  // Grass is put back so that the next lookup would give 1 if the contact point were ignored. The
  // 0 can then only come from the zero point.
  box.SetSharedMaterial(g.grass);
  hit.point = Vector3::zero;
  EXPECT_EQ(qvWheelExtension::GetGroundIndex(wheel, hit, g.data), 0);  // no contact
}

TEST(WheelExtension, HandbrakeAndDriftLimits) {
  TestEngine t;
  Transform& wheel = GameObject::Create("Wheel").transform();
  qvGroundData::GroundFrictions ground;
  WheelFrictionCurve fwd, side;
  qvWheelExtension::UpdateFrictionCurve(ground, true, true, 2, 3, fwd, side);
  EXPECT_FLOAT_EQ(fwd.stiffness, 2);
  EXPECT_FLOAT_EQ(side.stiffness, 3);
  // Only the pair false and true halves the values: 2 becomes 1 and 3 becomes 1.5. The other pairs
  // tested leave the forward value at 2.
  qvWheelExtension::UpdateFrictionCurve(ground, false, true, 2, 3, fwd, side);
  EXPECT_FLOAT_EQ(fwd.stiffness, 1);
  EXPECT_FLOAT_EQ(side.stiffness, 1.5f);
  qvWheelExtension::UpdateFrictionCurve(ground, false, false, 2, 3, fwd, side);
  EXPECT_FLOAT_EQ(fwd.stiffness, 2);

  struct Case { bool front; float s, minS, maxS, fwdEx, fwdAs, sideEx, sideAs; };
  const Case cases[] = {
      // Rear at rest: the lower bounds win over a smaller upper bound.
      {false, 0, 0.5f, 1, 1, 1.2f, 1, 0.5f},
      {false, 0, 3, 0.2f, 0.2f, 1.2f, 0.2f, 0.75f},
      {true, 0, 0.75f, 1, 1, 0.75f, 1, 0.75f},
      {true, 0.9f, 0.75f, 1, 0.5f, 0.5f, 0.4f, 0.4f},
      {false, 0.3f, 0.3f, 0.2f, 1, 1.2f, 0.2f, 0.3f},
  };
  for (const Case& c : cases) {
    // Both functions answer through their last two arguments. These variables start without a
    // value, so the first call has to write both.
    float ex, as;
    qvWheelExtension::GetDriftForwardFriction(wheel, c.front, c.s, c.minS, c.maxS, ex, as);
    EXPECT_FLOAT_EQ(ex, c.fwdEx) << c.front << " " << c.s;
    EXPECT_FLOAT_EQ(as, c.fwdAs) << c.front << " " << c.s;
    qvWheelExtension::GetDriftSidewaysFriction(wheel, c.front, c.s, c.minS, c.maxS, ex, as);
    EXPECT_FLOAT_EQ(ex, c.sideEx) << c.front << " " << c.s;
    EXPECT_FLOAT_EQ(as, c.sideAs) << c.front << " " << c.s;
  }

  WheelHit hit;
  hit.forwardSlip = -0.5f;
  wheel.SetRotation(Quaternion::Euler(0, 90, 0));  // the wheel's right is world -z
  // The velocity of 2 lies fully along the wheel's right, so it gives 0.1 * 2 * 2 = 0.4. The slip
  // of -0.5 adds a positive 0.25, for 0.65 in total.
  EXPECT_FLOAT_EQ(qvWheelExtension::GetRelativeSlipVelocity(wheel, {0, 0, -2}, hit), 0.1f * 4 + 0.25f);
}

// One source per engine layer plus one for one-shots, each on its own child because they need
// separate volume, pitch and clip.
struct EngineRig {
  GameObject& go = GameObject::Create("Engine");
  qvEngineSound& sound = go.AddComponent<qvEngineSound>();
  EngineRig() {
    for (auto* s : {&sound.idleAudioSource, &sound.lowAudioSource, &sound.midAudioSource, &sound.highAudioSource,
                    &sound.reverseAudioSource, &sound.nonSpatialSource}) {
      GameObject& child = GameObject::Create("Layer");
      child.transform().SetParent(&go.transform());
      AudioSource& src = child.AddComponent<AudioSource>();
      // Nothing plays by itself, so isPlaying reflects only the calls a test makes.
      src.SetPlayOnAwake(false);
      src.SetLoop(true);
      src.SetClip(AudioClip::Create("bike_engine_loop", 48000, 1, 48000));
      *s = Ref<AudioSource>(src);
    }
  }
};

TEST(EngineSound, LayersMixedByRevolutions) {
  TestEngine t;
  EngineRig rig;
  auto& e = rig.sound;
  struct Case { float r; bool inside; float low, mid, high, idle, pitch; };
  // Below 0.5 the low layer is half the revolutions and idle is 1 minus them: 0.4 gives 0.2 and
  // 0.6. Pitch is 0.8 + 0.7 * r, so 0.4 gives 1.08. Inputs of -1 and 3 give the same results as 0
  // and 1. Being inside halves the volumes but not the pitch.
  const Case cases[] = {
      {0, false, 0, 0, 0, 1, 0.8f},
      {0.4f, false, 0.2f, 0, 0, 0.6f, 1.08f},
      {0.49f, false, 0.245f, 0, 0, 0.51f, 1.143f},
      {0.5f, false, 0.625f, 0.75f, 0, 0.5f, 1.15f},  // the weights jump at 0.5
      {1, false, 0.25f, 0.5f, 1, 0, 1.5f},
      {-1, false, 0, 0, 0, 1, 0.8f},
      {3, false, 0.25f, 0.5f, 1, 0, 1.5f},
      {1, true, 0.125f, 0.25f, 0.5f, 0, 1.5f},
      {0, true, 0, 0, 0, 0.5f, 0.8f},
  };
  for (const Case& c : cases) {
    e.UpdateSound(c.r, c.inside);
    EXPECT_NEAR(e.lowRPM, c.low, 1e-5f) << c.r;
    EXPECT_NEAR(e.midRPM, c.mid, 1e-5f) << c.r;
    EXPECT_NEAR(e.highRPM, c.high, 1e-5f) << c.r;
    EXPECT_NEAR(e.idleAudioSource->volume(), c.idle, 1e-5f) << c.r;
    // The low layer is scaled by volumeLevel and capped at 1, whereas the idle volume above is
    // compared without that factor.
    EXPECT_NEAR(e.lowAudioSource->volume(), std::min(1.0f, e.volumeLevel * c.low), 1e-5f) << c.r;
    EXPECT_NEAR(e.highAudioSource->pitch(), c.pitch, 1e-5f) << c.r;
    EXPECT_NEAR(e.idleAudioSource->pitch(), c.pitch, 1e-5f) << c.r;
  }
}

TEST(EngineSound, LoopsReverseAndOneShots) {
  TestEngine t;
  EngineRig rig;
  auto& e = rig.sound;
  e.StartEngineSound();
  EXPECT_TRUE(e.midAudioSource->isPlaying());
  EXPECT_FALSE(e.reverseAudioSource->isPlaying());
  // The flag does not stop the idle layer, which keeps playing despite false. The reverse layer
  // below does follow it.
  e.PlaySound(AudioSourceType::IdleSound, false);
  EXPECT_TRUE(e.idleAudioSource->isPlaying());
  e.PlaySound(AudioSourceType::ReverseSound, true);
  EXPECT_TRUE(e.reverseAudioSource->isPlaying());
  e.PlaySound(AudioSourceType::ReverseSound, false);
  EXPECT_FALSE(e.reverseAudioSource->isPlaying());
  e.StopEngineSound();
  EXPECT_FALSE(e.idleAudioSource->isPlaying());

  // With no clip on the source itself, a counted voice can only come from a one-shot.
  e.nonSpatialSource->SetClip(nullptr);
  e.PlayOneShot(AudioSourceType::EngineStart);  // no clip set
  EXPECT_EQ(e.nonSpatialSource->voiceCount(), 0);
  e.acEngineStart = AudioClip::Create("bike_engine_start", 4800, 1, 48000);
  e.acGearShift = AudioClip::Create("gear_shift", 4800, 1, 48000);
  // Idle is a loop and not a one-shot type, so the request starts no voice even though clips are
  // now set.
  e.PlayOneShot(AudioSourceType::IdleSound);
  EXPECT_EQ(e.nonSpatialSource->voiceCount(), 0);
  e.PlayOneShot(AudioSourceType::EngineStart);
  e.PlayOneShot(AudioSourceType::GearShifting);
  e.PlayOneShot(AudioSourceType::Brake);  // no brake clip
  // No frame runs between the calls, so the start and gear shift sounds are both still sounding.
  // The brake request without a clip adds nothing.
  EXPECT_EQ(e.nonSpatialSource->voiceCount(), 2);
}

TEST(VehicleGetOnOff, NewEntryPointDefaults) {
  EntryPoint p;
  EXPECT_TRUE(p.useAnimation);
  EXPECT_FLOAT_EQ(p.endExitTimeAnimation, 0.9f);
  EXPECT_EQ(p.entryState, EntryState::None);
  // The curves are sampled around their ramps. Getting in, the horizontal match is still 0 at 0.3
  // and complete at 0.7. Getting out, it waits until at least 0.5 and is complete by 0.85.
  EXPECT_FLOAT_EQ(p.matchGetInXZCurve.Evaluate(0.3f), 0);
  EXPECT_FLOAT_EQ(p.matchGetInXZCurve.Evaluate(0.7f), 1);
  EXPECT_FLOAT_EQ(p.matchGetInYCurve.Evaluate(0.8f), 1);
  EXPECT_FLOAT_EQ(p.matchGetOutXZCurve.Evaluate(0.5f), 0);
  EXPECT_FLOAT_EQ(p.matchGetOutXZCurve.Evaluate(0.85f), 1);
  EXPECT_FLOAT_EQ(p.matchGetOutYCurve.Evaluate(0.85f), 1);
  EXPECT_EQ(p.matchGetOutYCurve.length(), 3);
}

}  // namespace
