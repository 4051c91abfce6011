// The list of shown texts the web build cuts its fonts to (tools/shown-text, made by the build) holds
// every letter past Latin-1 the game shows: what the renderer is asked to bake and what the labels
// hold, in every language of the picker, with grouped numbers in a culture that groups with U+202F.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "localization/LanguageManager.h"
#include "localization/Languages.h"
#include "match/UImanager.h"
#include "menu/MenuManager.h"
#include "platform/files/FileIo.h"
#include "platform/render/BakedFont.h"
#include "platform/text/Culture.h"
#include "platform/ui/TextLabel.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

std::set<std::uint32_t> PastLatinOne(std::string_view text) {
  std::set<std::uint32_t> codes;
  for (std::size_t at = 0; at < text.size();) {
    const std::uint32_t code = engine::BakedFont::NextCodePoint(text, at);
    if (code > 0xFF) codes.insert(code);
  }
  return codes;
}

// What the frame's renderer would bake, and every label's text, now.
std::string Shown(const engine::Runtime& runtime) {
  std::string shown = runtime.Texts().Texts();
  for (const engine::TextLabel* label : runtime.FindComponentsInScene<engine::TextLabel>()) shown += label->Text();
  return shown;
}

}  // namespace

TEST(ShownText, TheListHoldsEveryLetterTheGameShowsPastLatinOne) {
  const auto list = engine::FileIo::Read(BRINEWICK_SHOWN_TEXT);
  ASSERT_TRUE(list) << BRINEWICK_SHOWN_TEXT;
  const std::set<std::uint32_t> listed = PastLatinOne(*list);
  for (const Language& offered : Languages::Offered()) {
    SCOPED_TRACE(offered.name);
    testsupport::MatchBoot boot;
    LanguageManager::instance->SelectLanguage(std::string(offered.name), true);
    engine::Culture::SetCurrent(*engine::Culture::Find("fr-FR"));
    boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);
    boot.Store().actualMoney = 1'234'567;
    boot.runtime.LoadScene(BuildList::MENU);
    boot.Frames(1);
    boot.TapOn(*boot.runtime.FindNamed("MenuCanvas")->FindChild(MenuLanguage::BUTTON));
    boot.Frames(1);
    std::string shown = Shown(boot.runtime);
    boot.LoadMatch(1);
    shown += Shown(boot.runtime);
    boot.LoadMystery();
    shown += Shown(boot.runtime);
    boot.LoadTutorial();
    shown += Shown(boot.runtime);
    const std::set<std::uint32_t> needed = PastLatinOne(shown);
    EXPECT_TRUE(needed.contains(0x202F)) << "the balance in digit groups";
    for (const std::uint32_t code : needed) EXPECT_TRUE(listed.contains(code)) << "U+" << std::hex << code;
  }
}
