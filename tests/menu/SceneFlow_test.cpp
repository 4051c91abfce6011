/*
 * Moves between small scenes and checks what happens on the way: the curtain's fades, the scene
 * each fade-out or button leads to, and the menu's event object. Each load replaces the scene's
 * objects, so faders and buttons are looked up or created anew after it. Times are counted in
 * frames around FADE_SECONDS to pin down the moment of the change.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu/HandBuiltMenu.h"
#include "menu/LoadLevel.h"
#include "menu/enterToMenu.h"

using namespace menutest;

namespace {

using SceneFlow = HandBuiltMenu;

// Finds the curtain anew on each call, since a scene load replaces it; 0 is fully faded in.
float CurtainAlpha(const SceneFlow& flow) {
  return flow.Named("Curtain").FindComponent<engine::FadeGroup>()->Alpha();
}

}  // namespace

TEST_F(SceneFlow, TheFaderFadesItsSceneInWithTheGameClipsOnlyInTheGame) {
  for (const auto& [scene, clip] : {std::pair{"Menu", "FadeIn"}, std::pair{"Game", "FadeInGame"},
                                    std::pair{"Mystery", "FadeIn"}, std::pair{"Tutorial", "FadeIn"}}) {
    boot.runtime.LoadScene(scene);
    Frames(1);
    FadeController& fader = Find<FadeController>();
    EXPECT_EQ(fader.actualScene, scene);
    EXPECT_EQ(fader.animator->CurrentState(), clip) << scene;
    Seconds(FADE_SECONDS / 2);
    EXPECT_GT(CurtainAlpha(*this), 0) << scene;
    EXPECT_LT(CurtainAlpha(*this), 1) << scene;
    // The extra frame makes sure the clip has passed its end despite rounding in the summed frame
    // times.
    Seconds(FADE_SECONDS / 2 + FRAME);
    EXPECT_EQ(CurtainAlpha(*this), 0) << scene;
  }
}

TEST_F(SceneFlow, AFadeOutLoadsTheChosenSceneOnItsLastFrame) {
  for (const auto& [from, clip, to] : {std::tuple{"Menu", "FadeOut", "Tutorial"}, std::tuple{"Game", "FadeOutGame", "Game"},
                                       std::tuple{"Tutorial", "FadeOut", "Menu"}}) {
    boot.runtime.LoadScene(from);
    // Lets the fade-in finish first, so the alpha checked below comes from the fade-out alone.
    Seconds(FADE_SECONDS + FRAME);
    FadeController& fader = Find<FadeController>();
    fader.SelectNextScene(to);
    EXPECT_EQ(fader.scena, to);
    EXPECT_EQ(fader.animator->CurrentState(), clip) << from;
    // Stops two frames short of the end, and the three frames further down then carry the fade
    // just past it.
    Seconds(FADE_SECONDS - 2 * FRAME);
    EXPECT_EQ(boot.runtime.ActiveSceneName(), from);
    EXPECT_LT(CurtainAlpha(*this), 1) << from;
    // For Game to Game the scene name cannot show a reload, but the same fader still being there
    // proves none has happened yet.
    EXPECT_EQ(&Find<FadeController>(), &fader) << from;
    Seconds(3 * FRAME);
    EXPECT_EQ(boot.runtime.ActiveSceneName(), to) << from;
    Frames(1);  // a new scene, even when it is the same one, fades itself in
    EXPECT_EQ(Find<FadeController>().animator->CurrentState(), std::string(to) == "Game" ? "FadeInGame" : "FadeIn");
  }
}

TEST_F(SceneFlow, TheSceneButtonsLoadAtOnceByBuildIndexOrName) {
  boot.runtime.LoadScene("Game");
  LoadLevel& buttons = boot.runtime.CreateObject("Buttons").AddComponent<LoadLevel>();
  buttons.PlayButton();
  EXPECT_EQ(boot.runtime.ActiveSceneBuildIndex(), LoadLevel::PLAY_SCENE);
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
  // The first button object went with the scene that PlayButton left, so each further press needs
  // a new one.
  boot.runtime.CreateObject("Buttons").AddComponent<LoadLevel>().ReturnButton();
  EXPECT_EQ(boot.runtime.ActiveSceneBuildIndex(), LoadLevel::RETURN_SCENE);
  boot.runtime.CreateObject("Play").AddComponent<enterToMenu>().enter();
  EXPECT_EQ(boot.runtime.ActiveSceneName(), "Menu");
}

TEST_F(SceneFlow, ThePurchaseEventBelongsToTheLoadedMenu) {
  VisitMenu();
  GameEvents& events = Find<GameEvents>();
  EXPECT_EQ(GameEvents::current, &events);
  events.CloseApp();
  EXPECT_EQ(quits, 1);
  // Leaving the menu must clear the static pointer, or it would go on pointing at a destroyed
  // component.
  boot.runtime.LoadScene("Game");
  EXPECT_EQ(GameEvents::current, nullptr);
}
