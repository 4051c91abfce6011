/*
 * Plays clips and one-shots on a SoundSource inside a headless runtime, with no sound device, and
 * checks what the source reports after each stretch of time. Most tests set a clip, start it,
 * advance the runtime and read position, play count, one-shot list or history; time moves only
 * when a test steps the runtime. The clip voice and the one-shots are checked separately, since
 * they share Stop and the source's active state but end on their own. The last test builds a
 * runtime of its own, because it needs sources that come into being while a scene loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/backend/headless/HeadlessRuntime.h"

using namespace engine;

namespace {

const SoundClip SONG{"song", 10.0f};
const SoundClip BEEP{"beep", 0.5f};
const SoundClip CHIME{"chime", 2.0f};

struct SourceFixture : ::testing::Test {
  HeadlessRuntime runtime;
  // Bound through `runtime`, which must stay declared above it: members are initialized in
  // declaration order.
  SoundSource& source = runtime.CreateObject("speaker").AddComponent<SoundSource>();

  // Frames of 0.25 s, exact in binary, so real time lands on the boundaries the tests name.
  void Advance(float seconds) { runtime.StepSeconds(seconds, 0.25f); }

  // Names come in the order of OneShots(), so comparing the result checks the order as well as the
  // contents.
  std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (const OneShot& shot : source.OneShots()) names.push_back(shot.clip.name);
    return names;
  }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(SourceFixture, PlayRunsTheClipFromItsStartUntilItsEndAndRestartsWhenAskedAgain) {
  source.SetClip(SONG);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_EQ(source.PlayCount(), 1u);
  Advance(4);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 4);
  source.Play();
  EXPECT_EQ(source.PlayCount(), 2u);
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 0);
  // Counted from the restart: 9.75 s is still inside the 10 s clip, and the next 0.25 s lands
  // exactly on its end. The end is exclusive, so at 10 the clip has already stopped and its
  // position reads 0 again.
  Advance(9.75f);
  EXPECT_TRUE(source.IsPlaying());
  Advance(0.25f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 0);
}

TEST_F(SourceFixture, PlaybackFollowsRealTimeNotTheGameClock) {
  source.SetClip(SONG);
  source.Play();
  runtime.SetSpeed(0);  // a paused game keeps its sounds going
  Advance(1);
  runtime.SetSpeed(1);
  runtime.Step(2);  // game time is clamped to a third of a second; the sound is not
  // 1 s at speed 0 plus one step of 2 s makes 3; game time would have given less for both.
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 3);
}

TEST_F(SourceFixture, ALoopingClipWrapsAndKeepsGoingUntilStopped) {
  source.SetClip(CHIME);
  source.SetLoop(true);
  source.Play();
  Advance(5);
  EXPECT_TRUE(source.IsPlaying());
  // 5 s into a 2 s clip is two full passes and 1 s of the third.
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 1);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  // The loop flag is still set here, so this second shows that it does not restart a stopped clip.
  Advance(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceFixture, APitchChangeWhilePlayingCountsFromThatMoment) {
  source.SetClip(SONG);
  source.Play();
  Advance(2);
  source.SetPitch(2);
  Advance(1);
  // 2 s at pitch 1 plus 1 s at pitch 2 is 4 clip seconds. Applying the new pitch to the whole
  // elapsed time would give 6. The next 2.75 s add 5.5, which makes 9.5.
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 4);
  Advance(2.75f);
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 9.5);
  Advance(0.25f);
  EXPECT_FALSE(source.IsPlaying());  // 10 clip seconds reached
}

TEST_F(SourceFixture, TurningTheLoopOffLetsTheCurrentPassFinishAndAnEndedClipStaysEnded) {
  source.SetClip(CHIME);
  source.SetLoop(true);
  source.Play();
  Advance(3);
  // After 3 s the clip is 1 s into its second pass. Clearing the flag must keep that position:
  // measured from the first start, 3 s is already past the 2 s length and the clip would end at
  // once.
  source.SetLoop(false);
  EXPECT_DOUBLE_EQ(source.PlaybackPosition(), 1);
  Advance(0.75f);
  EXPECT_TRUE(source.IsPlaying());
  Advance(0.25f);
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(true);  // does not bring back a clip that already ended
  Advance(0.25f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceFixture, ChangingTheClipStopsTheClipVoiceButSettingTheSameOneDoesNot) {
  source.SetClip(SONG);
  source.Play();
  source.SetClip(SONG);
  EXPECT_TRUE(source.IsPlaying());
  source.SetClip(CHIME);
  EXPECT_FALSE(source.IsPlaying());
  source.SetClip(std::nullopt);
  source.Play();  // nothing to play
  EXPECT_FALSE(source.IsPlaying());
  // Only the first Play counted; one without a clip leaves the count alone.
  EXPECT_EQ(source.PlayCount(), 1u);
}

TEST_F(SourceFixture, OneShotsOverlapAndEachEndsAfterItsLengthOverItsPitch) {
  source.PlayOverlapping(CHIME, 0.5f);  // 0 .. 2
  Advance(0.25f);
  source.SetPitch(0.5f);
  source.PlayOverlapping(BEEP);  // 0.25 .. 1.25 at half speed
  source.SetPitch(2);        // later pitch changes leave the beep as it was played
  source.PlayOverlapping(BEEP);  // 0.25 .. 0.5
  ASSERT_EQ(source.OneShots().size(), 3u);
  // A one-shot keeps the pitch it was started with: 0.5 s at half speed takes 1 s, so it ends at
  // 0.25 + 1 = 1.25. Ids grow in the order of starting, which the comparison with the chime's id
  // checks.
  const OneShot slow = source.OneShots()[1];
  EXPECT_FLOAT_EQ(slow.pitch, 0.5f);
  EXPECT_FLOAT_EQ(slow.volume, 1);
  EXPECT_DOUBLE_EQ(slow.startTime, 0.25);
  EXPECT_DOUBLE_EQ(slow.endTime, 1.25);
  EXPECT_FLOAT_EQ(source.OneShots()[0].volume, 0.5f);
  EXPECT_LT(source.OneShots()[0].id, slow.id);

  // The clock reads 0.5, then 1.25, 1.75 and 2. The fast beep is gone at exactly 0.5, the slow one
  // at 1.25, and the chime, started at pitch 1, at 2.
  Advance(0.25f);
  EXPECT_EQ(Sounding(), (Names{"chime", "beep"}));
  Advance(0.75f);
  EXPECT_EQ(Sounding(), (Names{"chime"}));
  Advance(0.5f);
  EXPECT_EQ(Sounding(), (Names{"chime"}));
  Advance(0.25f);
  EXPECT_TRUE(Sounding().empty());
  EXPECT_FALSE(source.IsPlaying());  // one-shots never count as the clip voice
}

TEST_F(SourceFixture, StopEndsTheClipAndEveryOneShot) {
  source.SetClip(SONG);
  source.Play();
  source.PlayOverlapping(CHIME);
  source.PlayOverlapping(BEEP);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.OneShots().empty());
  EXPECT_EQ(source.History().Count("chime"), 1u);  // what played is still on record
}

TEST_F(SourceFixture, AnHourOfOneShotsKeepsOnlyWhatSoundsAndABoundedHistory) {
  // Shorter than the 0.25 s frame, so a tick has ended by the time its step returns. A chime lasts
  // eight frames, but the next one starts only 25 s later, so two never overlap.
  const SoundClip tick{"tick", 0.2f};
  for (int i = 0; i < 14400; ++i) {  // one tick every quarter second for an hour
    source.PlayOverlapping(i % 100 == 0 ? CHIME : tick, static_cast<float>(i % 10) / 10);
    runtime.Step(0.25f);
    EXPECT_LE(source.OneShots().size(), 1u) << i;  // at most the chime outlasts a frame
  }
  // Every hundredth shot is a chime: 14400 / 100 = 144, which leaves 14256 ticks. The counts cover
  // the whole hour although the list of recent shots is bounded.
  EXPECT_EQ(source.History().Count("tick"), 14256u);
  EXPECT_EQ(source.History().Count("chime"), 144u);
  EXPECT_EQ(source.History().Count("song"), 0u);
  const auto& recent = source.History().Recent();
  ASSERT_EQ(recent.size(), OneShotHistory::RECENT_LIMIT);
  EXPECT_EQ(recent.back().id, 14400u);
  // Ids start at 1, so the last is 14400 and the oldest one kept lies RECENT_LIMIT - 1 below it.
  // The last volume comes from i = 14399, whose remainder 9 gives 0.9.
  EXPECT_EQ(recent.front().id, 14400u - OneShotHistory::RECENT_LIMIT + 1);
  EXPECT_FLOAT_EQ(recent.back().volume, 0.9f);
}

TEST_F(SourceFixture, SettingsAreClampedToTheirRanges) {
  // `set` and `read` are kept apart so that one loop can serve every setting; priority is
  // converted to float to fit the same table.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<float()> read;
    float expected;
  };
  const std::vector<Case> cases{
      {"volume below 0", [&] { source.SetVolume(-0.5f); }, [&] { return source.Volume(); }, 0},
      {"volume above 1", [&] { source.SetVolume(1.5f); }, [&] { return source.Volume(); }, 1},
      {"volume inside", [&] { source.SetVolume(0.3f); }, [&] { return source.Volume(); }, 0.3f},
      {"pitch 0", [&] { source.SetPitch(0); }, [&] { return source.Pitch(); }, SoundSource::MIN_PITCH},
      {"pitch negative", [&] { source.SetPitch(-1); }, [&] { return source.Pitch(); }, SoundSource::MIN_PITCH},
      {"pitch huge", [&] { source.SetPitch(50); }, [&] { return source.Pitch(); }, SoundSource::MAX_PITCH},
      {"pitch inside", [&] { source.SetPitch(0.75f); }, [&] { return source.Pitch(); }, 0.75f},
      {"priority negative", [&] { source.SetPriority(-3); }, [&] { return float(source.Priority()); }, 0},
      {"priority huge", [&] { source.SetPriority(1000); }, [&] { return float(source.Priority()); }, 256},
      {"one-shot volume", [&] { source.PlayOverlapping(BEEP, 4); }, [&] { return source.OneShots().back().volume; }, 1},
  };
  // The rows run in order on one source. The one-shot row therefore meets a source volume of 0.3,
  // and its expected 1 shows that a one-shot's volume is recorded clamped but not scaled by the
  // source's.
  for (const Case& c : cases) {
    c.set();
    EXPECT_FLOAT_EQ(c.read(), c.expected) << c.what;
  }
}

TEST_F(SourceFixture, AnInactiveSourcePlaysNothingAndReplaysWhenEnabledAgain) {
  source.SetClip(SONG);
  source.Play();
  source.PlayOverlapping(BEEP);
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.OneShots().empty());

  // Cleared so that the error looked for below can only come from the calls made while inactive.
  Log::Clear();
  source.Play();
  source.PlayOverlapping(BEEP);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.OneShots().empty());
  EXPECT_TRUE(Log::Contains(LogLevel::ERROR, "Can't play \"beep\": the sound source on \"speaker\" is inactive"));
  // The one from before the deactivation; a refused one-shot is not recorded.
  EXPECT_EQ(source.History().Count("beep"), 1u);

  source.Object().SetActive(true);  // plays when enabled, by default
  EXPECT_TRUE(source.IsPlaying());
  // The first Play and the replay on activation; the refused Play in between did not count.
  EXPECT_EQ(source.PlayCount(), 2u);
  source.SetEnabled(false);
  // Has to come before enabling, since enabling is the moment the flag takes effect.
  source.SetPlaysWhenEnabled(false);
  source.SetEnabled(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(SoundSourceInScene, ASourceBuiltWithAScenePlaysWhenEnabledOnceTheSceneExists) {
  HeadlessRuntime runtime;
  runtime.RegisterScene("Menu", [](Runtime& rt) {
    SoundSource& music = rt.CreateObject("music").AddComponent<SoundSource>();
    music.SetClip(SONG);
    music.SetLoop(true);
    SoundSource& quiet = rt.CreateObject("quiet").AddComponent<SoundSource>();
    quiet.SetClip(SONG);
    quiet.SetPlaysWhenEnabled(false);
    EXPECT_FALSE(music.IsPlaying());  // nothing plays while the scene is still being built
  });
  // Runs the builder above; once it returns, the sources have been enabled and those that play
  // when enabled are playing.
  runtime.LoadScene("Menu");
  EXPECT_TRUE(runtime.FindNamed("music")->FindComponent<SoundSource>()->IsPlaying());
  EXPECT_FALSE(runtime.FindNamed("quiet")->FindComponent<SoundSource>()->IsPlaying());
}
