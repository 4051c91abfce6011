/*
 * Opens the desktop share sheet in a headless runtime, presses its buttons by name and compares
 * what the callback hears with what lies on disk. Share puts up the overlay, a press settles the
 * outcome, and the callback hears it only at the next Poll of the sheet, which the tests call
 * themselves. A fixed clock makes the names of the copies predictable.
 */
#include "platform/sdk/LocalShareSheet.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

constexpr float FRAME = 1.0f / 60;

std::tm At(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11.
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

TEST(LocalShareSheetNames, CarryTheTimeAndANumberPastTheFirst) {
  const std::pair<std::tm, int> times[] = {{At(2026, 12, 25, 19, 30, 2), 1}, {At(2026, 12, 25, 19, 30, 2), 2},
                                           {At(2027, 1, 5, 7, 4, 9), 12}};
  const char* names[] = {"Brinewick record 2026-12-25 19-30-02.png", "Brinewick record 2026-12-25 19-30-02 (2).png",
                         "Brinewick record 2027-01-05 07-04-09 (12).png"};
  // Number 1 adds nothing to the name, higher ones follow in brackets, and the parts of the time
  // are padded to two digits: 7, 4 and 9 give 07-04-09.
  for (std::size_t i = 0; i < std::size(times); ++i) {
    EXPECT_EQ(LocalShareSheet::CopyName(times[i].first, times[i].second), names[i]);
  }
}

// The desktop sheet of a headless runtime, saving into its own folder at a fixed time.
struct LocalSheet : ::testing::Test {
  testsupport::ScratchFolder scratch;
  HeadlessRuntime runtime;
  // Declared after the runtime it is attached to, so it is destroyed first.
  LocalShareSheet sheet{scratch.Path() / "Pictures"};
  std::filesystem::path picture = scratch.Path() / "shared img.png";
  std::vector<std::pair<ShareResult, std::string>> heard;
  std::shared_ptr<char> owner = std::make_shared<char>();

  LocalSheet() {
    Log::SetEcho(false);
    sheet.Attach(runtime);
    sheet.SetClock([] { return At(2026, 12, 25, 19, 30, 2); });
    EXPECT_TRUE(FileIo::Write(picture, "new picture"));
  }
  ~LocalSheet() override { Log::SetEcho(true); }

  void Open() {
    ShareRequest request;
    request.AddFile(picture, "").SetCallback(
        owner, [this](ShareResult result, const std::string& app) { heard.emplace_back(result, app); });
    sheet.Share(std::move(request));
  }
  void Press(const char* name) {
    // Finds the button by its object's name and clicks it directly, without a tap on the screen,
    // so a sheet has to be open.
    SceneObject* button = runtime.FindNamed(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->FindComponent<Button>()->Click());
  }
  // The path the sheet should pick for a number, built with the same time as its clock.
  std::filesystem::path Named(int number) const {
    return scratch.Path() / "Pictures" / LocalShareSheet::CopyName(At(2026, 12, 25, 19, 30, 2), number);
  }
};

TEST_F(LocalSheet, SavesACopyUnderAFreeNameAndReplacesNone) {
  std::filesystem::create_directories(scratch.Path() / "Pictures");
  // With 1 and 2 taken, the copy has to go to 3; the distinct contents show that neither was
  // overwritten.
  for (int taken : {1, 2}) ASSERT_TRUE(FileIo::Write(Named(taken), "kept " + std::to_string(taken)));
  Open();
  Press(ShareSheetOverlay::SAVE_NAME);
  EXPECT_TRUE(heard.empty());  // heard through a poll
  sheet.Poll();
  EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::SHARED, "pictures"}}));
  EXPECT_EQ(FileIo::Read(Named(1)), "kept 1");
  EXPECT_EQ(FileIo::Read(Named(2)), "kept 2");
  EXPECT_EQ(FileIo::Read(Named(3)), "new picture");
}

TEST_F(LocalSheet, CancelSavesNothing) {
  Open();
  Press(ShareSheetOverlay::CANCEL_NAME);
  sheet.Poll();
  runtime.Step(FRAME);
  EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::NOT_SHARED, ""}}));
  EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "Pictures"));
  EXPECT_EQ(runtime.FindNamed(ShareSheetOverlay::ROOT_NAME), nullptr);
}

TEST_F(LocalSheet, ACopyThatCannotBeWrittenIsNotShared) {
  // A file with the folder's name keeps the folder from being made, so the copy fails.
  ASSERT_TRUE(FileIo::Write(scratch.Path() / "Pictures", "a file where the folder goes"));
  Open();
  Press(ShareSheetOverlay::SAVE_NAME);
  sheet.Poll();
  EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::NOT_SHARED, ""}}));
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("Could not save the picture"));
}

TEST_F(LocalSheet, ASecondSheetEndsTheFirstAsNotShared) {
  Open();
  // The second Share ends the first request, whose NOT_SHARED waits for the poll. The sheet still
  // open is the second, so the press below adds a result of its own.
  Open();
  sheet.Poll();
  EXPECT_EQ(heard, (std::vector<std::pair<ShareResult, std::string>>{{ShareResult::NOT_SHARED, ""}}));
  Press(ShareSheetOverlay::SAVE_NAME);
  sheet.Poll();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], std::make_pair(ShareResult::SHARED, std::string("pictures")));
}

}  // namespace
