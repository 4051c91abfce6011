// A little over our usual length: the lifecycle steps (wake, sleep, deferred destroy, scene load) share
// the tree's private lists, and splitting them would only expose those lists to each other.
#include "platform/scene/SceneTree.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"

namespace engine {

// Both references must outlive the tree: the destructor still runs component callbacks and calls
// the scheduler to cancel their work.
SceneTree::SceneTree(Runtime& runtime, SceneScheduler& scheduler) : runtime_(runtime), scheduler_(scheduler) {}

SceneTree::~SceneTree() { DestroyAll(); }

void SceneTree::DestroyAll() {
  // Drops a deferred load so that a later RunPendingLoad can't fill the emptied tree again.
  pendingScene_.reset();
  UnloadScene();
  while (!persistentRoots_.empty()) DestroyNow(*persistentRoots_.back());
  // UnloadScene released only the scene's own objects; this frees the surviving ones destroyed
  // since.
  ReleaseDestroyed();
}

// ---- objects ---------------------------------------------------------------------------------------

SceneObject& SceneTree::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  object->inScene_ = true;
  object->orderKey_ = NextOrderKey();
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    sceneRoots_.push_back(std::move(object));
  }
  // Needs the parent link set above, since the flag depends on the parent's. There are no
  // components yet, so nothing has to be woken.
  ref.RefreshActiveInTree();
  return ref;
}

SceneObject& SceneTree::CopyTemplate(const Template& tmpl, SceneObject* parent) {
  // A counter rather than a flag, because templates can copy other templates. With one copy inside
  // another it goes 1, 2, 1, 0, and only the outermost call, back at 0, wakes the finished tree.
  // Components therefore see their whole tree in place when Created runs.
  ++building_;
  SceneObject* root = nullptr;
  try {
    root = &tmpl(runtime_, parent);
  } catch (...) {
    // The count must drop on failure too, or components attached later would never wake.
    --building_;
    throw;
  }
  --building_;
  if (building_ == 0) WakeTree(*root);
  return *root;
}

std::shared_ptr<SceneObject> SceneTree::DetachRoot(SceneObject& object) {
  for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
    auto it = std::find_if(roots->begin(), roots->end(), [&](const auto& r) { return r.get() == &object; });
    if (it != roots->end()) {
      // Taken before the erase, which could otherwise free the object while it is being moved.
      std::shared_ptr<SceneObject> self = *it;
      roots->erase(it);
      return self;
    }
  }
  throw std::logic_error("object \"" + object.Name() + "\" is not a root");
}

void SceneTree::AdoptRoot(std::shared_ptr<SceneObject> object) {
  // A root appended again goes behind the existing ones, so it needs a fresh key for InTreeOrder
  // to agree with its place in the list.
  object->orderKey_ = NextOrderKey();
  (object->persistent_ ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
}

void SceneTree::KeepAcrossLoads(SceneObject& object) {
  // SetParent ends in AdoptRoot, which chooses the list by persistent_. An object already marked
  // is therefore back among the surviving roots here, and the check below can return.
  if (object.parent_) object.SetParent(nullptr);
  if (object.persistent_) return;
  std::shared_ptr<SceneObject> self = DetachRoot(object);
  object.persistent_ = true;
  object.orderKey_ = NextOrderKey();
  persistentRoots_.push_back(std::move(self));
}

void SceneTree::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  // Only a handle is queued, so the object stays in the tree, and its components keep running,
  // until RunDestroys. The pending flag keeps a repeated request from queueing it twice.
  destroyObjects_.push_back(HandleOf(object));
}

void SceneTree::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyComponents_.push_back(HandleOf(component));
}

namespace {

std::size_t Depth(const SceneObject* object) {
  std::size_t depth = 0;
  for (; object->Parent(); object = object->Parent()) ++depth;
  return depth;
}

}  // namespace

// Compares two components by lifting the deeper object to the other's depth, then lifting both
// until they are siblings. With depths 3 and 1, the first climbs two levels before anything is
// compared.
bool SceneTree::InTreeOrder(const Component& a, const Component& b) {
  const SceneObject* x = a.object_;
  const SceneObject* y = b.object_;
  if (x == y) return a.orderKey_ < b.orderKey_;
  std::size_t depthX = Depth(x);
  std::size_t depthY = Depth(y);
  // An object's components come before everything under it.
  for (; depthX > depthY; --depthX) x = x->parent_;
  for (; depthY > depthX; --depthY) y = y->parent_;
  // One object is the other's ancestor here. Only the shallower one was not lifted, so `a` comes
  // first exactly when its own object is the meeting point.
  if (x == y) return a.object_ == x;
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  // Siblings by when they were appended; roots of the scene before the surviving ones.
  if (!x->parent_ && x->persistent_ != y->persistent_) return y->persistent_;
  return x->orderKey_ < y->orderKey_;
}

