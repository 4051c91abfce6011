/*
 * Checks that a button's click sound plays through a source on the button's own object. The
 * fixture lays out a canvas with one tappable rectangle; the tests add the button and the sound
 * component, then step a frame, because the source is set up when the component starts and not
 * when it is added.
 */
#include <gtest/gtest.h>

#include "audio/ButtonSFX.h"
#include "platform/audio/SoundSource.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

using namespace brinewick;
using engine::SoundClip;
using engine::SoundSource;
using engine::Button;

namespace {

const SoundClip CLICK{"click", 0.1f};

struct ClickSound : ::testing::Test {
  // Must stay the first member: the two references below are initialised from it, and the canvas
  // has to exist before its child.
  engine::HeadlessRuntime runtime;
  engine::SceneObject& canvas = runtime.CreateObject("Canvas");
  engine::SceneObject& object = runtime.CreateObject("PlayButton", &canvas);

  ClickSound() {
    canvas.AddComponent<engine::Canvas>();
    // The tests tap this same point, so moving the rectangle means changing their coordinates too.
    object.GetTransform().SetPosition({540, 274});
    object.AddComponent<engine::UiRect>(400, 200);
  }

  // Collects the sources in the order they sit on the object.
  std::vector<SoundSource*> Sources() const {
    std::vector<SoundSource*> sources;
    object.FindComponentsInTree(sources);
    return sources;
  }
};

}  // namespace

TEST_F(ClickSound, AddsASourceWhenItStartsAndPlaysItsClipOnEveryTap) {
  object.AddComponent<Button>();
  object.AddComponent<ButtonSFX>().clip = CLICK;
  EXPECT_TRUE(Sources().empty());
  runtime.Step(0.016f);
  ASSERT_EQ(Sources().size(), 1u);
  SoundSource& source = *Sources()[0];
  EXPECT_EQ(source.Clip(), CLICK);
  EXPECT_FALSE(source.PlaysWhenEnabled());
  EXPECT_FALSE(source.IsPlaying());

  runtime.Tap(540, 274);
  runtime.Step(0.016f);
  ASSERT_EQ(source.OneShots().size(), 1u);
  EXPECT_EQ(source.OneShots()[0].clip, CLICK);
  EXPECT_FLOAT_EQ(source.OneShots()[0].volume, 1);
  runtime.Tap(540, 274);
  runtime.Step(0.016f);
  EXPECT_EQ(source.OneShots().size(), 2u);  // quick taps overlap
  EXPECT_EQ(source.History().Count("click"), 2u);
  // One-shots do not count as the source playing its own clip, so this stays false while the
  // clicks sound.
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(ClickSound, UsesTheFirstSourceOnTheObjectWhenTheSceneAlreadyPutOneThere) {
  SoundSource& existing = object.AddComponent<SoundSource>();
  existing.SetClip(SoundClip{"jingle", 3.0f});
  Button& button = object.AddComponent<Button>();
  object.AddComponent<ButtonSFX>().clip = CLICK;
  runtime.Step(0.016f);
  // The component adds its own source even here, but the clip goes to the first one and the added
  // one stays unused.
  ASSERT_EQ(Sources().size(), 2u);
  EXPECT_EQ(Sources()[0], &existing);
  EXPECT_EQ(existing.Clip(), CLICK);
  EXPECT_FALSE(existing.PlaysWhenEnabled());
  button.Click();
  EXPECT_EQ(existing.OneShots().size(), 1u);
  EXPECT_TRUE(Sources()[1]->OneShots().empty());
}

TEST_F(ClickSound, FallsSilentOnceItIsDestroyedAndComplainsWithoutAButton) {
  Button& button = object.AddComponent<Button>();
  ButtonSFX& sound = object.AddComponent<ButtonSFX>();
  sound.clip = CLICK;
  runtime.Step(0.016f);
  runtime.Destroy(sound);
  runtime.Step(0.016f);
  EXPECT_TRUE(button.Click());
  // The source stays on the object after the component is gone, so its history can still be read.
  EXPECT_EQ(Sources()[0]->History().Count("click"), 0u);

  engine::Log::Clear();
  runtime.CreateObject("Label").AddComponent<ButtonSFX>();
  runtime.Step(0.016f);
  EXPECT_TRUE(
      engine::Log::Contains(engine::LogLevel::ERROR, "The click sound on \"Label\" has no button to listen to"));
}
