#pragma once
// The engine instance: owns the objects, runs the frame in its fixed pass order and
// hosts the systems (physics, animation, rendering...) as modules.
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

namespace engine {

class SettingsStore;
class PhysicsWorld;

// A system mirroring poses hears of writes to the transforms it watches (Transform::SetWatched).
class TransformWatcher {
 public:
  virtual ~TransformWatcher() = default;
  // First write since the report was last cleared (the transform or an ancestor moved).
  virtual void OnTransformWritten(Transform& transform) = 0;
  // The transform is being freed; forget it.
  virtual void OnTransformGone(Transform& transform) = 0;
};

// A system that takes part in the frame. Hooks run in module order.
class Module {
 public:
  virtual ~Module() = default;
  virtual int order() const { return 0; }
  virtual void OnFrameBegin() {}                 // pass 1, before the clock: input snapshot
  virtual void OnFixedStepAnimators(float dt) {} // pass 3, after FixedUpdate
  virtual void OnFixedStep(float dt) {}          // pass 3: simulation and contacts
  virtual void OnAfterPhysics() {}               // after pass 3, steps or not (interpolation)
  virtual void OnUIEvents() {}                   // pass 4 (also while suspended)
  virtual void OnAfterUpdate() {}                // after pass 5 (tweens)
  virtual void OnAgents(float dt) {}             // pass 8
  virtual void OnAnimate(float dt) {}            // pass 8
  virtual void OnAfterLateUpdate() {}            // after pass 9
  virtual void OnPresent() {}                    // pass 10, before OnGUI
  virtual void OnPresentOverlay() {}             // pass 10, after OnGUI (top overlay, capture)
  virtual void OnEndOfFrame() {}                 // after pass 11
  virtual void OnObjectsDestroyed() {}           // after cleanup destroyed something
  virtual void OnSceneUnloading() {}
  virtual void OnSceneLoaded() {}
};

struct EngineConfig {
  std::string productName = "game";  // the executable's name
  std::uint32_t seed = 1;
  bool seedFromClock = false;
  std::string dataDir;        // empty: no files (memory settings)
  bool memorySettings = true; // tests; the app opens <dataDir>/settings.db
  int screenWidth = 1280;
  int screenHeight = 720;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();
  static Engine* CurrentFast() { return current_; }

  // One frame with the given real time step (the headless clock passes a fixed one).
  void Frame(double realDelta);