bool SceneTree::IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* at = &object; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

SceneObject* SceneTree::FindFirst(const std::function<bool(const SceneObject&)>& matches) const {
  std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& object) -> SceneObject* {
    // An inactive object makes everything under it inactive, so the whole branch can be skipped.
    if (!object.activeInTree_) return nullptr;
    if (matches(object)) return &object;
    for (const auto& child : object.children_) {
      if (SceneObject* found = search(*child)) return found;
    }
    return nullptr;
  };
  for (const auto* roots : {&sceneRoots_, &persistentRoots_}) {
    for (const auto& root : *roots) {
      if (SceneObject* found = search(*root)) return found;
    }
  }
  return nullptr;
}

SceneObject* SceneTree::FindTagged(const std::string& tag) const {
  return FindFirst([&](const SceneObject& object) { return object.tag_ == tag; });
}

SceneObject* SceneTree::FindNamed(const std::string& name) const {
  return FindFirst([&](const SceneObject& object) { return object.name_ == name; });
}

// Counts inactive objects and those waiting for their destroy as well; destroyed ones have already
// left both root lists.
std::size_t SceneTree::LiveObjectCount() const {
  std::function<std::size_t(const SceneObject&)> count = [&](const SceneObject& object) {
    std::size_t n = 1;
    for (const auto& child : object.children_) n += count(*child);
    return n;
  };
  std::size_t total = 0;
  for (const auto* roots : {&sceneRoots_, &persistentRoots_}) {
    for (const auto& root : *roots) total += count(*root);
  }
  return total;
}

// ---- lifecycle ---------------------------------------------------------------------------------------

void SceneTree::OnComponentAttached(Component& component) {
  // An object already taken out of the tree must not put components back into the registry, as
  // searches would find them again.
  if (!component.object_->removed_) registry_.Add(component);
  // During a build the component stays asleep until CopyTemplate or BuildScene wakes the finished
  // tree.
  if (building_ == 0 && component.object_->activeInTree_) Wake(component);
}

// Brings a component as far as its state allows: Created once in its life, Enabled each time it
// becomes live, and a place in the start queue until it has started. It can be called again at any
// stage without repeating a step.
void SceneTree::Wake(Component& component) {
  if (component.destroyed_) return;
  if (!component.created_) {
    // Set before the callback, so that Created can enable its own component or activate its object
    // without being entered a second time.
    component.created_ = true;
    updateOrder_.push_back(&component);
    updaters_.push_back(&component);
    component.Created();
  }
  // Checked after Created, which may have disabled or destroyed the component, put its object to
  // sleep, or already made it live.
  if (component.enabled_ && !component.live_ && component.object_->activeInTree_ && !component.destroyed_) {
    component.live_ = true;
    component.Enabled();
    if (!component.started_ && !component.startQueued_) {
      // Stays set while the component waits, so switching it off and on again before its start
      // leaves one entry in the queue.
      component.startQueued_ = true;
      startQueue_.push_back(HandleOf(component));
    }
  }
}

void SceneTree::WakeTree(SceneObject& object) {
  if (!object.activeInTree_) return;
  // Keep the object alive and iterate by index: a component's Created may add components or children.
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    // Holds the component through its callbacks, and stays valid if components_ reallocates when
    // Created adds another.
    std::shared_ptr<Component> component = object.components_[i];
    Wake(*component);
  }
  // A copy, since callbacks may add, move or destroy children; the parent check below then skips
  // those that have left this object.
  const std::vector<std::shared_ptr<SceneObject>> children(object.children_);
  for (const auto& child : children) {
    if (child->parent_ == &object) WakeTree(*child);
  }
}

void SceneTree::Sleep(SceneObject& object) {
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> component = object.components_[i];
    // Routines stop for components that are not live too, because SetComponentEnabled leaves them
    // running when it disables one. Timers are not cancelled here, only in TearDown.
    scheduler_.StopRoutines(*component);
    if (component->live_) {
      component->live_ = false;
      component->Disabled();
    }
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    std::shared_ptr<SceneObject> child = object.children_[i];
    Sleep(*child);
  }
}

