#include "scenes/RunObjects.h"

#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "config/GameConfig.h"
#include "localization/LanguageManager.h"
#include "menu/WorldTimeAPI.h"
#include "platform/audio/SoundSource.h"
#include "platform/loop/Runtime.h"
#include "progress/GameManager.h"
#include "progress/LevelTable.h"
#include "progress/Stats.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEvents.h"
#include "services/MyGameServices.h"

namespace brinewick {

void RunObjects::Build(engine::Runtime& runtime) {
  const auto& assets = runtime.Folders().Assets();
  const GameConfig config = GameConfig::Load(assets / GameConfig::FILE_NAME);
  runtime.CreateObject("GameServices").AddComponent<MyGameServices>().UseIdentifiers(config);
  runtime.CreateObject("Stats").AddComponent<Stats>();
  const LevelTable table = LevelTable::Load(assets / LevelTable::FILE_NAME);
  GameManager& store = runtime.CreateObject("GameManager").AddComponent<GameManager>();
  store.levels = table.levels;
  store.mysteryLevel = table.mystery;

  // The sound player's own source carries the menu music, playing from the start of the run.
  engine::SceneObject& sound = runtime.CreateObject("AudioManager");
  auto& music = sound.AddComponent<engine::SoundSource>();
  music.SetClip(SoundClips::MenuMusic());
  music.SetLoop(SoundClips::MENU_MUSIC_LOOPS);
  music.SetPlaysWhenEnabled(true);
  sound.AddComponent<AudioManager>().clip = SoundClips::Effects();

  // The language tables come before any scene text, which finds them once, when it starts.
  engine::SceneObject& language = runtime.CreateObject("LanguageManager");
  language.SetTag(LanguageManager::TAG);
  language.AddComponent<LanguageManager>().UseServer(config);

  runtime.CreateObject("AdsManager").AddComponent<AdsManager>().UseIdentifiers(config);
  // The server clock is asked once per run, so the wheel's wait is read the same on every menu visit.
  runtime.CreateObject("WorldTimeAPI").AddComponent<WorldTimeAPI>().UseHost(config);
  runtime.CreateObject("Analytics").AddComponent<AnalyticsEvents>();
}

}  // namespace brinewick
