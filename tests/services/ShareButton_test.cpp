/*
 * Drives a share button through a headless game frame by frame and checks the picture, the sheet
 * and the log that come of it. A click only asks for a screenshot; the next step reads the screen
 * back, writes one PNG into the cache folder and opens the sheet. A recording sink stands in for
 * the screen, so its pixels have to be set before that step. Pressing a sheet button closes the
 * share, and its result reaches the log on a later step. The last test swaps the sheet for one
 * that keeps the requests, to look at their texts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/log/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/ShareSheetOverlay.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/kit/Captions.h"
#include "platform/ui/kit/UiBoxes.h"
#include "platform/ui/kit/UiButtons.h"
#include "services/ShareButton.h"
#include "support/LogSearch.h"
#include "support/RecordingSink.h"

using brinewick::ShareButton;
using engine::HeadlessRuntime;

namespace {

constexpr float FRAME = 1.0f / 60;

// The PNG header's size, bit depth and colour type.
struct PngHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
};

// Reads fixed offsets: 8 signature bytes, 4 of chunk length and 4 of chunk type put the width at
// 16, the height at 20, the bit depth at 24 and the colour type at 25. A missing or short file
// leaves the rest of the bytes zero, so the caller's size checks fail.
PngHeader ReadHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(26);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // PNG numbers have the high byte first: 0, 0, 4, 56 reads as 4 * 256 + 56 = 1080.
  auto word = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
  };
  return {word(16), word(20), bytes[24], bytes[25]};
}

// A screen of one RGBA colour, as a sink reads it back.
engine::Pixmap Screen(int width, int height, std::array<std::uint8_t, 4> rgba) {
  // Pixels start empty and gain four bytes each, so a 33x57 screen holds 33 * 57 * 4 = 7524 bytes.
  engine::Pixmap screen{width, height, {}};
  for (int i = 0; i < width * height; ++i) screen.pixels.insert(screen.pixels.end(), rgba.begin(), rgba.end());
  return screen;
}

// Compares whole lines, so a longer line that merely contains the text is not counted.
std::size_t ShareResultLines(const std::string& line) {
  std::size_t count = 0;
  for (const engine::LogLine& logged : engine::Log::Lines()) count += logged.text == line;
  return count;
}

// A headless game drawn by a renderer over a recording sink that reads back the chosen screen; a share
// button on a plain object, and the desktop's share sheet saving into the runtime's own folder.
struct Sharing : ::testing::Test {
  // Members are built in this order: the renderer needs the sink and the runtime's folders, and
  // the button lives on an object of the runtime, so the runtime has to come first and go last.
  HeadlessRuntime runtime;
  testsupport::RecordingSink sink;
  engine::Renderer renderer{sink, runtime.Folders().Cache() / "no-atlas", BRINEWICK_FONT_FILE};
  ShareButton& share = runtime.CreateObject("Share").AddComponent<ShareButton>();
  // Spelled out rather than taken from ShareButton::FILE_NAME, so a change of the button's file
  // name fails here.
  std::filesystem::path file = runtime.Folders().Cache() / "shared img.png";

  Sharing() {
    engine::Log::SetEcho(false);
    // The log is shared by the whole process; lines left by an earlier test would upset the
    // counts.
    engine::Log::Clear();
    renderer.Install(runtime);
  }
  ~Sharing() override { engine::Log::SetEcho(true); }

  // A failed assertion leaves only this helper, not the test that called it. The click itself
  // happens inside the second assertion.
  void Press(const char* name) {
    engine::SceneObject* button = runtime.FindNamed(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->FindComponent<engine::Button>()->Click());
  }
  // The sheet counts as open for as long as its root object can be found in the scene.
  bool SheetOpen() const { return runtime.FindNamed(engine::ShareSheetOverlay::ROOT_NAME) != nullptr; }
};

TEST_F(Sharing, WritesTheWholeScreenAsOpaqueRgbWhateverItsAlpha) {
  struct Case {
    int width, height;
    std::array<std::uint8_t, 4> rgba;
  };
  // The alphas are full, half and none, and the colour has to come through untouched: 10, 120, 250
  // at alpha 128 stays so, where blending over black would give about 5, 60, 125.
  const Case cases[] = {{1080, 1920, {200, 40, 10, 255}}, {540, 960, {10, 120, 250, 128}}, {33, 57, {90, 90, 90, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " alpha " + std::to_string(c.rgba[3]));
    runtime.SetScreenSize(c.width, c.height);
    sink.screen = Screen(c.width, c.height, c.rgba);
    share.ClickShare();
    runtime.Step(FRAME);
    // The header is read from the raw bytes because PngFile::Read gives four bytes a pixel even
    // for an RGB file, which hides whether alpha was stored.
    const PngHeader header = ReadHeader(file);
    EXPECT_EQ(header.width, static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(header.height, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 2);  // RGB, no alpha channel
    const std::optional<engine::Pixmap> written = engine::PngFile::Read(file);
    ASSERT_TRUE(written);
    // The last pixel of the last row, column 32 of row 56 for the 33x57 screen, is the one a
    // picture cut short would lack.
    const std::uint8_t* corner = written->At(c.width - 1, c.height - 1);
    EXPECT_EQ(std::vector<int>(corner, corner + 4), (std::vector<int>{c.rgba[0], c.rgba[1], c.rgba[2], 255}));
    // Closes this case's sheet so that the next case starts with none open.
    Press(engine::ShareSheetOverlay::CANCEL_NAME);
    runtime.Step(FRAME);
  }
}

TEST_F(Sharing, EachShareOverwritesTheSameFileAndOpensItsOwnSheet) {
  const std::array<std::uint8_t, 4> colours[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
  for (const auto& colour : colours) {
    sink.screen = Screen(runtime.ScreenWidth(), runtime.ScreenHeight(), colour);
    share.ClickShare();
    EXPECT_FALSE(SheetOpen());  // the screenshot waits for the frame to be drawn
    runtime.Step(FRAME);
    EXPECT_TRUE(SheetOpen());
    // Byte 2 is blue: 0 for the red screen and 255 for the blue one, so a file left from the first
    // round fails the second.
    EXPECT_EQ(engine::PngFile::Read(file)->At(0, 0)[2], colour[2]);
    Press(engine::ShareSheetOverlay::CANCEL_NAME);
    runtime.StepFrames(2, FRAME);
    EXPECT_FALSE(SheetOpen());
  }
  // The whole line is compared, so the space after the last colon counts. Two cancelled shares
  // give two lines.
  EXPECT_EQ(ShareResultLines("Share result: NOT_SHARED, selected app: "), 2u);
  // One entry in the folder means that neither a second picture nor a temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runtime.Folders().Cache()), {}), 1);
}

TEST_F(Sharing, SavingToPicturesIsLoggedAsSharedWithTheApp) {
  sink.screen = Screen(runtime.ScreenWidth(), runtime.ScreenHeight(), {1, 2, 3, 255});
  share.ClickShare();
  runtime.Step(FRAME);
  Press(engine::ShareSheetOverlay::SAVE_NAME);
  EXPECT_EQ(ShareResultLines("Share result: SHARED, selected app: pictures"), 0u);  // heard on the next poll
  runtime.Step(FRAME);
  EXPECT_EQ(ShareResultLines("Share result: SHARED, selected app: pictures"), 1u);
}

TEST_F(Sharing, OnAKitButtonATapShares) {
  engine::SceneObject& canvas = engine::UiBoxes::Canvas(runtime, "Panel", 0);
  // The button's position is the point tapped below. The fixture's own share button is never
  // clicked here, so the sheet can only come from the tap.
  engine::UiButtons::Captioned(runtime, "ShareRecord", &canvas, "share.button", {540, 960, 0}, {}, {})
      .AddComponent<ShareButton>();
  sink.screen = Screen(runtime.ScreenWidth(), runtime.ScreenHeight(), {1, 2, 3, 255});
  runtime.Step(FRAME);  // the button starts
  EXPECT_FALSE(SheetOpen());
  runtime.Tap(540, 960);
  runtime.Step(FRAME);
  EXPECT_TRUE(SheetOpen());
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(Sharing, AFileThatCannotBeWrittenOpensNoSheet) {
  sink.screen = Screen(runtime.ScreenWidth(), runtime.ScreenHeight(), {1, 2, 3, 255});
  std::filesystem::create_directories(file);  // a folder where the picture goes
  share.ClickShare();
  // A click needs one frame to open a sheet; three leave time for a late one to show.
  runtime.StepFrames(3, FRAME);
  EXPECT_FALSE(SheetOpen());
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("no share sheet opens"));
  // With no sheet opened there is no outcome to report, neither shared nor cancelled.
  for (const engine::LogLine& line : engine::Log::Lines()) EXPECT_EQ(line.text.find("Share result"), std::string::npos);
}

TEST_F(Sharing, AScreenThatCannotBeReadOpensNoSheet) {
  sink.screen = {};  // the sink reads nothing back
  share.ClickShare();
  runtime.StepFrames(3, FRAME);
  EXPECT_FALSE(SheetOpen());
  // A failed read must stop before the file is made, or an empty picture would be left behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ShareWithoutRenderer, TheHeadlessScreenIsOpaqueBlackAtTheScreenSize) {
  // There is no fixture here, so the test silences the log's echo itself.
  engine::Log::SetEcho(false);
  HeadlessRuntime runtime({.screenWidth = 90, .screenHeight = 160});
  runtime.CreateObject("Share").AddComponent<ShareButton>().ClickShare();
  runtime.Step(FRAME);
  const std::filesystem::path file = runtime.Folders().Cache() / ShareButton::FILE_NAME;
  const PngHeader header = ReadHeader(file);
  EXPECT_EQ(header.width, 90u);
  EXPECT_EQ(header.height, 160u);
  EXPECT_EQ(header.colourType, 2);
  const std::optional<engine::Pixmap> written = engine::PngFile::Read(file);
  ASSERT_TRUE(written);
  // The centre of the 90x160 screen.
  const std::uint8_t* middle = written->At(45, 80);
  EXPECT_EQ(std::vector<int>(middle, middle + 4), (std::vector<int>{0, 0, 0, 255}));
  engine::Log::SetEcho(true);
}

}  // namespace

namespace {

// Keeps each request it is handed, answering none.
struct KeepingSheet : engine::ShareSheet {
  // Points at the test's own vector, because the runtime owns the sheet while the test reads the
  // requests.
  std::vector<engine::ShareRequest>* kept;
  explicit KeepingSheet(std::vector<engine::ShareRequest>& into) : kept(&into) {}
  void Attach(engine::Runtime&) override {}
  void Share(engine::ShareRequest request) override { kept->push_back(std::move(request)); }
  void Poll() override {}
};

// The subject and the boast are the device language's: English as the game words them, or what the
// locale in use says.
TEST(ShareRequestTexts, AreTheEnglishOnesOrTheLocalesWithNoMediaType) {
  engine::Log::SetEcho(false);
  struct Case {
    const char* language;
    engine::Captions::Resolver resolver;
    const char* subject;
    const char* text;
  };
  const Case cases[] = {
      {"English", {}, "Brinewick", "I've set a new record, try to beat me!"},
      {"a locale",
       [](std::string_view key) -> std::optional<std::string> {
         // Only the text is translated. Having no value for any other key makes the subject fall
         // back to the English one, as this case expects.
         if (key == "share.text") return "J'ai battu mon record, essaie de faire mieux !";
         return std::nullopt;
       },
       "Brinewick", "J'ai battu mon record, essaie de faire mieux !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    HeadlessRuntime runtime;
    std::vector<engine::ShareRequest> kept;
    runtime.GetServices().SetSharing(std::make_unique<KeepingSheet>(kept));
    // The resolver is set for all runtimes, not just this one, so it has to be in place before the
    // click.
    engine::Captions::SetResolver(c.resolver);
    runtime.CreateObject("Share").AddComponent<ShareButton>().ClickShare();
    runtime.Step(FRAME);
    // Reset before the assertions, since a failed ASSERT leaves the test at once and would pass
    // this locale on to later tests.
    engine::Captions::SetResolver({});
    // Stops here unless there is exactly one request, as the lines below index the first.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Subject(), c.subject);
    EXPECT_EQ(kept[0].Text(), c.text);
    EXPECT_EQ(kept[0].MediaType(), "");
    EXPECT_EQ(kept[0].File().filename(), "shared img.png");
  }
  engine::Log::SetEcho(true);
}

}  // namespace
