/*
 * Checks that AudioMirror keeps a device's voices in step with the sound sources of a headless
 * runtime. Tests play, alter or stop sources, then advance frames; the draw hook calls Sync, which
 * sends Start, Change and Stop to a recording device whose voices the tests read back. Nothing
 * done to a source reaches the device before the next Sync, so a frame has to pass between an
 * action and its check. The last tests use a pool of three voices to show which sound gives way
 * when all are taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMirror.h"
#include "platform/audio/SoundSource.h"
#include "platform/backend/headless/HeadlessRuntime.h"

using namespace engine;

namespace {

// The number is the length in seconds. At 0.25 s a frame and normal pitch the beep lasts 2 frames
// and the chime 8, while the song outlasts the tests that use it.
const SoundClip SONG{"song", 10.0f};
const SoundClip BEEP{"beep", 0.5f};
const SoundClip CHIME{"chime", 2.0f};

// A device that remembers what each voice was last told.
struct RecordingVoices : VoiceOutput {
  struct Voice {
    bool playing = false;
    std::string clip;
    VoiceSettings settings;
    double offset = 0;
    int starts = 0;
  };
  // Sized once in the constructor and never resized, so a pointer returned by Playing stays valid
  // across frames.
  std::vector<Voice> voices;
  int changes = 0;

  explicit RecordingVoices(std::size_t count) : voices(count) {}
  void Start(std::size_t voice, const SoundClip& clip, const VoiceSettings& settings, double offset) override {
    // Replaces the whole record, but the new one is built first, so the old start count is read
    // before it is overwritten.
    voices.at(voice) = {.playing = true, .clip = clip.name, .settings = settings, .offset = offset,
                        .starts = voices.at(voice).starts + 1};
  }
  void Change(std::size_t voice, const VoiceSettings& settings) override {
    // A failed ASSERT here leaves only this function: the test is marked as failed but runs on.
    ASSERT_TRUE(voices.at(voice).playing) << "changed a silent voice";
    voices.at(voice).settings = settings;
    ++changes;
  }
  // Clears only the flag and leaves the clip name, which is why Sounding and Playing test the flag
  // first.
  void Stop(std::size_t voice) override { voices.at(voice).playing = false; }

  // Lists names in voice order, not in the order they started, so a comparison also shows which
  // voice a sound was given.
  std::vector<std::string> Sounding() const {
    std::vector<std::string> names;
    for (const Voice& voice : voices) {
      if (voice.playing) names.push_back(voice.clip);
    }
    return names;
  }
  const Voice* Playing(const std::string& clip) const {
    for (const Voice& voice : voices) {
      if (voice.playing && voice.clip == clip) return &voice;
    }
    return nullptr;
  }
};

using Names = std::vector<std::string>;

// Device and mirror get the same voice count, so each index the mirror uses exists in the device.
// The device is declared before the mirror because members are built in that order and the mirror
// takes it. The hook is registered under this, which lets a test remove it and call Sync by hand.
struct AudioMirrorTest : ::testing::Test {
  explicit AudioMirrorTest(std::size_t voiceCount = 8) : device(voiceCount), mirror(device, voiceCount) {
    runtime.Hooks().draw.Add(this, [this] { mirror.Sync(runtime); });
  }

  HeadlessRuntime runtime;
  RecordingVoices device;
  AudioMirror mirror;

  SoundSource& Speaker(const std::string& name) {
    SoundSource& source = runtime.CreateObject(name).AddComponent<SoundSource>();
    // Keeps a source quiet until a test plays it; the test for re-enabling turns this back on.
    source.SetPlaysWhenEnabled(false);
    return source;
  }
  // A quarter of a second is exact in binary, so offsets add up without rounding and ends fall on
  // known frames.
  void Frames(int count) { runtime.StepFrames(count, 0.25f); }
};

struct AudioMirrorSmallPoolTest : AudioMirrorTest {
  AudioMirrorSmallPoolTest() : AudioMirrorTest(3) {}
};

}  // namespace

TEST_F(AudioMirrorTest, TheClipVoiceFollowsPlayVolumePitchLoopAndStop) {
  SoundSource& music = Speaker("music");
  music.SetClip(SONG);
  music.SetVolume(0.5f);
  music.SetPitch(1.5f);
  music.Play();
  Frames(1);
  const RecordingVoices::Voice* voice = device.Playing("song");
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->settings, (VoiceSettings{.gain = 0.5f, .pitch = 1.5f, .loop = false}));
  EXPECT_DOUBLE_EQ(voice->offset, 0.25 * 1.5);  // where the source is when the frame is drawn

  Frames(2);
  EXPECT_EQ(voice->starts, 1);
  EXPECT_EQ(device.changes, 0);  // nothing changed, nothing sent

  music.SetVolume(0.25f);
  music.SetLoop(true);
  Frames(1);
  // The new settings must reach the voice already running; a second start would make the song
  // jump.
  EXPECT_EQ(voice->settings, (VoiceSettings{.gain = 0.25f, .pitch = 1.5f, .loop = true}));
  EXPECT_EQ(voice->starts, 1);

  // The source is playing at both the last Sync and the next, so the mirror has to recognise the
  // restart by more than a playing flag.
  music.Play();  // from the top again
  Frames(1);
  EXPECT_EQ(voice->starts, 2);
  EXPECT_EQ(device.Sounding(), Names{"song"});

  music.Stop();
  Frames(1);
  EXPECT_EQ(device.Sounding(), Names{});
}

TEST_F(AudioMirrorTest, AClipFirstSeenMidwayStartsWhereTheSourceIs) {
  SoundSource& music = Speaker("music");
  music.SetClip(SONG);
  music.Play();
  // Without the hook the frames advance the source but the device hears nothing: 4 × 0.25 s puts
  // the song at 1.0 when Sync is called by hand.
  runtime.Hooks().draw.Remove(this);
  Frames(4);  // a second passes before the device catches up
  mirror.Sync(runtime);
  ASSERT_NE(device.Playing("song"), nullptr);
  EXPECT_DOUBLE_EQ(device.Playing("song")->offset, 1.0);
}

TEST_F(AudioMirrorTest, AnUnloopedClipFreesItsVoiceWhenItEnds) {
  SoundSource& source = Speaker("speaker");
  source.SetClip(CHIME);
  source.Play();
  // Seven frames make 1.75 s of the chime's 2; the eighth reaches the end and must free the voice.
  Frames(7);
  EXPECT_EQ(device.Sounding(), Names{"chime"});
  Frames(1);
  EXPECT_EQ(device.Sounding(), Names{});
}

TEST_F(AudioMirrorTest, EachOneShotGetsAVoiceAtItsOwnVolumeAndPitchUntilItEnds) {
  SoundSource& effects = Speaker("effects");
  effects.SetVolume(0.5f);
  effects.PlayOverlapping(BEEP, 0.5f);
  // Set after the beep began, so the beep keeps pitch 1 and only the chime runs at 2.
  effects.SetPitch(2);
  effects.PlayOverlapping(CHIME);
  Frames(1);
  ASSERT_NE(device.Playing("beep"), nullptr);
  // The gain is the source's volume times the one-shot's own: 0.5 × 0.5 = 0.25. The chime was
  // given none and plays at the source's 0.5.
  EXPECT_EQ(device.Playing("beep")->settings, (VoiceSettings{.gain = 0.25f, .pitch = 1, .loop = false}));
  ASSERT_NE(device.Playing("chime"), nullptr);
  EXPECT_EQ(device.Playing("chime")->settings, (VoiceSettings{.gain = 0.5f, .pitch = 2, .loop = false}));

  Frames(1);  // the beep has run its half second; the chime at double speed has another half to go
  EXPECT_EQ(device.Sounding(), Names{"chime"});
  EXPECT_EQ(device.Playing("chime")->starts, 1);
  Frames(2);
  EXPECT_EQ(device.Sounding(), Names{});
}

TEST_F(AudioMirrorTest, StoppingASourceSilencesItsOneShotsToo) {
  SoundSource& effects = Speaker("effects");
  effects.SetClip(SONG);
  effects.Play();
  effects.PlayOverlapping(CHIME);
  effects.PlayOverlapping(CHIME);
  Frames(1);
  // The song and two chimes: the same clip played twice takes two voices.
  EXPECT_EQ(device.Sounding().size(), 3u);
  effects.Stop();
  Frames(1);
  EXPECT_EQ(device.Sounding(), Names{});
}

TEST_F(AudioMirrorTest, InactiveAndDestroyedSourcesFallSilentAndAReenabledOneStartsAfresh) {
  SoundSource& music = Speaker("music");
  music.SetClip(SONG);
  music.SetLoop(true);
  music.SetPlaysWhenEnabled(true);
  music.Play();
  SoundSource& effects = Speaker("effects");
  effects.PlayOverlapping(CHIME);
  Frames(1);
  EXPECT_EQ(device.Sounding().size(), 2u);

  music.Object().SetActive(false);
  runtime.Destroy(effects.Object());  // gone at the end of the next frame, after its drawing
  Frames(2);
  EXPECT_EQ(device.Sounding(), Names{});

  music.Object().SetActive(true);  // plays when enabled, from the top
  Frames(1);
  ASSERT_NE(device.Playing("song"), nullptr);
  // One frame from the top gives 0.25; resuming from where it was silenced would give 0.5.
  EXPECT_DOUBLE_EQ(device.Playing("song")->offset, 0.25);
}

TEST_F(AudioMirrorTest, ADisabledSourceIsSilent) {
  SoundSource& effects = Speaker("effects");
  effects.PlayOverlapping(CHIME);
  Frames(1);
  // Switches off the component alone, while its object stays active.
  effects.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(device.Sounding(), Names{});
}

TEST_F(AudioMirrorSmallPoolTest, AFullPoolGivesUpTheOldestOneShotAndKeepsTheMusic) {
  SoundSource& music = Speaker("music");
  music.SetClip(SONG);
  music.SetLoop(true);
  music.Play();
  Frames(1);
  SoundSource& effects = Speaker("effects");
  // Five seconds is far longer than this test runs, so a one-shot that falls silent was pushed out
  // and did not end by itself.
  effects.PlayOverlapping({"first", 5});
  Frames(1);
  effects.PlayOverlapping({"second", 5});
  Frames(1);
  // The song, first and second hold all three voices. The song is the oldest sound, yet first must
  // go, because one-shots give way before clips.
  effects.PlayOverlapping({"third", 5});
  Frames(1);
  EXPECT_EQ(device.Playing("first"), nullptr);
  EXPECT_NE(device.Playing("song"), nullptr);
  EXPECT_NE(device.Playing("second"), nullptr);
  EXPECT_NE(device.Playing("third"), nullptr);
  Frames(1);
  EXPECT_EQ(device.Playing("first"), nullptr);  // a stolen one-shot is not brought back
}

TEST_F(AudioMirrorSmallPoolTest, WithOnlyClipsPlayingTheOldestClipGivesWayAndStaysSilentUntilPlayedAgain) {
  std::vector<SoundSource*> sources;
  for (const char* name : {"a", "b", "c", "d"}) {
    SoundSource& source = Speaker(name);
    source.SetClip(SoundClip{name, 60});
    source.Play();
    // A frame between the plays gives each clip a different age, so it is clear which is the
    // oldest.
    Frames(1);
    sources.push_back(&source);
  }
  // The fourth clip took over voice 0 from "a", hence "d" at the front.
  EXPECT_EQ(device.Sounding(), (Names{"d", "b", "c"}));
  // Source "a" still counts as playing, and must not claim a voice back from the others on later
  // frames.
  Frames(2);
  EXPECT_EQ(device.Sounding(), (Names{"d", "b", "c"}));
  // Stopping "d" frees voice 0, and the new Play makes "a" eligible again, so it returns to the
  // front.
  sources[3]->Stop();
  sources[0]->Play();
  Frames(1);
  EXPECT_EQ(device.Sounding(), (Names{"a", "b", "c"}));
}
