#pragma once
// The engine module that owns and advances every tween. Game code goes through the handles and
// functions of Tween.h; this header is for them, tests and benchmarks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "kits/tween/Tween.h"

namespace kit::tw {
namespace detail {
// The record behind a handle and what it writes (TweenRecord.h, the kit's own).
struct Record;
enum class Channel : std::uint8_t;
enum class Motion : std::uint8_t;
}  // namespace detail

class TweenSystem final : public engine::Module {
 public:
  // The current engine's, added on first use.
  static TweenSystem& Get();
  // Null while no tween was made in the current engine.
  static TweenSystem* Find();

  TweenSystem();
  ~TweenSystem() override;
  void OnAfterUpdate() override;

  // Alive tweens not inside a sequence.
  int ActiveCount() const;
  // Records ever made (the pool only grows).
  std::size_t PoolSize() const { return blocks_.size() * kBlock; }

  // For the handles.
  detail::Record* Resolve(std::uint32_t slot, std::uint32_t generation) const;
  detail::Record& Create(detail::Motion motion, detail::Channel channel, float duration, const engine::Object* target);
  engine::Rng& rng() { return rng_; }

  void SetDelay(detail::Record& r, float seconds);
  void SetLoops(detail::Record& r, int loops, LoopType type);
  void Pause(detail::Record& r);
  void Play(detail::Record& r);
  void Restart(detail::Record& r);
  void Goto(detail::Record& r, float seconds, bool andPlay);
  void Complete(detail::Record& r);
  void Kill(detail::Record& r, bool complete);
  int KillTarget(const engine::Object* target, bool complete);
  enum class Place { Append, Join, Insert };
  void Add(detail::Record& seq, detail::Record* tween, Place place, float at, std::function<void()> callback,
           const char* op);
  void AppendInterval(detail::Record& seq, float seconds);
  void PrependInterval(detail::Record& seq, float seconds);

  float Elapsed(const detail::Record& r, bool includeLoops) const;
  float Duration(const detail::Record& r, bool includeLoops) const;

 private:
  enum class Mode { Play, Jump, Silent };
  struct Run {
    detail::Record* root;
    std::uint32_t moves;
    bool live() const;
  };
  static constexpr std::size_t kBlock = 256;

  Run BeginRun(detail::Record& r);
  bool Nested(const detail::Record& r, const char* op) const;
  void Advance(detail::Record& r, double dt);
  void Finish(detail::Record& r, const Run& run);
  bool MoveTo(detail::Record& r, double to, Mode mode, const Run& run);
  bool Start(detail::Record& r);
  bool ApplyAt(detail::Record& r, long long cycle, double t, Mode mode, const Run& run);
  bool ApplyCycleEnd(detail::Record& r, long long cycle, Mode mode, const Run& run);
  bool Position(detail::Record& seq, long long cycle, double tau, Mode mode, const Run& run);
  bool MoveChild(detail::Record& child, double at, double tau, Mode mode, const Run& run);
  void ApplyFraction(detail::Record& r, float f, long long cycle);
  void ApplyExact(detail::Record& r, bool atEnd);
  void WriteVector(detail::Record& r, const double* v);
  void WriteRotation(detail::Record& r, const engine::Quaternion& q);
  bool Call(detail::Record& r, int which, const Run& run);
  void Release(detail::Record& r, bool callbacks);
  void Free(detail::Record& r);
  static bool Matches(const detail::Record& r, const engine::Object* target);
  int KillNested(detail::Record& seq, const engine::Object* target, bool complete, const Run& run);

  engine::Engine* engine_;
  std::vector<std::unique_ptr<detail::Record[]>> blocks_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<detail::Record*> active_;   // top level, in creation order
  std::vector<detail::Record*> pending_;  // made since the last pass began
  std::vector<detail::Record*> killed_;   // freed at the end of the next pass
  double lastTime_ = 0;
  double lastUnscaled_ = 0;
  engine::Rng rng_;
};

}  // namespace kit::tw
