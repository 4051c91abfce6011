#include "platform/loop/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/Log.h"

namespace engine {
namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeSetup setup)
    : previous_(current),
      folders_(std::move(setup.folders)),
      settings_(folders_),
      http_(std::move(setup.http)),
      gameServices_(std::move(setup.gameServices)),
      advertising_(std::move(setup.advertising)),
      analytics_(std::move(setup.analytics)),
      random_(setup.seed) {
  if (!gameServices_) throw std::logic_error("a runtime needs a game services provider");
  current = this;
  gameServices_->Attach(*this);
  if (advertising_) advertising_->Attach(*this);
}

Runtime::~Runtime() {
  DestroyAll();
  current = previous_;
}

void Runtime::DestroyAll() {
  pendingScene_.reset();
  UnloadScene();
  while (!persistentRoots_.empty()) DestroyNow(*persistentRoots_.back());
  ReleaseDestroyed();
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime is running");
  return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

// ---- objects ---------------------------------------------------------------------------------------

SceneObject& Runtime::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_shared<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  object->inScene_ = true;
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    sceneRoots_.push_back(std::move(object));
  }
  ref.RefreshActiveInTree();
  return ref;
}

SceneObject& Runtime::CopyTemplate(const Template& tmpl, SceneObject* parent) {
  ++building_;
  SceneObject* root = nullptr;
  try {
    root = &tmpl(*this, parent);
  } catch (...) {
    --building_;
    throw;
  }
  --building_;
  if (building_ == 0) WakeTree(*root);
  return *root;
}

std::shared_ptr<SceneObject> Runtime::DetachRoot(SceneObject& object) {
  for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
    auto it = std::find_if(roots->begin(), roots->end(), [&](const auto& r) { return r.get() == &object; });
    if (it != roots->end()) {
      std::shared_ptr<SceneObject> self = *it;
      roots->erase(it);
      return self;
    }
  }
  throw std::logic_error("object \"" + object.Name() + "\" is not a root");
}

