#pragma once
// The engine module that steps animators, clip players and directors: normal and
// unscaled animators in the animation pass, physics-mode ones in each physics step.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

class Animation;
class PlayableDirector;

class AnimationSystem : public Module {
 public:
  // Adds itself to the current engine the first time it is needed.
  static AnimationSystem& Get();
  static AnimationSystem* Find();

  void Add(Animator& a) { animators_.Add(&a); }
  void Remove(Animator& a) { animators_.Remove(&a); }
  void Add(Animation& a) { players_.Add(&a); }
  void Remove(Animation& a) { players_.Remove(&a); }
  void Add(PlayableDirector& d) { directors_.Add(&d); }
  void Remove(PlayableDirector& d) { directors_.Remove(&d); }

  void SetRootMotionSink(Animator::RootMotionSink sink) { sink_ = std::move(sink); }
  const Animator::RootMotionSink& rootMotionSink() const { return sink_; }

  void OnFixedStepAnimators(float dt) override;
  void OnAnimate(float dt) override;

 private:
  // Registration order is kept; removal leaves a hole that is compacted after a pass, so
  // components enabled or disabled by callbacks during a pass are safe.
  template <class T>
  struct List {
    std::vector<T*> items;
    bool holes = false;
    int passes = 0;
    void Add(T* p) { items.push_back(p); }
    void Remove(T* p) {
      for (auto& i : items)
        if (i == p) {
          i = nullptr;
          holes = true;
        }
      if (passes == 0) Compact();
    }
    void Compact() {
      if (!holes) return;
      std::size_t w = 0;
      for (T* p : items)
        if (p) items[w++] = p;
      items.resize(w);
      holes = false;
    }
  };
  List<Animator> animators_;
  List<Animation> players_;
  List<PlayableDirector> directors_;
  Animator::RootMotionSink sink_;
};

}  // namespace engine