  // Modules.
  template <class T>
  T& AddModule(std::unique_ptr<T> module) {
    T& ref = *module;
    modulesByType_[std::type_index(typeid(T))] = module.get();
    modules_.push_back(std::move(module));
    // Added from inside a module hook (a lazily made system): it joins the order after the pass.
    if (moduleRuns_ == 0) SortModules();
    else modulesUnsorted_ = true;
    return ref;
  }
  template <class T>
  T* GetModule() const {
    auto it = modulesByType_.find(std::type_index(typeid(T)));
    return it == modulesByType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The physics module once made: every query looks it up, so it is kept at hand.
  PhysicsWorld* physicsWorld() const { return physicsWorld_; }
  void SetPhysicsWorld(PhysicsWorld* world) { physicsWorld_ = world; }

  // One watcher per watch bit (kWatchPhysics...); null removes it.
  void SetTransformWatcher(std::uint32_t bit, TransformWatcher* watcher);
  void ReportTransformWrite(Transform& t, std::uint32_t bits);
  void ReportTransformGone(Transform& t, std::uint32_t bits);

  // Callbacks in pass 1 (after the clock), also while suspended.
  int AddFrameBeginCallback(std::function<void()> fn);
  void RemoveFrameBeginCallback(int id);

  // Objects.
  GameObject& CreateObject(std::string_view name, std::unique_ptr<Transform> transform);
  void RequestDestroy(Object& object, float delay);
  void DestroyNow(Object& object);
  const std::vector<GameObject*>& objects() const { return objectList_; }
  // Every live component by its type (exact, not its bases), each list in no order: finding
  // by type walks the types that are one, not every object.
  using TypeIndex = std::unordered_map<const TypeInfo*, std::vector<Component*>>;
  const TypeIndex& componentsByType() const { return typeIndex_; }
  Scene& activeScene() { return *activeScene_; }
  Scene& keptScene() { return *keptScene_; }
  void ProcessDestroys();  // end-of-frame cleanup, also used by tests

  // While building (scene load, prefab), creation defers Awake until the build ends.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine, bool executionOrder);
    ~BuildScope();

   private:
    Engine& engine_;
    bool executionOrder_;
    std::size_t mark_;
    bool outer_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Prefabs are named factories.
  using PrefabFactory = std::function<GameObject&()>;
  void RegisterPrefab(std::string name, PrefabFactory factory);
  bool HasPrefab(std::string_view name) const;
  GameObject* InstantiatePrefab(std::string_view name, const Vector3* position, const Quaternion* rotation, Transform* parent);
  // Deep copy of a live object (components copied with handles pointing into the copy).
  GameObject& CloneObject(const GameObject& source, Transform* parent, bool keepWorld, const Vector3* position,
                          const Quaternion* rotation);

  // Scenes.
  void SetBuildList(std::vector<SceneEntry> scenes);
  const std::vector<SceneEntry>& buildList() const { return buildList_; }
  int FindScene(std::string_view name) const;
  void RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
  std::shared_ptr<AsyncOperation> RequestSceneLoadAsync(int buildIndex);
  void LoadSceneNow(int buildIndex);  // immediate build, for start-up and tests
  void KeepAcrossLoads(GameObject& object);
  Delegate<SceneInfo> sceneLoaded;
  int sceneLoadCount() const { return sceneLoads_; }

  // Time.
  struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0, sceneLoadTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    float fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f, timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    double accumulator = 0;
    double scaledDelta = 0;
    // The real step of the frame being run, known from its start: pass 1 (input) reads it
    // before the clocks advance by it.
    double frameRealDelta = 0;
    std::uint64_t stepCount = 0;
    std::uint64_t fixedPass = 0;
    bool warnedBehind = false;
  };
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(float step);

  // Routines and timed calls.
  RoutineHandle StartRoutine(Behaviour& host, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutinesOf(Behaviour& host);
  bool Invoke(Behaviour& host, std::string_view op, float delay, float rate, bool repeating);
  void CancelInvoke(const Behaviour& host, std::string_view op, bool all);
  bool IsInvoking(const Behaviour& host, std::string_view op, bool all) const;
  std::size_t routineCount() const { return routines_.size() - routineHoles_; }

  // Settings store (owned).
  SettingsStore& settings() { return *settings_; }
  void SetSettingsStore(std::unique_ptr<SettingsStore> store);
  const std::string& dataDir() const { return config_.dataDir; }
  const EngineConfig& config() const { return config_; }

  // Application state.
  struct AppState {
    int memoryOverrideMB = 0;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool reachabilitySet = false;
    int targetFrameRate = -1;
    bool focused = true, paused = false, suspended = false, quit = false;
    std::vector<std::string> openedURLs;
    std::function<void(std::string_view)> urlOpener;
    std::function<DateTime()> utcNow;
    int localOffsetMinutes = 0;
    bool localOffsetSet = false;
    std::string gpuName = "Null";
    Delegate<> lowMemory;
    int screenWidth = 1280, screenHeight = 720;
    float dpi = 96;
    int sleepTimeout = -1;
    struct Quality {
      std::vector<std::string> names{"Low", "Medium", "High"};
      int level = 2;
      int vSyncCount = 1, antiAliasing = 0, mipLimit = 0, particleBudget = 4000;
      float shadowDistance = 50, lodBias = 1, drawDistance = 600, resolutionScale = 1;
      bool shadows = true;
    } quality;
  };
  AppState& app() { return app_; }

  // State the static facades reach through the current engine (Engine.State.cpp), so two
  // engines in one process never share it.
  // The run's one random state, seeded from the configuration (or the clock when asked).
  Random::State& random() { return random_; }
  // The seed the run's random state started from (the clock's when the configuration asked).
  std::uint32_t runSeed() const { return runSeed_; }
  // The store the Settings facade forwards to; null only while the engine is being made.
  SettingsStore* settingsOrNull() { return settings_.get(); }
  // The game's statics live above the engine: it registers one hook that puts them back to
  // their start values, and every engine calls it as it starts. Returns the one it replaces.
  static std::function<void()> SetGameStartHook(std::function<void()> hook);

  // Faults inside game callbacks: logged, reported to observers, the frame goes on.
  void ReportException(const std::exception& e, const Object* context);
  int AddExceptionObserver(std::function<void(const std::exception&)> fn);

  // Called by behaviours and objects.
  void OnBehaviourEnabledChanged(Behaviour& b);
  void OnHierarchyActivityChanged(GameObject& root);
  void OnComponentAdded(Component& c);
  void SendToAllBehaviours(const std::function<void(Behaviour&)>& fn);

  std::uint64_t NextSequence() { return ++sequence_; }
  // Changes whenever an object or component is made: systems caching facts about the
  // components on an object compare it to know when to look again.
  std::uint64_t sequence() const { return sequence_; }
  int NextInstanceId() { return ++instanceIds_; }

  // Runs a game callback with the engine's fault rule.
  template <class F>
  void Guard(const Object* context, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportException(e, context);
    }
  }

