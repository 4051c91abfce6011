/*
 * Checks which text a caption key yields and which labels reach an installed binder. The English
 * table, the resolver and the binder sit behind static calls and so carry over from one test to
 * the next: the fixture adds its English entries before a test and removes both hooks after it.
 */
#include "platform/ui/kit/Captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/kit/UiButtons.h"
#include "platform/ui/kit/UiLabels.h"

namespace {

using engine::Captions;

class CaptionsTest : public ::testing::Test {
 protected:
  static constexpr Captions::Entry ENGLISH[] = {{"test.greeting", "Ahoy"}, {"test.farewell", "Fair winds"}};

  CaptionsTest() { Captions::AddEnglish(ENGLISH); }
  // An empty function uninstalls a hook. The binder test captures a local vector by reference, so
  // its hook must not outlive that test.
  ~CaptionsTest() override {
    Captions::SetResolver({});
    Captions::SetBinder({});
  }
};

TEST_F(CaptionsTest, AnInstalledLanguageAnswersFirstAndEnglishFillsWhatItLacks) {
  EXPECT_EQ(Captions::Text("test.greeting"), "Ahoy");
  Captions::SetResolver([](std::string_view key) -> std::optional<std::string> {
    if (key == "test.greeting") return "Ahoi";
    return std::nullopt;
  });
  EXPECT_EQ(Captions::Text("test.greeting"), "Ahoi");
  EXPECT_EQ(Captions::Text("test.farewell"), "Fair winds");
  Captions::SetResolver({});
  EXPECT_EQ(Captions::Text("test.greeting"), "Ahoy");
}

TEST_F(CaptionsTest, AKeyAddedAgainKeepsItsFirstTextAndAnUnknownKeyShowsItself) {
  constexpr Captions::Entry AGAIN[] = {{"test.greeting", "Hello"}};
  Captions::AddEnglish(AGAIN);
  // The first text wins, which also lets the constructor add the same entries again for each test.
  EXPECT_EQ(Captions::Text("test.greeting"), "Ahoy");
  EXPECT_EQ(Captions::Text("test.nobody"), "test.nobody");
}

TEST_F(CaptionsTest, EveryCaptionedLabelTheKitBuildsGoesToTheBinderWhileOneIsInstalled) {
  engine::HeadlessRuntime runtime;
  std::vector<std::string> bound;
  Captions::SetBinder([&bound](engine::TextLabel& label, std::string_view key) {
    bound.push_back(label.Object().Name() + "=" + std::string(key) + "=" + label.Text());
  });
  engine::UiLabels::Caption(runtime, "Greeting", nullptr, "test.greeting", {}, {});
  engine::UiButtons::Captioned(runtime, "Farewell", nullptr, "test.farewell", {}, {}, {});
  // Built from plain text without a key, so it is absent from the expected list.
  engine::UiLabels::Text(runtime, "Count", nullptr, "12", {}, {});
  Captions::SetBinder({});
  engine::UiLabels::Caption(runtime, "Unbound", nullptr, "test.greeting", {}, {});
  // The button's caption sits on a label object named after the button with _Txt added.
  EXPECT_EQ(bound, (std::vector<std::string>{"Greeting=test.greeting=Ahoy", "Farewell_Txt=test.farewell=Fair winds"}));
  EXPECT_EQ(Captions::English().at("test.farewell"), "Fair winds");
}

}  // namespace
