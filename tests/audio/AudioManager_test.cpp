/*
 * Drives the sound player in a headless runtime and reads back what it would play, since nothing
 * is audible here. The fixture builds a scene holding a player, loads it and steps a frame, so
 * test bodies start with the music running and AudioManager::instance set. Tests then call the
 * player's methods and check the one-shots listed on its effects source, with their volume, pitch
 * and end times, and the state of its music source. Sounds age only as frames are stepped, so a
 * check made without a step sees everything just started. The last two tests skip the fixture: one
 * needs a runtime that ends midway, the other reads only the clip table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioHandler.h"
#include "audio/AudioManager.h"
#include "audio/SoundClips.h"
#include "platform/backend/headless/HeadlessRuntime.h"

using namespace brinewick;
using engine::SoundClip;
using engine::SoundSource;
using engine::OneShot;

namespace {

// A run whose first scene holds the sound player as the scenes author it: the music source first,
// looping and playing when enabled, then the player with the ten effect clips.
struct SoundRun : ::testing::Test {
  engine::HeadlessRuntime runtime;

  SoundRun() {
    runtime.RegisterScene("Intro", [](engine::Runtime& rt) {
      engine::SceneObject& player = rt.CreateObject("AudioManager");
      SoundSource& music = player.AddComponent<SoundSource>();
      music.SetClip(SoundClips::MenuMusic());
      music.SetLoop(SoundClips::MENU_MUSIC_LOOPS);
      player.AddComponent<AudioManager>().clip = SoundClips::Effects();
    });
    runtime.RegisterScene("Game", [](engine::Runtime& rt) { rt.CreateObject("Board"); });
    runtime.LoadScene("Intro");
    Frame();
  }

  // A quarter second is exact in binary, so sums of frames stay exact and playback positions can
  // be compared with EXPECT_DOUBLE_EQ.
  void Frame() { runtime.Step(0.25f); }
  // Dereferences the instance unchecked, so it is valid only while a player lives; the fixture's
  // first frame sees to that.
  AudioManager& Player() const { return *AudioManager::instance; }
  SoundSource& Effects() const { return *Player().sfxSource; }
  SoundSource& Music() const { return *Player().musicSource; }
  // Call only after an effect has been played and is still sounding: back() on an empty list is
  // undefined.
  const OneShot& LastEffect() const { return Effects().OneShots().back(); }
  // Oldest first. Effects that have ended or been cut are no longer listed, so comparing the whole
  // vector also proves what stopped.
  std::vector<std::string> SoundingEffects() const {
    std::vector<std::string> names;
    for (const OneShot& shot : Effects().OneShots()) names.push_back(shot.clip.name);
    return names;
  }
  static std::string Name(SFX sfx) { return SoundClips::Effect(sfx).name; }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SoundRun, ThePlayerTakesTheMusicSourceAddsTheEffectsSourceAndOutlivesScenes) {
  ASSERT_NE(AudioManager::instance, nullptr);
  AudioManager& player = Player();
  EXPECT_EQ(player.musicSource.Get(), player.Object().FindComponent<SoundSource>());
  ASSERT_TRUE(player.sfxSource);
  EXPECT_NE(player.sfxSource.Get(), player.musicSource.Get());
  EXPECT_EQ(Effects().Priority(), 0);
  EXPECT_EQ(Effects().RollOffMode(), engine::RollOff::LINEAR);
  EXPECT_FALSE(Effects().IsPlaying());
  EXPECT_TRUE(player.isFirstTime);
  EXPECT_EQ(player.pitchSlow, 0);
  EXPECT_TRUE(Music().IsPlaying());  // the first menu relies on the music already playing

  runtime.LoadScene("Game");
  Frame();
  // The Game scene creates no player, so the same address here means the first object was carried
  // over, not rebuilt.
  EXPECT_EQ(AudioManager::instance, &player);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundRun, EachNamedEffectHasItsVolumeAndPitchAndTheEndSoundsCutTheOthers) {
  struct Case {
    void (AudioManager::*play)();
    SFX sfx;
    float volume;
    float pitch;  // with pitchSlow at 0.25
    bool stopsFirst;
  };
  // With pitchSlow at 0.25 only the movement row is slowed, to 1 - 0.25 = 0.75; the other rows
  // must come out at 1 in spite of it.
  const std::vector<Case> cases{
      {&AudioManager::PlayButtonSFX, SFX::DEFAULTBUTTON, 1.0f, 1, false},
      {&AudioManager::PlayIslandSFX, SFX::ISLANDBUTTON, 1.0f, 1, false},
      {&AudioManager::PlayVictorySFX, SFX::VICTORY, 0.4f, 1, true},
      {&AudioManager::PlayGameoverSFX, SFX::GAMEOVER, 0.6f, 1, true},
      {&AudioManager::PlayMovementSFX, SFX::MOVEMENT, 0.8f, 0.75f, false},
      {&AudioManager::PlaySharkSFX, SFX::SHARK, 0.8f, 1, false},
      {&AudioManager::PlayBonusSFX, SFX::BONUS, 0.7f, 1, false},
      {&AudioManager::PlayWheel, SFX::WHEEL, 1.0f, 1, false},
      {&AudioManager::PlayPopupWheel, SFX::POPUPWHEEL, 0.9f, 1, false},
      {&AudioManager::PlayShore, SFX::SHORE, 1.0f, 1, false},
  };
  // Makes the table fail when an effect is added to the enum without a row here.
  ASSERT_EQ(cases.size(), SFX_COUNT);
  // No frame is stepped in the loop, so the long sounds can vanish only by being cut. Two are
  // started to show that a cut takes all of them.
  const SoundClip longSound{"long", 30.0f};
  Player().pitchSlow = 0.25f;
  for (const Case& c : cases) {
    const std::string name = Name(c.sfx);
    // Clears the previous row's sounds; otherwise they would show up in this row's list.
    Effects().Stop();
    Effects().SetPitch(1.5f);  // whatever the last sound left behind
    Player().PlaySFX(longSound);
    Player().PlaySFX(longSound);
    (Player().*c.play)();
    const Names expected = c.stopsFirst ? Names{name} : Names{"long", "long", name};
    EXPECT_EQ(SoundingEffects(), expected) << name;
    EXPECT_FLOAT_EQ(LastEffect().volume, c.volume) << name;
    EXPECT_FLOAT_EQ(LastEffect().pitch, c.pitch) << name;
    EXPECT_EQ(Effects().History().Count(name), 1u) << name;
    EXPECT_TRUE(Music().IsPlaying()) << name;  // effects never touch the music
  }
}

TEST_F(SoundRun, DuringAnHourglassTicksPlaySlowAndTheNextOtherSoundSetsThePitchBack) {
  Player().pitchSlow = 0.25f;
  Player().PlayMovementSFX();
  EXPECT_FLOAT_EQ(LastEffect().pitch, 0.75f);
  Player().PlaySFX(static_cast<int>(SFX::SHORE));  // the bare variants keep the pitch they find
  EXPECT_FLOAT_EQ(LastEffect().pitch, 0.75f);
  for (void (AudioManager::*next)() : {&AudioManager::PlaySharkSFX, &AudioManager::PlayShore,
                                       &AudioManager::PlayBonusSFX}) {
    // Slows the source again in each round. Without it the second and third sounds would find the
    // pitch already at 1 and prove nothing.
    Player().PlayMovementSFX();
    EXPECT_FLOAT_EQ(Effects().Pitch(), 0.75f);
    (Player().*next)();
    EXPECT_FLOAT_EQ(LastEffect().pitch, 1);
    EXPECT_FLOAT_EQ(Effects().Pitch(), 1);
  }
  Player().pitchSlow = 0;  // the hourglass is over
  Player().PlayMovementSFX();
  EXPECT_FLOAT_EQ(LastEffect().pitch, 1);
  // A tick at 0.75 lasts its length / 0.75 and still ends before the fastest clock's next tick.
  Player().pitchSlow = 0.25f;
  Player().PlayMovementSFX();
  EXPECT_DOUBLE_EQ(LastEffect().endTime - LastEffect().startTime, SoundClips::Effect(SFX::MOVEMENT).duration / 0.75);
  // At pitch 0.75 this holds only while the movement clip is shorter than 0.45 * 0.75 = 0.3375 s.
  EXPECT_LT(LastEffect().endTime - LastEffect().startTime, 0.45);
}

TEST_F(SoundRun, ACaughtLifeCutsThePlayingEffectsBeforeTheBonusSound) {
  Player().PlayWheel();
  Player().PlaySharkSFX();
  Player().PlayMovementSFX();
  // The bonus sound cuts nothing by itself, so the reset has to come first.
  Player().ResetSFX();
  EXPECT_TRUE(Effects().OneShots().empty());
  Player().PlayBonusSFX();
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::BONUS)}));
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundRun, TheGameOverSoundEndsTheSharkSoundsOfTheLostLives) {
  Player().PlaySharkSFX();
  Frame();
  Player().PlaySharkSFX();
  Player().PlayMovementSFX();
  // Holds only if the first shark sound outlasts the 0.25 s frame between the two.
  ASSERT_EQ(Effects().OneShots().size(), 3u);
  Player().PlayGameoverSFX();
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::GAMEOVER)}));
  runtime.StepSeconds(SoundClips::Effect(SFX::GAMEOVER).duration, 0.25f);
  EXPECT_TRUE(Effects().OneShots().empty());
}

TEST_F(SoundRun, EffectsOverlapOnTheOneSourceAndEachEndsOnItsOwn) {
  Player().PlayWheel();     // 7 s
  Player().PlayShore();     // 0.4 s
  Player().PlayBonusSFX();  // 0.6 s
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::WHEEL), Name(SFX::SHORE), Name(SFX::BONUS)}));
  // After two frames 0.5 s have passed: the 0.4 s sound is gone, the 0.6 s one is not. The third
  // frame reaches 0.75 s and ends that too, and 6.25 s more bring the wheel to exactly 7 s, where
  // it must already be off the list.
  Frame();
  Frame();
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::WHEEL), Name(SFX::BONUS)}));
  Frame();
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::WHEEL)}));
  runtime.StepSeconds(6.25f, 0.25f);
  EXPECT_TRUE(Effects().OneShots().empty());
}

TEST_F(SoundRun, ThePlaySfxVariantsPlayAtVolumeOneOrTheGivenOneAndRejectABadIndex) {
  const SoundClip bound{"bound", 1.0f};
  Effects().SetPitch(1.25f);
  Player().PlaySFX(bound);
  EXPECT_EQ(LastEffect().clip, bound);
  EXPECT_FLOAT_EQ(LastEffect().volume, 1);
  EXPECT_FLOAT_EQ(LastEffect().pitch, 1.25f);
  Player().PlaySFX(bound, 0.3f);
  EXPECT_FLOAT_EQ(LastEffect().volume, 0.3f);
  Player().PlaySFX(static_cast<int>(SFX::POPUPWHEEL));
  EXPECT_EQ(LastEffect().clip, SoundClips::Effect(SFX::POPUPWHEEL));
  EXPECT_FLOAT_EQ(LastEffect().volume, 1);
  EXPECT_EQ(Effects().OneShots().size(), 3u);
  // The indexes just outside each end of the table: one below the first and one past the last.
  EXPECT_THROW(Player().PlaySFX(-1), std::out_of_range);
  EXPECT_THROW(Player().PlaySFX(static_cast<int>(SFX_COUNT)), std::out_of_range);
}

TEST_F(SoundRun, StopMusicStopsOnlyTheMusicAndSetsTheEffectsPitchBack) {
  Player().pitchSlow = 0.25f;
  Player().PlayMovementSFX();
  Player().PlayWheel();
  // The wheel has set the pitch back to 1, so a second slowed tick is needed to leave StopMusic a
  // pitch of 0.75 to undo.
  Player().PlayMovementSFX();
  Player().StopMusic();
  EXPECT_FALSE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Effects().Pitch(), 1);
  EXPECT_EQ(Effects().OneShots().size(), 3u);
  // This variant keeps the pitch it finds, so a 1 here can only come from StopMusic.
  Player().PlaySFX(static_cast<int>(SFX::SHORE));
  EXPECT_FLOAT_EQ(LastEffect().pitch, 1);
}

TEST_F(SoundRun, MenuMusicRestartsFromTheBeginningWhetherPlayingOrStopped) {
  runtime.StepSeconds(5, 0.25f);
  const double before = Music().PlaybackPosition();
  EXPECT_GT(before, 4.9);
  // Compared relatively, because the music was already started before the test body ran.
  const auto starts = Music().PlayCount();
  Player().PlayMenuMusic();
  EXPECT_EQ(Music().PlayCount(), starts + 1);
  EXPECT_DOUBLE_EQ(Music().PlaybackPosition(), 0);
  Frame();
  EXPECT_DOUBLE_EQ(Music().PlaybackPosition(), 0.25);

  Player().StopMusic();  // a match
  runtime.StepSeconds(3, 0.25f);
  EXPECT_FALSE(Music().IsPlaying());
  Player().PlayMenuMusic();  // back in the menu
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_DOUBLE_EQ(Music().PlaybackPosition(), 0);
  // One second past the clip's length, where a source that did not loop would have stopped.
  runtime.StepSeconds(SoundClips::MenuMusic().duration + 1, 0.25f);
  EXPECT_TRUE(Music().IsPlaying());  // the menu music loops
}

TEST_F(SoundRun, ASecondPlayerDestroysItselfWithoutTouchingTheFirstOrItsMusic) {
  AudioManager& first = Player();
  // Both values differ from a new player's true and 0, so a replaced or reset player would show in
  // the checks below.
  first.isFirstTime = false;
  first.pitchSlow = 0.25f;
  first.PlayWheel();
  runtime.StepSeconds(2, 0.25f);
  const auto starts = Music().PlayCount();
  const double position = Music().PlaybackPosition();

  // What the sound output would see in each frame: how many music voices sound.
  std::vector<int> musicVoices;
  // Counting in every frame catches a duplicate that sounds briefly and is gone by the end. The
  // hook writes to a local by reference, so no frame may be stepped after this body returns.
  runtime.Hooks().draw.Add(&musicVoices, [&] {
    int playing = 0;
    for (SoundSource* source : runtime.FindComponentsInScene<SoundSource>()) {
      if (source->Clip() == SoundClips::MenuMusic() && source->IsPlaying()) ++playing;
    }
    musicVoices.push_back(playing);
  });
  runtime.LoadScene("Intro");  // the scene that holds the player, again
  Frame();
  Frame();

  EXPECT_EQ(AudioManager::instance, &first);
  EXPECT_EQ(runtime.FindComponentsInScene<AudioManager>().size(), 1u);
  // The first player's music and effects sources; the second player's own music source must have
  // gone with it.
  EXPECT_EQ(runtime.FindComponentsInScene<SoundSource>().size(), 2u);
  EXPECT_EQ(musicVoices, (std::vector<int>{1, 1}));
  EXPECT_EQ(Music().PlayCount(), starts);
  // Two frames of 0.25 s: the music ran straight on through the scene load.
  EXPECT_DOUBLE_EQ(Music().PlaybackPosition(), position + 0.5);
  EXPECT_FALSE(first.isFirstTime);
  EXPECT_FLOAT_EQ(first.pitchSlow, 0.25f);
  EXPECT_EQ(SoundingEffects(), (Names{Name(SFX::WHEEL)}));
}

TEST_F(SoundRun, TheHandlerForwardsSceneButtonsToThePlayer) {
  runtime.LoadScene("Game");
  // The handler sits in a scene without a player of its own, so it has to reach the one that came
  // over from Intro.
  AudioHandler& handler = runtime.CreateObject("Buttons").AddComponent<AudioHandler>();
  handler.PlayButtonSFX();
  EXPECT_EQ(LastEffect().clip, SoundClips::Effect(SFX::DEFAULTBUTTON));
  handler.PlayIslandSFX();
  EXPECT_EQ(LastEffect().clip, SoundClips::Effect(SFX::ISLANDBUTTON));
  EXPECT_EQ(Effects().OneShots().size(), 2u);
}

TEST(SoundPlayerLifetime, TheInstanceGoesWithItsRunAndAHandlerWithoutOneIsSilent) {
  {
    // The inner block ends this runtime before the checks that follow; the fixture's would live
    // until the test is over.
    engine::HeadlessRuntime runtime;
    engine::SceneObject& player = runtime.CreateObject("AudioManager");
    player.AddComponent<SoundSource>();
    player.AddComponent<AudioManager>();
    runtime.Step(0.25f);
    EXPECT_NE(AudioManager::instance, nullptr);
  }
  // The pointer must be null again, not left on a destroyed player, or the handler below would
  // call into freed memory.
  EXPECT_EQ(AudioManager::instance, nullptr);
  engine::HeadlessRuntime runtime;
  AudioHandler& handler = runtime.CreateObject("Buttons").AddComponent<AudioHandler>();
  handler.PlayButtonSFX();  // no player in this run: nothing happens
  // Shows that the handler did not create a player or source to make up for the absent one.
  EXPECT_EQ(runtime.FindComponentsInScene<SoundSource>().size(), 0u);
}

TEST(SoundClipsTable, TheTenEffectsHaveDistinctNamesAndLengthsAndDifferFromTheMusic) {
  const auto effects = SoundClips::Effects();
  for (std::size_t i = 0; i < effects.size(); ++i) {
    EXPECT_GT(effects[i].duration, 0) << i;
    EXPECT_NE(effects[i].name, SoundClips::MenuMusic().name) << i;
    // Compares each pair once, 45 for ten effects. Names have to be unique because the tests above
    // tell sounds apart by name; lengths need only be above zero.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(effects[i].name, effects[j].name) << i << " " << j;
  }
  EXPECT_GT(SoundClips::MenuMusic().duration, 0);
}
