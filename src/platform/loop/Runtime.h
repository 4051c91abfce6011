#pragma once

#include <cstdint>
#include <filesystem>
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
#include "platform/loop/ShownTexts.h"
#include "platform/loop/TimerSystem.h"
#include "platform/scene/HookList.h"
#include "platform/scene/SceneTree.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

// Writes the screen as drawn this frame into a 24-bit PNG (no alpha), replacing the file; true when
// written. Set by what draws the screen (the renderer; the headless runtime a plain picture).
struct ScreenshotWriter {
  HookOwner owner;
  std::function<bool(const std::filesystem::path&)> save;
};

// Per-frame hooks: drawing runs after tweens.
// `waiting` is asked at the start of a newly loaded scene's frames: one that answers true has something
// the scene's first frame draws still on its way (pictures), and the scene waits for it (see Step).
struct FrameHooks {
  HookList<void()> draw;
  HookList<bool()> waiting;
  ScreenshotWriter screen;
};

// What a runtime is made with. Services left out are their null providers.
struct RuntimeSetup {
  AppFolders folders;
  Services services;
  std::uint64_t seed = 1;
};

// Runs the frame loop (see Step for the order of a frame) over its scene tree, clock, timers, routines,
// tweens, input, random source, settings and services.
class Runtime : private SceneScheduler {
 public:
  explicit Runtime(RuntimeSetup setup);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime() override;

  // The runtime created last and still alive (the game runs one at a time).
  static Runtime& Current();

  SceneTree& Scene() { return tree_; }
  const SceneTree& Scene() const { return tree_; }

  // The scene tree's calls game code makes through its components, forwarded.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
    return tree_.CreateObject(std::move(name), parent);
  }
  SceneObject& CopyTemplate(const Template& tmpl, SceneObject* parent = nullptr) {
    return tree_.CopyTemplate(tmpl, parent);
  }
  void Destroy(SceneObject& object) { tree_.Destroy(object); }
  void Destroy(Component& component) { tree_.Destroy(component); }
  void KeepAcrossLoads(SceneObject& object) { tree_.KeepAcrossLoads(object); }
  void RegisterScene(std::string name, SceneBuilder builder) { tree_.RegisterScene(std::move(name), std::move(builder)); }
  bool HasScene(const std::string& name) const { return tree_.HasScene(name); }
  // Outside a frame the load happens at once; inside one, at the end of that frame.
  void LoadScene(const std::string& name) {
    tree_.LoadScene(name, inFrame_);
    ArmSceneWait();
  }
  void LoadScene(int buildIndex) {
    tree_.LoadScene(buildIndex, inFrame_);
    ArmSceneWait();
  }
  const std::string& ActiveSceneName() const { return tree_.ActiveSceneName(); }
  int ActiveSceneBuildIndex() const { return tree_.ActiveSceneBuildIndex(); }
  template <class T>
  T* FindComponentInScene() const {
    return tree_.FindComponentInScene<T>();
  }
  template <class T>
  std::vector<T*> FindComponentsInScene() const {
    return tree_.FindComponentsInScene<T>();
  }
  SceneObject* FindTagged(const std::string& tag) const { return tree_.FindTagged(tag); }
  SceneObject* FindNamed(const std::string& name) const { return tree_.FindNamed(name); }
  const std::vector<std::shared_ptr<SceneObject>>& SceneRoots() const { return tree_.SceneRoots(); }
  const std::vector<std::shared_ptr<SceneObject>>& PersistentRoots() const { return tree_.PersistentRoots(); }
  std::size_t LiveObjectCount() const { return tree_.LiveObjectCount(); }

  // Runs one frame of `rawSeconds`: services → input → starts → updates → timers → routines →
  // tweens → draw → end-of-frame routines → destroys and a pending scene load.
  // A scene loaded after the first frame waits while a `waiting` hook answers true: its frames poll the
  // services and draw, drop the taps, and run nothing else; no game time passes. Where every picture is
  // there when first drawn, no frame ever waits.
  // The files the frame replaces are written by the background writer (FileIo::BackgroundWrites), so the
  // frame never waits for a disk flush; the failures of earlier frames' writes are logged at its start.
  void Step(float rawSeconds);
  // Whether this frame (or, between frames, the last one) waited for the scene's pictures.
  bool SceneWaiting() const { return sceneWaiting_; }

  // Both wait, after the scene has saved, until every file written so far is on disk (a paused game
  // may be killed without another word).
  void NotifyApplicationPaused(bool paused);
  void NotifyApplicationQuitting();
  // The first file write handed over by a frame that failed (as its log line), for the data-problem
  // notice; none while every one has reached the disk.
  const std::optional<std::string>& WriteFailure() const { return writeFailure_; }

  const FrameTime& Time() const { return time_; }
  void SetSpeed(float scale) { time_.speed = scale; }
  Random& GetRandom() { return random_; }
  TweenSystem& Tweens() { return tweens_; }
  const AppFolders& Folders() const { return folders_; }
  Settings& GetSettings() { return settings_; }
  Services& GetServices() { return services_; }
  Input& GetInput() { return input_; }
  TimerSystem& Timers() { return timers_; }
  RoutineScheduler& Routines() { return routines_; }
  FrameHooks& Hooks() { return hooks_; }
  ShownTexts& Texts() { return texts_; }
  const ShownTexts& Texts() const { return texts_; }

  // Saves the drawn screen through Hooks().screen (an end-of-frame routine gets the finished frame);
  // false, and a logged error, when nothing draws the screen or the file cannot be written.
  bool SaveScreen(const std::filesystem::path& path);

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

 protected:
  // Destroys every object, surviving ones included, as at the end of the run, and waits for the files
  // they wrote to reach the disk. Safe to call twice.
  void DestroyAll();

 private:
  void AddTimer(const Component& owner, float delay, float period, bool repeating,
                std::function<void()> action) override;
  void CancelTimers(const Component& owner) override;
  RoutineId StartRoutine(const Component& owner, Routine&& routine) override;
  void StopRoutine(RoutineId id) override;
  void StopRoutines(const Component& owner) override;
  void CancelTweens(const SceneObject& owner) override;
  // Waits for the background writer; remembers the first failure.
  void FinishWrites();
  void NoteWriteFailures(const std::vector<std::string>& failures);

  // The boot's scene is never held: its first frame starts the run objects.
  void ArmSceneWait() { sceneWaiting_ = time_.index > 0; }

  bool inFrame_ = false;
  bool sceneWaiting_ = false;
  std::optional<std::string> writeFailure_;
  Runtime* previous_ = nullptr;

  AppFolders folders_;
  Settings settings_;
  Services services_;
  FrameTime time_;
  Random random_;
  TweenSystem tweens_;
  Input input_;
  TimerSystem timers_;
  RoutineScheduler routines_;
  FrameHooks hooks_;
  ShownTexts texts_;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  // Last: its objects go first, while the clock work and services they end are still there.
  SceneTree tree_;
};

}  // namespace engine
