/*
 * Owns the tween records and drives them once per engine update. Create takes a record from a pool
 * of fixed-size blocks and queues it as pending; OnAfterUpdate moves pending records to the active
 * list, advances the top-level ones by the clock's progress, then unlists dead or nested records
 * and frees the killed ones. Handles reach a record through Resolve, by slot and generation.
 */
#include "kits/tween/TweenSystem.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "kits/tween/TweenRecord.h"

namespace kit::tw {

using detail::Channel;
using detail::Motion;
using detail::Record;
using detail::Split;

// ---------------------------------------------------------------- module

TweenSystem& TweenSystem::Get() {
  engine::Engine& e = engine::Engine::Current();
  if (auto* s = e.GetModule<TweenSystem>()) return *s;
  return e.AddModule(std::make_unique<TweenSystem>());
}

TweenSystem* TweenSystem::Find() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->GetModule<TweenSystem>() : nullptr;
}

TweenSystem::TweenSystem() : engine_(&engine::Engine::Current()) {
  // Starting from the current clock keeps the first pass from counting the time before the module
  // existed.
  lastTime_ = engine_->clock().time;
  lastUnscaled_ = engine_->clock().unscaledTime;
  active_.reserve(kBlock);
  pending_.reserve(kBlock);
}

TweenSystem::~TweenSystem() = default;

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&active_, &pending_})
    for (const Record* r : *list) n += (r->alive && !r->parent) ? 1 : 0;
  return n;
}

// Slot 300 is index 44 of block 1. The generation has to match as well, so a handle to an earlier
// use of a slot gets null instead of the tween that now occupies it.
Record* TweenSystem::Resolve(std::uint32_t slot, std::uint32_t generation) const {
  std::size_t block = slot / kBlock;
  if (block >= blocks_.size()) return nullptr;
  Record& r = blocks_[block][slot % kBlock];
  return (r.alive && r.generation == generation) ? &r : nullptr;
}

Record& TweenSystem::Create(Motion motion, Channel channel, float duration, const engine::Object* target) {
  if (freeSlots_.empty()) {
    // Records live in separately allocated arrays, so growing blocks_ never moves them and the raw
    // pointers in the lists stay valid.
    auto block = std::make_unique<Record[]>(kBlock);
    const auto base = static_cast<std::uint32_t>(blocks_.size() * kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) block[i].slot = base + static_cast<std::uint32_t>(i);
    blocks_.push_back(std::move(block));
    // Lowest slots first, so a small game keeps reusing the same few records.
    for (std::size_t i = kBlock; i-- > 0;) freeSlots_.push_back(base + static_cast<std::uint32_t>(i));
  }
  std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  Record& r = blocks_[slot / kBlock][slot % kBlock];
  r.alive = true;
  r.motion = motion;
  r.channel = channel;
  r.duration = duration > 1e-6f ? duration : 0.0;  // NaN too
  // Punches, shakes and sequences carry their own shape; they play their time linearly.
  r.ease = motion == Motion::Lerp ? kDefaultEase : Ease::Linear;
  if (target) {
    r.target = engine::Ref<engine::Object>(const_cast<engine::Object*>(target));
    r.hasTarget = true;
    // Only channels other than Custom and None also get the target as their subject; for those two
    // it just ties the tween to the object's lifetime.
    if (channel != Channel::Custom && channel != Channel::None) r.subject = r.target;
  }
  r.createdFrame = engine_->clock().frameCount;
  pending_.push_back(&r);
  return r;
}

void TweenSystem::OnAfterUpdate() {
  const auto& clock = engine_->clock();
  const double scaled = clock.time - lastTime_;
  const double unscaled = clock.unscaledTime - lastUnscaled_;
  lastTime_ = clock.time;
  lastUnscaled_ = clock.unscaledTime;

  // Tweens made before this pass join it; ones made by its callbacks wait for the next, so a
  // tween rebuilt on completion never runs inside the call that completed it.
  active_.insert(active_.end(), pending_.begin(), pending_.end());
  pending_.clear();
  // The count is fixed up front, and Create appends to pending_ rather than active_, so callbacks
  // can make tweens during the loop.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record* r = active_[i];
    if (!r->alive || r->parent) continue;
    // hasTarget remembers that a target was given, so an empty reference here means the object is
    // gone. This is checked before advancing, so the tween does not write to it, and also applies
    // to paused tweens.
    if (r->hasTarget && !r->target) {
      Release(*r, false);
      continue;
    }
    if (r->paused || r->complete) continue;
    double dt = r->unscaled ? unscaled : scaled;
    if (r->fresh) {
      r->fresh = false;
      // Made earlier in this frame: no time has passed for it yet.
      if (r->createdFrame == clock.frameCount) dt = 0;
    }
    // A tween that has not started still goes through Advance with a zero step, so it can begin in
    // the frame it was made; a started one has nothing to do while its clock stands still.
    if (dt <= 0 && r->started) continue;
    Advance(*r, std::max(dt, 0.0));
  }

  auto gone = [](Record* r) { return !r->alive || r->parent; };
  std::erase_if(active_, gone);
  // Callbacks may have killed or nested tweens made during this same pass. Both lists must drop
  // dead records before Free, or a reused slot could be listed twice.
  std::erase_if(pending_, gone);
  for (Record* r : killed_) Free(*r);
  killed_.clear();
}


// ---------------------------------------------------------------- queries

float TweenSystem::Elapsed(const Record& r, bool includeLoops) const {
  // The position includes the delay, so 1.5 with a delay of 0.5 counts as 1 elapsed, and the time
  // spent waiting counts as 0.
  const double local = std::max(r.pos - r.delay, 0.0);
  if (includeLoops) return static_cast<float>(local);
  long long cycle;
  double t;
  Split(r, local, cycle, t);
  return static_cast<float>(t);
}

// The delay is not counted: 2 seconds with 3 loops gives 6, and a negative loop count means
// endless.
float TweenSystem::Duration(const Record& r, bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(r.duration);
  if (r.loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(r.duration * r.loops);
}

}  // namespace kit::tw