// Expects the object's own flag to be changed already. It recomputes the subtree's activity and
// wakes or puts to sleep only on a real change: switching on a child of an inactive parent changes
// nothing in the tree.
void SceneTree::SetObjectActive(SceneObject& object) {
  // Must be read before the refresh overwrites it.
  const bool wasActive = object.activeInTree_;
  object.RefreshActiveInTree();
  if (building_ > 0 || !object.inScene_) return;
  if (!wasActive && object.activeInTree_) WakeTree(object);
  if (wasActive && !object.activeInTree_) Sleep(object);
}

void SceneTree::SetComponentEnabled(Component& component, bool enabled) {
  // With the object inactive there is nothing to do now, as WakeTree reads enabled_ later. When
  // enabling, the caller must have set enabled_ first, because Wake tests it.
  if (building_ > 0 || !component.object_->activeInTree_) return;
  if (enabled) {
    Wake(component);
  } else if (component.live_) {
    component.live_ = false;
    component.Disabled();
  }
}

// Ends a component for good, with Disabled before Destroyed. A component that was never created
// gets no Destroyed call, and a second teardown returns at once.
void SceneTree::TearDown(Component& component) {
  if (component.destroyed_) return;
  if (component.live_) {
    component.live_ = false;
    component.Disabled();
  }
  // Set before Destroyed runs, so that nothing done in that callback can wake the component again.
  component.destroyed_ = true;
  updateOrderStale_ = true;
  scheduler_.CancelTimers(component);
  scheduler_.StopRoutines(component);
  if (component.created_) component.Destroyed();
}

void SceneTree::DestroyNow(SceneObject& object) {
  // Leaving the parent or root list drops the tree's own reference, so this one carries the object
  // to the graveyard at the end.
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  object.destroyPending_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> component = object.components_[i];
    TearDown(*component);
  }
  scheduler_.CancelTweens(object);
  // Children go first-in last-out, like a tree being taken down from its leaves.
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  if (object.parent_) {
    object.DetachFromParent();
  } else {
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
      std::erase_if(*roots, [&](const auto& root) { return root.get() == &object; });
    }
  }
  object.removed_ = true;
  for (const auto& component : object.components_) registry_.Remove(*component);
  // Freed later by ReleaseDestroyed, because the update lists still hold plain pointers to its
  // components.
  graveyard_.push_back(std::move(keep));
}

// Destroyed objects are freed only after the update order has forgotten their components.
void SceneTree::ReleaseDestroyed() {
  if (updateOrderStale_) {
    // Must come before the graveyards are cleared: the predicate reads destroyed_ through pointers
    // that would dangle afterwards.
    std::erase_if(updateOrder_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(updaters_, [](const Component* c) { return c->destroyed_; });
  }
  updateOrderStale_ = false;
  graveyard_.clear();
  graveyardComponents_.clear();
}

void SceneTree::RunDestroys() {
  // Destroys asked for while destroying run in the same pass.
  for (std::size_t i = 0; i < destroyComponents_.size(); ++i) {
    if (Component* component = destroyComponents_[i].Get()) {
      // Carries the component from its object's list to the graveyard, so that it outlives its
      // removal and the update lists' plain pointers.
      std::shared_ptr<Component> keep = component->shared_from_this();
      TearDown(*component);
      registry_.Remove(*component);
      auto& owned = component->object_->components_;
      std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
      graveyardComponents_.push_back(std::move(keep));
    }
  }
  destroyComponents_.clear();
  // Objects follow the single components. The loop goes by index and rereads the size because
  // teardown callbacks may queue more objects and reallocate the list.
  for (std::size_t i = 0; i < destroyObjects_.size(); ++i) {
    if (SceneObject* object = destroyObjects_[i].Get()) DestroyNow(*object);
  }
  destroyObjects_.clear();
  ReleaseDestroyed();
}

// ---- scenes ------------------------------------------------------------------------------------------

void SceneTree::RegisterScene(std::string name, SceneBuilder builder) {
  // A name given again keeps its build index and takes the new builder (a test's stand-in scene).
  if (const auto index = SceneIndex(name)) {
    scenes_[*index].builder = std::move(builder);
    return;
  }
  scenes_.push_back({std::move(name), std::move(builder)});
}

std::optional<std::size_t> SceneTree::SceneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return i;
  }
  return std::nullopt;
}

