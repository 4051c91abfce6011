/*
 * Builds the intro scene from bare objects on a headless runtime and checks positions, scales,
 * colours and active flags at chosen moments. The fixture wires those objects into the animation
 * and loads the scene in its constructor, so a test begins before the first frame. Each test then
 * alternates between Until, which moves the clock to an absolute time, and reads through Anim.
 * Time only runs forward, so the moments named within a test must rise.
 */
#include <gtest/gtest.h>

#include "menu/animIntroShip.h"
#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace brinewick;

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr engine::Vector3 SHIP{540, 1100, 0};
constexpr float BAR_X = 540;
constexpr float PLAY_START_Y = -300;  // out of view below the screen
// Not white, so a fade that overwrote red, green or blue along with alpha would show when the
// final colour is compared with this one.
constexpr engine::Color TINT{0.9f, 0.8f, 0.7f, 1};

// The intro scene without art, on a screen of the given size.
class Intro : public ::testing::Test {
 protected:
  explicit Intro(int width = 1080, int height = 1920) : runtime({.screenWidth = width, .screenHeight = height}) {
    runtime.RegisterScene("Intro", [](engine::Runtime& r) {
      engine::SceneObject& canvas = r.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      auto place = [&](const char* name, engine::Vector3 at) -> engine::SceneObject& {
        engine::SceneObject& object = r.CreateObject(name, &canvas);
        object.GetTransform().SetPosition(at);
        return object;
      };
      // The picture goes on a child of the group, so the tests read the growing scale from the
      // group and the fading alpha from the child.
      auto image = [&](const char* name, engine::SceneObject& group) -> engine::Image& {
        engine::Image& picture = r.CreateObject(name, &group).AddComponent<engine::Image>();
        picture.SetColor(TINT);
        return picture;
      };
      animIntroShip& intro = r.CreateObject("Intro", &canvas).AddComponent<animIntroShip>();
      intro.ship = &place("Ship", SHIP);
      intro.onde1 = &place("Onde1", {100, 300, 0});
      intro.onde2 = &place("Onde2", {100, 250, 0});
      intro.onde3 = &place("Onde3", {100, 200, 0});
      intro.logo_obj = &place("Logo", {540, 1500, 0});
      intro.logo_obj->GetTransform().SetLocalScale({0.2f, 0.2f, 0.2f});
      intro.logo_png = &image("LogoImage", *intro.logo_obj);
      intro.face_obj = &place("Face", {540, 800, 0});
      intro.face_obj->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
      intro.face_png = &image("FaceImage", *intro.face_obj);
      intro.play_btn = &place("Play", {540, PLAY_START_Y, 0});
      intro.loadingBarBox = &place("LoadingBarBox", {BAR_X, 150, 0});
      intro.loadingBar = &place("LoadingBar", {BAR_X, 150, 0});
    });
    runtime.LoadScene("Intro");
  }

  engine::HeadlessRuntime runtime;

  // Looks the component up on every call and dereferences it unchecked, so the loaded scene must
  // hold one.
  animIntroShip& Anim() const { return *runtime.FindComponentInScene<animIntroShip>(); }
  engine::Vector3 At(const engine::SceneObject* object) const { return object->GetTransform().Position(); }
  float PlayY() const { return At(Anim().play_btn).y; }
  // Runs the scene until `seconds` after its start (its first frame).
  void Until(float seconds) {
    // Steps only what is left: once 3.45 s have run, Until(3.55f) advances about 0.1 s.
    runtime.StepSeconds(seconds - static_cast<float>(runtime.Time().realTime), FRAME);
  }
};

struct Screen {
  int width;
  int height;
  float playY;
};

class IntroOnScreen : public Intro, public ::testing::WithParamInterface<Screen> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
  // used here.
  IntroOnScreen() : Intro(GetParam().width, GetParam().height) {}
};

}  // namespace

TEST_P(IntroOnScreen, ThePlayButtonSlidesInFromThreePointSevenToFourPointSevenSeconds) {
  const Screen screen = GetParam();
  Until(FRAME);
  EXPECT_FLOAT_EQ(Anim().risoluzione, static_cast<float>(screen.width) / static_cast<float>(screen.height));
  Until(3.45f);
  EXPECT_TRUE(Anim().loadingBarBox->ActiveFlag());
  Until(3.55f);
  EXPECT_FALSE(Anim().loadingBarBox->ActiveFlag());
  Until(3.68f);
  EXPECT_FLOAT_EQ(PlayY(), PLAY_START_Y);
  Until(3.75f);
  EXPECT_GT(PlayY(), PLAY_START_Y);
  Until(4.5f);
  EXPECT_LT(PlayY(), screen.playY - 1);
  Until(4.75f);
  EXPECT_FLOAT_EQ(PlayY(), screen.playY);
  EXPECT_FLOAT_EQ(At(Anim().play_btn).x, 540);
}

