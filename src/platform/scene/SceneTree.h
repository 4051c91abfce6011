#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneScheduler.h"

namespace engine {

class Runtime;

// Builds a scene's objects. Registered with a name; the build index is the registration order.
using SceneBuilder = std::function<void(Runtime&)>;
// Builds a fresh object tree under `parent` (null: a scene root) and returns its root.
using Template = std::function<SceneObject&(Runtime&, SceneObject* parent)>;

// The objects of the active scene and those kept across loads, their components' lifecycle, deferred
// destroys and the registered scenes. Builders and templates are handed the runtime that owns the tree.
class SceneTree {
 public:
  SceneTree(Runtime& runtime, SceneScheduler& scheduler);
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;
  ~SceneTree();

  Runtime& GetRuntime() const { return runtime_; }
  SceneScheduler& Scheduler() const { return scheduler_; }

  // Objects. Outside a build, components added to an active object are created at once.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& CopyTemplate(const Template& tmpl, SceneObject* parent = nullptr);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Moves a root object (or detaches it to a root) into the set that survives scene loads.
  void KeepAcrossLoads(SceneObject& object);

  // Scenes. A load asked for while `deferLoads` is set (inside a frame) happens at RunPendingLoad.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return SceneIndex(name).has_value(); }
  void LoadScene(const std::string& name, bool deferLoads);
  void LoadScene(int buildIndex, bool deferLoads);
  void RunPendingLoad();
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneBuildIndex() const { return activeSceneIndex_; }

  // Searches of the active scene and the surviving objects; only active objects are found, first in tree
  // order (the scene's roots, then the surviving ones; an object's components before its children's).
  template <class T>
  T* FindComponentInScene() const {
    for (Component* component : AllInTreeOrder<T>()) {
      if (component->object_->activeInTree_) return ComponentType::Cast<T>(component);
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponentsInScene() const {
    std::vector<T*> found;
    for (Component* component : AllInTreeOrder<T>()) {
      if (component->object_->activeInTree_) found.push_back(ComponentType::Cast<T>(component));
    }
    return found;
  }
  // Every T on an object in the tree, active or not, in tree order; valid until the tree changes.
  template <class T>
  const std::vector<Component*>& AllInTreeOrder() const {
    return registry_.All<T>([](const Component* a, const Component* b) { return InTreeOrder(*a, *b); });
  }
  // Whether `a` comes before `b` in tree order; both hang in the tree.
  static bool InTreeOrder(const Component& a, const Component& b);
  // Whether `object` is `ancestor` or lies under it.
  static bool IsWithin(const SceneObject& object, const SceneObject& ancestor);
  SceneObject* FindTagged(const std::string& tag) const;
  SceneObject* FindNamed(const std::string& name) const;
  const std::vector<std::shared_ptr<SceneObject>>& SceneRoots() const { return sceneRoots_; }
  const std::vector<std::shared_ptr<SceneObject>>& PersistentRoots() const { return persistentRoots_; }
  std::size_t LiveObjectCount() const;

  // The frame's parts that belong to the tree.
  void RunStarts();
  void RunUpdates(float seconds);
  void RunDestroys();
  // Tells every live component, in creation order, that the application paused, resumed or is quitting.
  void NotifyApplicationPaused(bool paused);
  void NotifyApplicationQuitting();
  // Destroys every object, surviving ones included, as at the end of the run. Safe to call twice.
  void DestroyAll();

  // Called by objects and components.
  void OnComponentAttached(Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  void SetObjectActive(SceneObject& object);
  std::shared_ptr<SceneObject> DetachRoot(SceneObject& object);
  void AdoptRoot(std::shared_ptr<SceneObject> object);
  // A key for an object or component appended to a list of the tree: it goes after everything there.
  std::uint64_t NextOrderKey() {
    registry_.OrderChanged();
    return ++lastOrderKey_;
  }

 private:
  void Wake(Component& component);
  void WakeTree(SceneObject& object);
  void Sleep(SceneObject& object);
  void DestroyNow(SceneObject& object);
  void ReleaseDestroyed();
  void TearDown(Component& component);
  void UnloadScene();
  void ForEachComponent(const std::function<void(Component&)>& visit);
  void BuildScene(std::size_t index);
  std::optional<std::size_t> SceneIndex(const std::string& name) const;
  // The first active object, in tree order, that `matches`.
  SceneObject* FindFirst(const std::function<bool(const SceneObject&)>& matches) const;

  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
  };

  Runtime& runtime_;
  SceneScheduler& scheduler_;
  std::vector<std::shared_ptr<SceneObject>> sceneRoots_;
  std::vector<std::shared_ptr<SceneObject>> persistentRoots_;
  std::vector<Component*> updateOrder_;
  // The created components that may have work each frame, in creation order.
  std::vector<Component*> updaters_;
  std::vector<std::shared_ptr<SceneObject>> graveyard_;
  std::vector<std::shared_ptr<Component>> graveyardComponents_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> startBatch_;  // the queue being started this frame
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<SceneEntry> scenes_;
  std::optional<std::size_t> pendingScene_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  int building_ = 0;
  std::uint64_t lastOrderKey_ = 0;
  // Set when a component was torn down: the update order must forget it before it is freed.
  bool updateOrderStale_ = false;
  mutable ComponentRegistry registry_;
};

}  // namespace engine
