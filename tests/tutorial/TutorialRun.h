#pragma once

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "support/MatchBoot.h"
#include "tutorial/MatrixManagerTutorial.h"

namespace testsupport {

// The tutorial scene loaded in a started run, driven as a player drives it: taps on a half of the
// screen, presses on a panel's control, and time. Every frame notes how each speech panel looked on the
// frame it appeared (its balloon's place and its face's scale), before its tweens move them.
class TutorialRun {
 public:
  static constexpr float FRAME = 1.0f / 60;

  struct Appearance {
    bool seen = false;
    engine::Vector3 balloon{};
    engine::Vector3 faceScale{};
  };

  TutorialRun() {
    boot.LoadTutorial();
    Note();
  }

  brinewick::MatrixManagerTutorial& Script() const {
    return *boot.runtime.FindComponentInScene<brinewick::MatrixManagerTutorial>();
  }
  brinewick::Player& Boats() const { return boot.Boats(); }
  std::array<engine::SceneObject*, 6> Panels() const {
    const auto& s = Script();
    return {s.pannello, s.pannello2, s.pannello3, s.pannello4, s.pannello5, s.pannello6};
  }
  // The panel (1 to 6) shown now, or 0 for none.
  int ShownPanel() const {
    const auto panels = Panels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (panels[i]->ActiveFlag()) return static_cast<int>(i + 1);
    }
    return 0;
  }
  static engine::SceneObject& Part(const engine::SceneObject& panel, const char* name) {
    return *panel.FindChild(name);
  }

  void Step() {
    boot.runtime.Step(FRAME);
    Note();
  }
  void Wait(double seconds) {
    const double until = boot.runtime.Time().time + seconds - 1e-6;
    while (boot.runtime.Time().time < until) Step();
  }
  // A tap low on one half of the screen, away from every button.
  void Tap(bool right) {
    boot.runtime.Tap(static_cast<float>(boot.runtime.ScreenWidth()) * (right ? 0.75f : 0.25f),
                     static_cast<float>(boot.runtime.ScreenHeight()) * 0.3f);
    Step();
  }
  // A press on the control of panel `number`, once it takes presses.
  void Press(int number) {
    const engine::SceneObject& control = Part(*Panels()[static_cast<std::size_t>(number - 1)], "baloon/Control");
    for (int guard = 0; guard < 120 && !control.FindComponent<engine::Button>()->AcceptsClicks(); ++guard) Step();
    boot.TapNowOn(control);
    Step();
  }

  // Plays the script as it is meant to be played until `contatore` has reached `step` (2 to 11).
  void PlayTo(int step) {
    const auto at = [&] { return Script().contatore; };
    const auto until = [&](auto done) {
      for (int guard = 0; guard < 2000 && !done(); ++guard) Step();
    };
    if (at() < 2 && step >= 2) {
      Wait(4.0);
      Press(1);
    }
    if (at() < 3 && step >= 3) {
      Tap(true);
      Tap(true);
    }
    if (at() < 5 && step >= 4) until([&] { return at() >= std::min(step, 5); });
    if (at() < 6 && step >= 6) {
      Tap(false);
      Tap(false);
      until([&] { return at() >= 6; });
    }
    if (at() < 8 && step >= 7) Press(4);
    if (at() < 9 && step >= 9) Tap(true);
    if (at() < 11 && step >= 10) until([&] { return at() >= step; });
  }

  // The analytics events the run has logged, by their name.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    std::ifstream in(boot.runtime.Folders().Data() / engine::JsonLinesAnalytics::FILE_NAME);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["event"]);
    return names;
  }

  mutable MatchBoot boot;
  std::array<Appearance, 6> appeared{};

 private:
  void Note() {
    const auto panels = Panels();
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (appeared[i].seen || !panels[i]->ActiveFlag()) continue;
      appeared[i] = {true, Part(*panels[i], "baloon").GetTransform().Position(),
                     Part(*panels[i], "face").GetTransform().LocalScale()};
    }
  }
};

}  // namespace testsupport