void Runtime::AdoptRoot(std::shared_ptr<SceneObject> object) {
  (object->persistent_ ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
}

void Runtime::KeepAcrossLoads(SceneObject& object) {
  if (object.parent_) object.SetParent(nullptr);
  if (object.persistent_) return;
  std::shared_ptr<SceneObject> self = DetachRoot(object);
  object.persistent_ = true;
  persistentRoots_.push_back(std::move(self));
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyObjects_.push_back(HandleOf(object));
}

void Runtime::Destroy(Component& component) {
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyComponents_.push_back(HandleOf(component));
}

SceneObject* Runtime::FindFirst(const std::function<bool(const SceneObject&)>& matches) const {
  std::function<SceneObject*(SceneObject&)> search = [&](SceneObject& object) -> SceneObject* {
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

SceneObject* Runtime::FindTagged(const std::string& tag) const {
  return FindFirst([&](const SceneObject& object) { return object.tag_ == tag; });
}

SceneObject* Runtime::FindNamed(const std::string& name) const {
  return FindFirst([&](const SceneObject& object) { return object.name_ == name; });
}

std::size_t Runtime::LiveObjectCount() const {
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

void Runtime::OnComponentAttached(Component& component) {
  if (building_ == 0 && component.object_->activeInTree_) Wake(component);
}

void Runtime::Wake(Component& component) {
  if (component.destroyed_) return;
  if (!component.created_) {
    component.created_ = true;
    updateOrder_.push_back(&component);
    component.Created();
  }
  if (component.enabled_ && !component.live_ && component.object_->activeInTree_ && !component.destroyed_) {
    component.live_ = true;
    component.Enabled();
    if (!component.started_ && !component.startQueued_) {
      component.startQueued_ = true;
      startQueue_.push_back(HandleOf(component));
    }
  }
}

void Runtime::WakeTree(SceneObject& object) {
  if (!object.activeInTree_) return;
  // Keep the object alive and iterate by index: a component's Created may add components or children.
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> component = object.components_[i];
    Wake(*component);
  }
  const std::vector<std::shared_ptr<SceneObject>> children(object.children_);
  for (const auto& child : children) {
    if (child->parent_ == &object) WakeTree(*child);
  }
}

void Runtime::Sleep(SceneObject& object) {
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> component = object.components_[i];
    routines_.StopOwner(component.get());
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

void Runtime::SetObjectActive(SceneObject& object, bool active) {
  const bool wasActive = object.activeInTree_;
  object.RefreshActiveInTree();
  if (building_ > 0 || !object.inScene_) return;
  if (!wasActive && object.activeInTree_) WakeTree(object);
  if (wasActive && !object.activeInTree_) Sleep(object);
  (void)active;
}

void Runtime::SetComponentEnabled(Component& component, bool enabled) {
  if (building_ > 0 || !component.object_->activeInTree_) return;
  if (enabled) {
    Wake(component);
  } else if (component.live_) {
    component.live_ = false;
    component.Disabled();
  }
}

void Runtime::TearDown(Component& component) {
  if (component.destroyed_) return;
  if (component.live_) {
    component.live_ = false;
    component.Disabled();
  }
  component.destroyed_ = true;
  timers_.CancelOwner(&component);
  routines_.StopOwner(&component);
  if (component.created_) component.Destroyed();
}

namespace {

// Stands in for a missing client: every request fails as the network would.
class OfflineHttpClient : public HttpClient {
 public:
  std::shared_ptr<HttpRequest> Get(std::string url) override {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    pending_.push_back(request);
    return request;
  }
  void Poll() override {
    std::vector<std::shared_ptr<HttpRequest>> finishing;
    finishing.swap(pending_);
    for (const auto& request : finishing) FinishWithNetworkError(*request, "offline");
  }

 private:
  std::vector<std::shared_ptr<HttpRequest>> pending_;
};

}  // namespace

Advertising& Runtime::GetAdvertising() {
  if (!advertising_) throw std::logic_error("this runtime was made without an advertising provider");
  return *advertising_;
}

Analytics& Runtime::GetAnalytics() {
  if (!analytics_) throw std::logic_error("this runtime was made without an analytics provider");
  return *analytics_;
}

std::shared_ptr<HttpRequest> Runtime::HttpGet(std::string url) {
  if (!http_) http_ = std::make_unique<OfflineHttpClient>();
  return http_->Get(std::move(url));
}

void Runtime::DestroyNow(SceneObject& object) {
  std::shared_ptr<SceneObject> keep = object.shared_from_this();
  object.destroyPending_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    std::shared_ptr<Component> component = object.components_[i];
    TearDown(*component);
  }
  tweens_.CancelOwner(&object);
  // Children go first-in last-out, like a tree being taken down from its leaves.
  while (!object.children_.empty()) DestroyNow(*object.children_.back());
  if (object.parent_) {
    object.DetachFromParent();
  } else {
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
      std::erase_if(*roots, [&](const auto& root) { return root.get() == &object; });
    }
  }
  graveyard_.push_back(std::move(keep));
}

// Destroyed objects are freed only after the update order has forgotten their components.
void Runtime::ReleaseDestroyed() {
  std::erase_if(updateOrder_, [](const Component* c) { return c->destroyed_; });
  graveyard_.clear();
  graveyardComponents_.clear();
}

void Runtime::RunDestroys() {
  // Destroys asked for while destroying run in the same pass.
  for (std::size_t i = 0; i < destroyComponents_.size(); ++i) {
    if (Component* component = destroyComponents_[i].Get()) {
      std::shared_ptr<Component> keep = component->shared_from_this();
      TearDown(*component);
      auto& owned = component->object_->components_;
      std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
      graveyardComponents_.push_back(std::move(keep));
    }
  }
  destroyComponents_.clear();
  for (std::size_t i = 0; i < destroyObjects_.size(); ++i) {
    if (SceneObject* object = destroyObjects_[i].Get()) DestroyNow(*object);
  }
  destroyObjects_.clear();
  ReleaseDestroyed();
}

// ---- scenes ------------------------------------------------------------------------------------------

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

std::optional<std::size_t> Runtime::SceneIndex(const std::string& name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return i;
  }
  return std::nullopt;
}

void Runtime::LoadScene(const std::string& name) {
  const auto index = SceneIndex(name);
  if (!index) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build");
    return;
  }
  if (inFrame_) {
    pendingScene_ = *index;
  } else {
    BuildScene(*index);
  }
}

void Runtime::LoadScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= scenes_.size()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return;
  }
  LoadScene(scenes_[static_cast<std::size_t>(buildIndex)].name);
}

void Runtime::UnloadScene() {
  while (!sceneRoots_.empty()) DestroyNow(*sceneRoots_.back());
  ReleaseDestroyed();
}

