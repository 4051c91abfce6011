// The language picker lays its rows out from the languages' table: five as they have always stood, and
// more on a taller board that still fits the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/Languages.h"
#include "menu/MenuManager.h"
#include "platform/render/BakedFont.h"
#include "platform/render/TextureAtlas.h"
#include "platform/ui/UiRect.h"
#include "scenes/BuildList.h"
#include "scenes/MenuLanguage.h"
#include "support/LabelFit.h"
#include "support/MatchBoot.h"

using namespace brinewick;

namespace {

engine::Rect OnScreen(const engine::SceneObject& object) {
  return object.FindComponent<engine::UiRect>()->ScreenRect().value();
}

// `inner` lies within `outer`, give or take a rounding.
void ExpectWithin(const engine::Rect& inner, const engine::Rect& outer, const std::string& what) {
  constexpr float SLACK = 0.01f;
  EXPECT_GE(inner.x, outer.x - SLACK) << what;
  EXPECT_GE(inner.y, outer.y - SLACK) << what;
  EXPECT_LE(inner.x + inner.width, outer.x + outer.width + SLACK) << what;
  EXPECT_LE(inner.y + inner.height, outer.y + outer.height + SLACK) << what;
}

// The game's languages and made-up ones after them, with tables, up to `count` rows in the picker.
std::vector<Language> TableOf(std::size_t count) {
  std::vector<Language> rows = Languages::Offered();
  const Language shape = rows.back();  // a copy: the rows grow below
  const char* extra[][2] = {{"German", "Deutsch"},      {"Dutch", "Nederlands"}, {"Polish", "Polski"},
                            {"Swedish", "Svenska"},     {"Danish", "Dansk"},     {"Czech", "Čeština"}};
  for (std::size_t i = 0; rows.size() < count; ++i) {
    rows.push_back({extra[i][0], extra[i][1], "XXX", false, "xx", false, shape.flag});
  }
  rows.insert(rows.begin() + 1, *Languages::Named("Portuguese"));  // no table: not a row of the picker
  return rows;
}

}  // namespace

TEST(LanguagePicker, FiveRowsStandWhereTheyAlwaysHave) {
  for (std::size_t rows = 1; rows <= 5; ++rows) {
    SCOPED_TRACE(rows);
    const MenuLanguage::Layout layout = MenuLanguage::Layout::For(rows);
    EXPECT_EQ(layout.boardHeight, 1160);
    EXPECT_EQ(layout.firstRowY, 250);
    EXPECT_EQ(layout.rowStep, 150);
    EXPECT_EQ(layout.titleY, 487);
    EXPECT_EQ(layout.closeY, 540);
  }
}

// The title's ribbon is drawn in the board's picture, which stretches with the board: the title keeps
// the same share of the board's height above it.
TEST(LanguagePicker, TheTitleStaysOnItsRibbonAsTheBoardGrows) {
  const auto share = [](const MenuLanguage::Layout& layout) {
    return (layout.boardHeight / 2 - layout.titleY) / layout.boardHeight;
  };
  const MenuLanguage::Layout five = MenuLanguage::Layout::For(5);
  for (std::size_t rows : {6, 7, 11}) {
    const MenuLanguage::Layout more = MenuLanguage::Layout::For(rows);
    EXPECT_GT(more.boardHeight, five.boardHeight) << rows;
    EXPECT_NEAR(share(more), share(five), 1e-5) << rows;
  }
}

struct PickerCase {
  int width, height;
  std::size_t rows;
};

class LanguagePickerRows : public ::testing::TestWithParam<PickerCase> {};

// Every row and the title inside the board, the board and its close button on the screen, no two rows
// overlapping, and every label fitting its rect in the real font.
TEST_P(LanguagePickerRows, FitTheBoardAndTheScreen) {
  const PickerCase c = GetParam();
  engine::TextureAtlas atlas = engine::TextureAtlas::FontOnly(1024, 1024);
  engine::BakedFont font(BRINEWICK_FONT_FILE, atlas, BRINEWICK_HANGUL_FONT_FILE);
  ASSERT_TRUE(font.HasGlyphs());
  testsupport::MatchBoot boot;
  boot.runtime.SetScreenSize(c.width, c.height);
  boot.runtime.GetSettings().SetInt(MenuManager::FIRST_TIME_KEY, 1);
  boot.runtime.LoadScene(BuildList::MENU);
  boot.Frames(1);
  const std::vector<Language> table = TableOf(c.rows);
  engine::SceneObject& canvas = *boot.runtime.FindNamed("MenuCanvas");
  MenuLanguage::OpenPicker(canvas, table);
  boot.Frames(1);
  std::string names;
  for (const Language& language : table) names += language.ownName;
  ASSERT_TRUE(font.BakeGlyphsOf(boot.runtime.Texts().Texts() + names));

  const engine::SceneObject& board = *canvas.FindChild(std::string(MenuLanguage::PICKER) + "/Board");
  const engine::Rect boardRect = OnScreen(board);
  const engine::Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
  ExpectWithin(boardRect, screen, "the board");
  ExpectWithin(OnScreen(*board.FindChild("Title")), boardRect, "the title");
  ExpectWithin(OnScreen(*board.FindChild("Close")), screen, "the close button, on the board's corner");
  std::size_t shown = 0;
  float lastBottom = 0;  // screen y grows upwards: each row stands below the one before
  for (const Language& language : table) {
    const engine::SceneObject* row = board.FindChild("Flag_" + std::string(language.name));
    if (!language.HasTable()) {
      EXPECT_EQ(row, nullptr) << language.name;
      continue;
    }
    ASSERT_NE(row, nullptr) << language.name;
    const engine::Rect rect = OnScreen(*row);
    ExpectWithin(rect, boardRect, std::string(language.name));
    if (shown++ > 0) {
      EXPECT_LE(rect.y + rect.height, lastBottom) << language.name << " overlaps the row above";
    }
    lastBottom = rect.y;
  }
  EXPECT_EQ(shown, c.rows);
  testsupport::LabelFit::ExpectEveryLabelToFitWithRoom(boot.runtime, font);
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguagePickerRows,
                         ::testing::Values(PickerCase{540, 960, 5}, PickerCase{540, 960, 7},
                                           PickerCase{1080, 1920, 7}, PickerCase{1080, 1920, 11}),
                         [](const ::testing::TestParamInfo<PickerCase>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "_" + std::to_string(info.param.rows) + "rows";
                         });