 private:
  friend class Transform;
  friend class GameObject;
  friend struct RoutineScheduler;

  void SortModules();
  // Seeds the random state and runs the game's start hook (Engine.State.cpp).
  void InitState();
  // Safe when a hook adds a module: the new one gets hooks from the next pass on.
  template <class F>
  void ForEachModule(F&& f) {
    struct Run {
      Engine& e;
      explicit Run(Engine& engine) : e(engine) { ++e.moduleRuns_; }
      ~Run() {
        if (--e.moduleRuns_ == 0 && e.modulesUnsorted_) {
          e.modulesUnsorted_ = false;
          e.SortModules();
        }
      }
    } run(*this);
    const std::size_t n = modules_.size();
    for (std::size_t i = 0; i < n; ++i) {
      FrameProfile::Probe probe(FrameProfile::On() ? typeid(*modules_[i]).name() : "", profilePass_);
      f(*modules_[i]);
    }
  }
  void AdvanceClock(double realDelta);
  void RunStartPass();
  void RunPhysics();
  void RunHookList(std::uint32_t hook);
  void RunRoutines(WaitKind phase);
  void ResumeRoutine(std::size_t slot);
  void FinishRoutine(RoutineState* r);
  void CompactRoutines();
  void RunTimedCalls();
  void SwitchSceneIfRequested();
  void BuildScene(int buildIndex);
  void AwakeComponent(Component& c);
  void UpdateActivity(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
  void ApplyEnableState(Behaviour& b);
  std::size_t RemoveObject(GameObject& go);  // its former slot
  void DestroyComponentNow(Component& c, bool hooks);
  void CollectSubtree(GameObject& go, std::vector<GameObject*>& out);
  void AddToHookLists(Behaviour& b);
  // Takes the given behaviours (destroy hooks run, about to be freed) out of the hook lists.
  void PruneHookLists(std::vector<Behaviour*> dead);
  void EraseHookListHoles();
  // The tag index: per tag but "Untagged", the objects carrying it in creation order.
  struct TagEntry {
    std::uint64_t seq;
    GameObject* object;  // null: freed, the slot goes at the end of the cleanup
  };
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void IndexTag(GameObject& go);
  // A freed object leaves a hole (a town's worth of one tag goes at once on a scene switch).
  void UnindexTag(GameObject& go, bool hole = false);
  void CompactTagIndex();
  void IndexComponent(Component& c);
  void UnindexComponent(Component& c);
  // Null for "Untagged" (not indexed) and for a tag no object has carried.
  const std::vector<TagEntry>* TaggedObjects(std::string_view tag) const;

  static inline Engine* current_ = nullptr;
  static inline std::function<void()> gameStartHook_;
  EngineConfig config_;
  Random::State random_;
  std::uint32_t runSeed_ = 1;
  Engine* previous_ = nullptr;
  std::vector<std::unique_ptr<Module>> modules_;
  std::unordered_map<std::type_index, Module*> modulesByType_;
  PhysicsWorld* physicsWorld_ = nullptr;
  TransformWatcher* transformWatchers_[32] = {};
  int moduleRuns_ = 0;
  const char* profilePass_ = "";  // the pass the module hooks run in, for the frame profile
  bool modulesUnsorted_ = false;
  std::vector<std::pair<int, std::function<void()>>> frameBeginCallbacks_;
  int nextCallbackId_ = 0;

  // Objects: owned here, listed in creation order; the three lists share indices. The creation
  // sequences (ascending) find an object's slot by search, so freeing one touches no other.
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> objectList_;
  std::vector<std::uint64_t> objectSeq_;
  std::unordered_map<std::string, std::vector<TagEntry>, TagHash, std::equal_to<>> tagIndex_;
  std::vector<std::vector<TagEntry>*> tagHoles_;  // lists with holes
  TypeIndex typeIndex_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> keptScene_;
  Scene* buildingScene_ = nullptr;
  std::uint64_t sequence_ = 0;
  int instanceIds_ = 0;

  // Lifecycle.
  int buildDepth_ = 0;
  std::vector<Component*> pendingAwake_;
  std::vector<Behaviour*> pendingStart_;
  struct HookList {
    std::vector<Behaviour*> items;
    bool dirty = false;
    bool hasHoles = false;
  };
  HookList update_, fixedUpdate_, lateUpdate_, onGUI_;
  // Hook lists being walked: an immediate destroy then leaves holes instead of shifting them.
  int hookRuns_ = 0;

  // Destruction.
  struct PendingDestroy {
    Ref<Object> target;
  };
  std::vector<Ref<Object>> destroyQueue_;
  struct DelayedDestroy {
    double due;
    std::uint64_t seq;
    Ref<Object> target;
  };
  std::vector<DelayedDestroy> delayedDestroys_;

  // Routines.
  std::vector<RoutineSlot> routines_;
  std::size_t routineHoles_ = 0;  // finished but still listed
  int fixedWaiters_ = 0;
  int endOfFrameWaiters_ = 0;

  // Timed calls.
  struct TimedCall {
    double due;
    std::uint64_t seq;
    Ref<Behaviour> host;
    Behaviour* hostRaw;
    std::string op;
    float rate;
    bool repeating;
    bool cancelled;
    int passStamp;
  };
  std::vector<TimedCall> timedCalls_;
  int timedPass_ = 0;
  bool inTimedPass_ = false;

  // Scenes and prefabs.
  std::vector<SceneEntry> buildList_;
  int requestedScene_ = -1;
  std::shared_ptr<AsyncOperation> pendingAsync_;
  int asyncFrames_ = 0;
  int sceneLoads_ = 0;
  std::unordered_map<std::string, PrefabFactory> prefabs_;

  Clock clock_;
  AppState app_;
  std::unique_ptr<SettingsStore> settings_;
  std::vector<std::pair<int, std::function<void(const std::exception&)>>> exceptionObservers_;
  int nextObserverId_ = 0;
};

// Lookups over the active scene and the kept set, in execution order; enabled flags ignored.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

// Prefab and clone instantiation.
GameObject& Instantiate(std::string_view prefab);
GameObject& Instantiate(std::string_view prefab, const Vector3& position, const Quaternion& rotation);
GameObject& Instantiate(std::string_view prefab, const Vector3& position, const Quaternion& rotation, Transform* parent);
GameObject& Instantiate(std::string_view prefab, Transform* parent);
GameObject& Instantiate(const GameObject& source);
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation);
GameObject& Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation, Transform* parent);
GameObject& Instantiate(const GameObject& source, Transform* parent, bool worldPositionStays = false);
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& component, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
  GameObject& copy = Instantiate(component.gameObject(), position, rotation, parent);
  return *copy.GetComponent<T>();
}
template <class T>
  requires std::is_base_of_v<Component, T>
T& Instantiate(const T& component) {
  GameObject& copy = Instantiate(component.gameObject());
  return *copy.GetComponent<T>();
}

}  // namespace engine

#include "engine/core/EngineLookups.h"