void Runtime::BuildScene(std::size_t index) {
  UnloadScene();
  activeScene_ = scenes_[index].name;
  activeSceneIndex_ = static_cast<int>(index);
  ++building_;
  try {
    scenes_[index].builder(*this);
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
    if (!root->destroyPending_) WakeTree(*root);
  }
}

// ---- the frame ---------------------------------------------------------------------------------------

void Runtime::RunStarts() {
  std::vector<Handle<Component>> queue;
  queue.swap(startQueue_);
  for (const Handle<Component>& handle : queue) {
    Component* component = handle.Get();
    if (!component || component->destroyed_ || component->started_) continue;
    if (!component->live_) {
      startQueue_.push_back(handle);  // starts once it is active and enabled
      continue;
    }
    component->started_ = true;
    component->startQueued_ = false;
    component->Started();
  }
}

void Runtime::RunUpdates() {
  const float dt = time_.seconds;
  const std::size_t count = updateOrder_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updateOrder_[i];
    if (component->live_ && component->started_ && !component->destroyed_) component->Update(dt);
  }
}

void Runtime::Step(float rawSeconds) {
  if (inFrame_) throw std::logic_error("Step called inside a frame");
  inFrame_ = true;
  time_.index += 1;
  time_.realSeconds = rawSeconds;
  time_.seconds = std::min(rawSeconds * time_.speed, FrameTime::MAX_DELTA);
  time_.time += time_.seconds;
  time_.realTime += rawSeconds;

  if (http_) http_->Poll();
  gameServices_->Poll();
  if (advertising_) advertising_->Poll();
  if (analytics_) analytics_->Poll();
  for (std::size_t i = 0; i < hooks_.pollers.size(); ++i) hooks_.pollers[i]();
  input_.Dispatch();
  RunStarts();
  RunUpdates();
  timers_.Run(time_.time);
  routines_.RunFrameWaits(time_);
  tweens_.Advance(time_.seconds);
  if (hooks_.draw) hooks_.draw();
  routines_.RunEndOfFrame(time_);
  RunDestroys();
  inFrame_ = false;
  if (pendingScene_) {
    const std::size_t index = *pendingScene_;
    pendingScene_.reset();
    BuildScene(index);
  }
}

void Runtime::ForEachComponent(const std::function<void(Component&)>& visit) {
  std::vector<std::shared_ptr<Component>> live;
  for (Component* component : updateOrder_) {
    if (component->live_) live.push_back(component->shared_from_this());
  }
  for (const auto& component : live) {
    if (!component->destroyed_) visit(*component);
  }
}

void Runtime::NotifyApplicationPaused(bool paused) {
  ForEachComponent([paused](Component& component) { component.ApplicationPaused(paused); });
}

void Runtime::NotifyApplicationQuitting() {
  ForEachComponent([](Component& component) { component.ApplicationQuitting(); });
}

// ---- screen and camera ---------------------------------------------------------------------------------

void Runtime::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

Vector3 Runtime::ScreenToWorld(Vector3 screen) const {
  const float unitsPerPixel = WORLD_HEIGHT / static_cast<float>(screenHeight_);
  return {(screen.x - screenWidth_ * 0.5f) * unitsPerPixel, (screen.y - screenHeight_ * 0.5f) * unitsPerPixel, 0};
}

Vector3 Runtime::WorldToScreen(Vector3 world) const {
  const float pixelsPerUnit = static_cast<float>(screenHeight_) / WORLD_HEIGHT;
  return {world.x * pixelsPerUnit + screenWidth_ * 0.5f, world.y * pixelsPerUnit + screenHeight_ * 0.5f, 0};
}

// ---- awaitables --------------------------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::HandleType handle) const {
  const FrameTime& time = Runtime::Current().Time();
  handle.promise().wait = {RoutineWait::Kind::SECONDS, time.time + seconds, time.index, {}};
}

void NextFrame::await_suspend(Routine::HandleType handle) const {
  handle.promise().wait = {RoutineWait::Kind::NEXT_FRAME, 0, Runtime::Current().Time().index, {}};
}

void EndOfFrame::await_suspend(Routine::HandleType handle) const {
  // An end-of-frame wait from outside a frame, or after this frame's end, resumes at the next frame's end.
  handle.promise().wait = {RoutineWait::Kind::END_OF_FRAME, 0, Runtime::Current().Time().index, {}};
}

void WaitUntil::await_suspend(Routine::HandleType handle) {
  handle.promise().wait = {RoutineWait::Kind::CONDITION, 0, Runtime::Current().Time().index, std::move(ready)};
}

}  // namespace engine
