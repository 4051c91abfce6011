/*
 * Checks how a key becomes caption text and which labels are handed to an installed binder. A
 * lookup asks the resolver first, then the English table, and falls back to the key itself. The
 * resolver and the binder are shared by the whole process, so the fixture takes them out again
 * after each test.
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
  // The engine's own English, so that no test leaves keys of its own in the process-wide table.
  CaptionsTest() { EXPECT_EQ(Captions::English().count("overlay.close"), 1u); }
  // An empty function uninstalls the hook. This also covers a test that ends early, whose binder
  // would otherwise keep a reference to a local that is gone.
  ~CaptionsTest() override {
    Captions::SetResolver({});
    Captions::SetBinder({});
  }
};

TEST_F(CaptionsTest, AnInstalledLanguageAnswersFirstAndEnglishFillsWhatItLacks) {
  EXPECT_EQ(Captions::Text("overlay.close"), "Close");
  // Returning nullopt, and not an empty text, is what passes a key on to English.
  Captions::SetResolver([](std::string_view key) -> std::optional<std::string> {
    if (key == "overlay.close") return "Schliessen";
    return std::nullopt;
  });
  EXPECT_EQ(Captions::Text("overlay.close"), "Schliessen");
  EXPECT_EQ(Captions::Text("overlay.empty"), "Nothing yet");
  Captions::SetResolver({});
  EXPECT_EQ(Captions::Text("overlay.close"), "Close");
}

TEST_F(CaptionsTest, AKeyAddedAgainKeepsItsFirstTextAndAnUnknownKeyShowsItself) {
  constexpr Captions::Entry AGAIN[] = {{"overlay.close", "Hello"}};
  // The second text is dropped, so the shared table stays as it was for the tests that follow.
  Captions::AddEnglish(AGAIN);
  EXPECT_EQ(Captions::Text("overlay.close"), "Close");
  EXPECT_EQ(Captions::Text("test.nobody"), "test.nobody");
}

TEST_F(CaptionsTest, EveryCaptionedLabelTheKitBuildsGoesToTheBinderWhileOneIsInstalled) {
  engine::HeadlessRuntime runtime;
  std::vector<std::string> bound;
  // Records name, key and current text. The text in the expected entries shows that a label is
  // already filled in when the binder gets it.
  Captions::SetBinder([&bound](engine::TextLabel& label, std::string_view key) {
    bound.push_back(label.Object().Name() + "=" + std::string(key) + "=" + label.Text());
  });
  engine::UiLabels::Caption(runtime, "Greeting", nullptr, "overlay.close", {}, {});
  engine::UiButtons::Captioned(runtime, "Farewell", nullptr, "overlay.empty", {}, {}, {});
  // Takes literal text and not a key, so nothing is bound and "Count" is missing from the expected
  // list.
  engine::UiLabels::Text(runtime, "Count", nullptr, "12", {}, {});
  Captions::SetBinder({});
  engine::UiLabels::Caption(runtime, "Unbound", nullptr, "overlay.close", {}, {});
  EXPECT_EQ(bound, (std::vector<std::string>{"Greeting=overlay.close=Close", "Farewell_Txt=overlay.empty=Nothing yet"}));
  EXPECT_EQ(Captions::English().at("overlay.empty"), "Nothing yet");
}

}  // namespace
