#include "platform/ui/kit/Captions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Captions;

class CaptionsTest : public ::testing::Test {
 protected:
  static constexpr Captions::Entry ENGLISH[] = {{"test.greeting", "Ahoy"}, {"test.farewell", "Fair winds"}};

  CaptionsTest() { Captions::AddEnglish(ENGLISH); }
  ~CaptionsTest() override { Captions::SetResolver({}); }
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
  EXPECT_EQ(Captions::Text("test.greeting"), "Ahoy");
  EXPECT_EQ(Captions::Text("test.nobody"), "test.nobody");
}

}  // namespace
