#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/AppFolders.h"
#include "platform/loop/FrameTime.h"
#include "platform/loop/Input.h"
#include "platform/loop/Random.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/TimerSystem.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/GameServices.h"
#include "platform/settings/Settings.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

class Runtime;

// Builds a scene's objects. Registered with a name; the build index is the registration order.
using SceneBuilder = std::function<void(Runtime&)>;
// Builds a fresh object tree under `parent` (null: a scene root) and returns its root.
using Template = std::function<SceneObject&(Runtime&, SceneObject* parent)>;

// Per-frame hooks: pollers of outside work (platform services) run before input; drawing after tweens.
struct FrameHooks {
  std::vector<std::function<void()>> pollers;
  std::function<void()> draw;
};

// What a runtime is made with. The HTTP client may be left empty where nothing goes online.
struct RuntimeSetup {
  AppFolders folders;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<Advertising> advertising;
  std::unique_ptr<Analytics> analytics;
  std::uint64_t seed = 1;
};

// Owns the scene tree and runs the frame loop (see Step for the order of a frame).
class Runtime {
 public:
  explicit Runtime(RuntimeSetup setup);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  virtual ~Runtime();

  // The runtime created last and still alive (the game runs one at a time).
  static Runtime& Current();
  static bool HasCurrent();

  // Objects. Outside a build, components added to an active object are created at once.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& CopyTemplate(const Template& tmpl, SceneObject* parent = nullptr);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Moves a root object (or detaches it to a root) into the set that survives scene loads.
  void KeepAcrossLoads(SceneObject& object);

  // Scenes. Outside a frame the load happens at once; inside one, at the end of that frame.
  void RegisterScene(std::string name, SceneBuilder builder);
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneBuildIndex() const { return activeSceneIndex_; }

  // Searches of the active scene and the surviving objects; only active objects are found.
  template <class T>
  T* FindComponentInScene() const {
    for (const auto* roots : {&sceneRoots_, &persistentRoots_}) {
      for (const auto& root : *roots) {
        if (T* found = root->template FindComponentInTree<T>()) return found;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponentsInScene() const {
    std::vector<T*> found;
    for (const auto* roots : {&sceneRoots_, &persistentRoots_}) {
      for (const auto& root : *roots) root->template FindComponentsInTree<T>(found);
    }
    return found;
  }
  SceneObject* FindTagged(const std::string& tag) const;
  SceneObject* FindNamed(const std::string& name) const;
  const std::vector<std::shared_ptr<SceneObject>>& SceneRoots() const { return sceneRoots_; }
  const std::vector<std::shared_ptr<SceneObject>>& PersistentRoots() const { return persistentRoots_; }
  std::size_t LiveObjectCount() const;

  // Runs one frame of `rawSeconds`: input → starts → updates → timers → routines → tweens → draw →
  // end-of-frame routines → destroys and a pending scene load.
  void Step(float rawSeconds);
  bool InFrame() const { return inFrame_; }

  void NotifyApplicationPaused(bool paused);
  void NotifyApplicationQuitting();

  const FrameTime& Time() const { return time_; }
  void SetSpeed(float scale) { time_.speed = scale; }
  Random& GetRandom() { return random_; }
  TweenSystem& Tweens() { return tweens_; }
  const AppFolders& Folders() const { return folders_; }
  Settings& GetSettings() { return settings_; }
  // Starts an HTTP GET; a runtime without a client answers every request with a network failure.
  std::shared_ptr<HttpRequest> HttpGet(std::string url);
  GameServices& GetGameServices() { return *gameServices_; }
  // Tools may make a runtime without these; asking for a missing one throws std::logic_error.
  Advertising& GetAdvertising();
  Analytics& GetAnalytics();
  Input& GetInput() { return input_; }
  TimerSystem& Timers() { return timers_; }
  RoutineScheduler& Routines() { return routines_; }
  FrameHooks& Hooks() { return hooks_; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  // The world camera: centred on the origin, WORLD_HEIGHT units tall.
  static constexpr float WORLD_HEIGHT = 10.0f;
  Vector3 ScreenToWorld(Vector3 screen) const;
  Vector3 WorldToScreen(Vector3 world) const;

  // Called by objects and components; not for game code.
  void OnComponentAttached(Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  void SetObjectActive(SceneObject& object, bool active);

 protected:
  // Destroys every object, surviving ones included, as at the end of the run. Safe to call twice.
  void DestroyAll();

 private:
  friend class SceneObject;
  std::shared_ptr<SceneObject> DetachRoot(SceneObject& object);
  void AdoptRoot(std::shared_ptr<SceneObject> object);
  void Wake(Component& component);
  void WakeTree(SceneObject& object);
  void Sleep(SceneObject& object);
  void RunStarts();
  void RunUpdates();
  void RunDestroys();
  void DestroyNow(SceneObject& object);
  void ReleaseDestroyed();
  void TearDown(Component& component);
  void UnloadScene();
  void BuildScene(std::size_t index);
  std::optional<std::size_t> SceneIndex(const std::string& name) const;
  void ForEachComponent(const std::function<void(Component&)>& visit);
  // The first active object, in tree order, that `matches`.
  SceneObject* FindFirst(const std::function<bool(const SceneObject&)>& matches) const;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  std::vector<std::shared_ptr<SceneObject>> sceneRoots_;
  std::vector<std::shared_ptr<SceneObject>> persistentRoots_;
  std::vector<Component*> updateOrder_;
  std::vector<std::shared_ptr<SceneObject>> graveyard_;
  std::vector<std::shared_ptr<Component>> graveyardComponents_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<SceneEntry> scenes_;
  std::optional<std::size_t> pendingScene_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  int building_ = 0;
  bool inFrame_ = false;
  Runtime* previous_ = nullptr;

  AppFolders folders_;
  Settings settings_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<Advertising> advertising_;
  std::unique_ptr<Analytics> analytics_;
  FrameTime time_;
  Random random_;
  TweenSystem tweens_;
  Input input_;
  TimerSystem timers_;
  RoutineScheduler routines_;
  FrameHooks hooks_;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
};

}  // namespace engine