void SceneTree::LoadScene(const std::string& name, bool deferLoads) {
  const auto index = SceneIndex(name);
  if (!index) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return;
  }
  if (deferLoads) {
    // Only one load can wait; a later request in the same frame replaces the earlier one.
    pendingScene_ = *index;
  } else {
    BuildScene(*index);
  }
}

void SceneTree::LoadScene(int buildIndex, bool deferLoads) {
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes_.size()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  // Going through the name leads back to the same index, because RegisterScene keeps names unique.
  LoadScene(scenes_[static_cast<std::size_t>(buildIndex)].name, deferLoads);
}

void SceneTree::UnloadScene() {
  while (!sceneRoots_.empty()) DestroyNow(*sceneRoots_.back());
  ReleaseDestroyed();
}

void SceneTree::BuildScene(std::size_t index) {
  // The old scene is destroyed and freed before the new builder runs, so the two never exist
  // together and only surviving objects carry over.
  UnloadScene();
  activeScene_ = scenes_[index].name;
  activeSceneIndex_ = static_cast<int>(index);
  // Holds back all waking until the builder returns, so a component's Created can find objects
  // built after its own.
  ++building_;
  try {
    scenes_[index].builder(runtime_);
  } catch (...) {
    --building_;
    throw;
  }
  --building_;
  // Surviving objects built by this scene are woken too; already-live ones are left as they are. A copy
  // of the roots: a component moving its object across loads while it wakes changes the lists.
  std::vector<std::shared_ptr<SceneObject>> roots(sceneRoots_);
  roots.insert(roots.end(), persistentRoots_.begin(), persistentRoots_.end());
  for (const auto& root : roots) {
    // A root destroyed by an earlier one's callbacks is still in the copy, but its pending flag is
    // set and it is passed over.
    if (!root->destroyPending_) WakeTree(*root);
  }
}

// ---- the frame ---------------------------------------------------------------------------------------

void SceneTree::RunStarts() {
  // Both buffers keep their capacity from frame to frame.
  startBatch_.swap(startQueue_);
  for (const Handle<Component>& handle : startBatch_) {
    Component* component = handle.Get();
    if (!component || component->destroyed_ || component->started_) continue;
    if (!component->live_) {
      // Put back with startQueued_ still set, so Wake will not add a second entry when the
      // component becomes live.
      startQueue_.push_back(handle);  // starts once it is active and enabled
      continue;
    }
    // Marked before the call. Components woken by Started join startQueue_, not the batch being
    // walked, and so start on the next call.
    component->started_ = true;
    component->startQueued_ = false;
    component->Started();
  }
  startBatch_.clear();
}

void SceneTree::RunUpdates(float seconds) {
  // The count is fixed up front, so components created during this pass wait for the next one.
  // Destroys and loads must not run inside the loop, since ReleaseDestroyed shrinks this list.
  const std::size_t count = updaters_.size();
  bool idleFound = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updaters_[i];
    if (!component->live_ || !component->started_ || component->destroyed_) continue;
    component->Update(seconds);
    idleFound = idleFound || component->updatesNothing_;
  }
  // Removed only after the loop to keep its indexes steady. These components stay in updateOrder_,
  // so application notices still reach them.
  if (idleFound) std::erase_if(updaters_, [](const Component* c) { return c->updatesNothing_; });
}

void SceneTree::ForEachComponent(const std::function<void(Component&)>& visit) {
  // Collects owning pointers first, so a visit may create or destroy components. One destroyed by
  // an earlier visit is skipped, while one merely disabled is still visited.
  std::vector<std::shared_ptr<Component>> live;
  for (Component* component : updateOrder_) {
    if (component->live_) live.push_back(component->shared_from_this());
  }
  for (const auto& component : live) {
    if (!component->destroyed_) visit(*component);
  }
}

void SceneTree::NotifyApplicationPaused(bool paused) {
  ForEachComponent([paused](Component& component) { component.ApplicationPaused(paused); });
}

void SceneTree::NotifyApplicationQuitting() {
  ForEachComponent([](Component& component) { component.ApplicationQuitting(); });
}

void SceneTree::RunPendingLoad() {
  if (!pendingScene_) return;
  const std::size_t index = *pendingScene_;
  // Cleared before building, so that a load requested while the new scene is built or woken is
  // kept for the next call.
  pendingScene_.reset();
  BuildScene(index);
}

}  // namespace engine
