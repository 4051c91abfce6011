#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "match/LevelManager.h"
#include "match/MatrixManager.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "scenes/RunObjects.h"
#include "services/MyGameServices.h"

namespace matchtest {

// A run with the run-long objects (the sound player among them), whose match scenes ("Game", "Mystery") hold the
// real match rules first and then whatever content the test builds. "Tutorial" holds only the content,
// as the tutorial has no match rules. Time is counted from the moment the scene was loaded.
class RulesRun {
 public:
  using Content = std::function<void(engine::Runtime&)>;
  static constexpr float FRAME = 0.01f;

  explicit RulesRun(engine::HeadlessRuntime::Options options = {.online = false}) : runtime(std::move(options)) {
    engine::Log::SetEcho(false);
    brinewick::MatrixManager::isDeathAnimation = false;
    runtime.RegisterScene("Boot", brinewick::RunObjects::Build);
    for (const char* scene : {"Game", "Mystery"}) {
      runtime.RegisterScene(scene, [this](engine::Runtime& rt) {
        rt.CreateObject("LevelManager").AddComponent<brinewick::LevelManager>();
        content_(rt);
      });
    }
    runtime.RegisterScene("Tutorial", [this](engine::Runtime& rt) { content_(rt); });
    runtime.LoadScene("Boot");
    runtime.StepFrames(3, 1.0f / 60);  // the run objects start and the player signs in
  }

  ~RulesRun() { brinewick::MatrixManager::isDeathAnimation = false; }

  // Loads `scene` at once (outside a frame); its components are created but not yet started.
  void Load(const std::string& scene, Content content) {
    content_ = std::move(content);
    runtime.LoadScene(scene);
    loadedAt_ = runtime.Time().time;
  }
  // Loads a numbered level.
  void LoadLevel(int levelNumber, Content content) {
    Store().actualLevel = levelNumber;
    Load("Game", std::move(content));
  }

  double Elapsed() const { return runtime.Time().time - loadedAt_; }
  // Steps frames of FRAME seconds until `seconds` have passed since the load.
  void RunTo(double seconds) {
    while (Elapsed() < seconds - 1e-6) runtime.Step(FRAME);
  }
  void RunFor(double seconds) { RunTo(Elapsed() + seconds); }

  brinewick::GameManager& Store() const { return *brinewick::GameManager::instance; }
  brinewick::Stats& Statistics() const { return *brinewick::Stats::instance; }
  brinewick::LevelManager& Rules() const { return *brinewick::LevelManager::link; }
  brinewick::Perk& PerkOf(brinewick::PerkType type) const { return Store().GetPerksData(type); }
  std::uint64_t Played(brinewick::SFX sfx) const {
    return brinewick::AudioManager::instance->sfxSource->History().Count(brinewick::SoundClips::Effect(sfx).name);
  }

  engine::HeadlessRuntime runtime;

 private:
  Content content_ = [](engine::Runtime&) {};
  double loadedAt_ = 0;
};

}  // namespace matchtest