// Width over height is 0.5625, 1.4 and about 1.78. The first two share the resting height 274 and
// the widest gets 154, so the layout changes somewhere between 1.4 and 1.78.
INSTANTIATE_TEST_SUITE_P(Screens, IntroOnScreen,
                         ::testing::Values(Screen{1080, 1920, 274}, Screen{1400, 1000, 274}, Screen{1920, 1080, 154}));

TEST_F(Intro, TheLoadingBarStartsEmptyAndFillsInThreeAndAHalfSeconds) {
  Until(FRAME);
  EXPECT_FLOAT_EQ(Anim().loadingBar_posX0, BAR_X);
  // One frame of the fill has already run, so the bar is no longer exactly at its starting point;
  // the bound leaves room for that first step.
  EXPECT_LT(At(Anim().loadingBar).x, BAR_X - 1350);
  Until(1.75f);
  EXPECT_GT(At(Anim().loadingBar).x, BAR_X - 1400 / 2.0f);  // eased out: past half way at half time
  EXPECT_LT(At(Anim().loadingBar).x, BAR_X);
  Until(3.52f);
  EXPECT_FLOAT_EQ(At(Anim().loadingBar).x, BAR_X);
}

TEST_F(Intro, TheTitlesFadeAndGrowInKeepingTheirColour) {
  Until(FRAME);
  // The logo starts fading at once and may have left 0 after one frame, hence a bound here and an
  // exact 0 for the face.
  EXPECT_LT(Anim().logo_png->GetColor().a, 0.05f);
  EXPECT_EQ(Anim().face_png->GetColor().a, 0);
  Until(0.98f);
  EXPECT_EQ(Anim().face_png->GetColor().a, 0);  // waits out its delay
  Until(1.02f);
  EXPECT_EQ(Anim().logo_png->GetColor(), TINT);
  Until(1.62f);
  EXPECT_FLOAT_EQ(Anim().logo_obj->GetTransform().LocalScale().y, 1);
  Until(2.02f);
  EXPECT_EQ(Anim().face_png->GetColor(), TINT);
  Until(2.42f);
  EXPECT_FLOAT_EQ(Anim().face_obj->GetTransform().LocalScale().x, 0.65f);
}

TEST_F(Intro, TheShipRocksAndDriftsAndTheWavesRollForever) {
  Until(FRAME);
  const float waveTarget = 1080 / animIntroShip::rapporto;
  struct Pose {
    float seconds;
    float roll;
    engine::Vector3 ship;
  };
  // The first swing takes the ship 100 left and 20 up in 5 s. After that it goes between this pose
  // and the one 200 right and 100 down, 5 s each way, so 15 s repeats 5 s and 20 s repeats 10 s.
  const Pose poses[] = {
      {2.5f, -2.5f, {SHIP.x - 50, SHIP.y + 10, 0}},  // half way through the first swing
      {5, -5, {SHIP.x - 100, SHIP.y + 20, 0}},
      {10, 5, {SHIP.x + 200, SHIP.y - 100, 0}},
      {15, -5, {SHIP.x - 100, SHIP.y + 20, 0}},
      {20, 5, {SHIP.x + 200, SHIP.y - 100, 0}},
  };
  for (const Pose& pose : poses) {
    Until(pose.seconds);
    SCOPED_TRACE(pose.seconds);
    EXPECT_NEAR(Anim().ship->GetTransform().LocalRotation(), pose.roll, 0.1f);
    EXPECT_NEAR(At(Anim().ship).x, pose.ship.x, 2);
    EXPECT_NEAR(At(Anim().ship).y, pose.ship.y, 1);
  }
  Until(22);
  EXPECT_NEAR(At(Anim().onde1).x, waveTarget, 0.5f);
  EXPECT_NEAR(At(Anim().onde2).x, 1080 / 2.11f, 0.5f);
  EXPECT_NEAR(At(Anim().onde3).x, 1080 / 2.05f, 0.5f);
  // Two seconds after being seen at its target the first wave is back at its starting x, so it
  // goes to and fro instead of stopping there.
  Until(24);
  EXPECT_NEAR(At(Anim().onde1).x, 100, 0.5f);
}
