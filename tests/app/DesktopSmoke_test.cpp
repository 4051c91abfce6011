// The desktop game under a virtual display: a level-1 match past its intro, the intro with its play
// button in, and the menu, each screenshot checked for pictures where the layouts put them, against
// the art's own pixels; and what the match played through the sound device.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "menu/MenuManager.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/render/PngFile.h"
#include "platform/render/TextureAtlas.h"
#include "platform/settings/Settings.h"
#include "scenes/IntroLayout.h"
#include "scenes/MatchLayout.h"
#include "scenes/MenuLayout.h"
#include "scenes/MenuTutorial.h"
#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

namespace {

namespace fs = std::filesystem;
using brinewick::IntroLayout;
using brinewick::MatchLayout;
using brinewick::MenuLayout;
using brinewick::MenuTutorial;
using engine::AtlasRegion;
using engine::Pixmap;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// Six seconds: the intro is over, the background has faded to its sepia picture, the clock has ticked.
constexpr int MATCH_FRAMES = 360;
// The play button has come to rest (at 4.7 s) and the titles have grown in.
constexpr int INTRO_FRAMES = 320;
// The fade-in is over.
constexpr int MENU_FRAMES = 60;
constexpr int TOLERANCE = 28;

bool OnPath(const char* program) {
  return testsupport::Subprocess::Run({"sh", "-c", std::string("command -v ") + program}).exitCode == 0;
}

struct Box {
  float x, y, width, height;  // screen pixels, origin bottom left
};

// One piece of the layout: where its picture is on the screen, and the part of it (fractions of the
// picture, t from the bottom) that nothing else covers.
struct Piece {
  const char* what;
  const char* picture;
  Box box;
  float sFrom = 0.1f, sTo = 0.9f, tFrom = 0.1f, tTo = 0.9f;
};

Box WorldBox(float x, float y, const AtlasRegion& region) {
  const float pixelsPerUnit = HEIGHT / 10.0f;
  const float w = region.sourceWidth / 100 * pixelsPerUnit;
  const float h = region.sourceHeight / 100 * pixelsPerUnit;
  return {WIDTH / 2.0f + x * pixelsPerUnit - w / 2, HEIGHT / 2.0f + y * pixelsPerUnit - h / 2, w, h};
}

Box CanvasBox(engine::Vector3 centre, float width, float height) {
  const float scale = static_cast<float>(WIDTH) / 1080.0f;
  return {(centre.x - width / 2) * scale, (centre.y - height / 2) * scale, width * scale, height * scale};
}

class DesktopSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef BRINEWICK_DESKTOP_GAME
    GTEST_SKIP() << "the desktop game is not built here (no SDL2 or GLES 2)";
#endif
    if (!fs::exists(fs::path(BRINEWICK_SOURCE_DIR) / "assets/art/manifest.json")) GTEST_SKIP() << "no art yet";
    ASSERT_TRUE(OnPath("xvfb-run")) << "xvfb-run is missing (Debian xvfb; scripts/install-deps.sh installs it)";
    engine::Log::SetEcho(false);
  }

  // Runs the game from a fresh install with `start` (the scene options) for `frames` frames and reads
  // its screenshot.
  void Play(const std::vector<std::string>& start, int frames) {
#ifdef BRINEWICK_DESKTOP_GAME
    const fs::path shot = folder.Path() / "shot.png";
    // SDL's disk driver stands in for a sound card: what the game plays lands in a file, as raw samples
    // in the format the game opened the device with.
    // Leak checks would report the GL driver's own allocations, which are not ours.
    std::vector<std::string> command = {"env", "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=disk",
                                        "SDL_DISKAUDIOFILE=" + Sound().string(), "xvfb-run", "-a", "-s", "-screen 0 720x1280x24", BRINEWICK_DESKTOP_GAME,
                                        "--data-dir", (folder.Path() / "data").string()};
    command.insert(command.end(), start.begin(), start.end());
    for (const std::string& option : {std::string("--screen"), std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                                      std::string("--frames"), std::to_string(frames), std::string("--screenshot"),
                                      shot.string()}) {
      command.push_back(option);
    }
    const auto run = testsupport::Subprocess::Run(command);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    screenshot = engine::PngFile::Read(shot);
    ASSERT_TRUE(screenshot);
    atlas = engine::TextureAtlas::Load(BRINEWICK_ATLAS_DIR);
    ASSERT_TRUE(atlas);
#else
    (void)start;
    (void)frames;
#endif
  }

  fs::path Sound() const { return folder.Path() / "sound.raw"; }

  // The screenshot's pixel at screen point (x, y), origin bottom left.
  const std::uint8_t* Shot(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, screenshot->width - 1);
    const int py = std::clamp(screenshot->height - 1 - static_cast<int>(y), 0, screenshot->height - 1);
    return screenshot->At(px, py);
  }

  // The picture's pixel at (s, t) of its box (t from the bottom), when it is opaque and the same all
  // round (so that filtering and the atlas's scaling do not matter); null otherwise.
  const std::uint8_t* PlainArtAt(const AtlasRegion& region, float s, float t) {
    const Pixmap& texture = TextureOf(region);
    const int x = region.x + static_cast<int>(s * static_cast<float>(region.width - 1));
    const int y = region.y + static_cast<int>((1 - t) * static_cast<float>(region.height - 1));
    const std::uint8_t* centre = texture.At(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = std::clamp(x + dx, region.x, region.x + region.width - 1);
        const int ny = std::clamp(y + dy, region.y, region.y + region.height - 1);
        const std::uint8_t* near = texture.At(nx, ny);
        if (near[3] != 255) return nullptr;
        for (int c = 0; c < 3; ++c) {
          if (std::abs(near[c] - centre[c]) > 6) return nullptr;
        }
      }
    }
    return centre;
  }

  // The pixels of the texture a picture is in (the page, or a background's own).
  const Pixmap& TextureOf(const AtlasRegion& region) {
    auto found = textures.find(region.texture);
    if (found == textures.end()) {
      std::optional<Pixmap> pixels = engine::PngFile::Read(atlas->FileOf(region.texture));
      found = textures.emplace(region.texture, pixels ? std::move(*pixels) : Pixmap{}).first;
    }
    return found->second;
  }

  // Samples a grid over the piece's box; of the points where the art is plain, most must show it.
  void ExpectPiece(const Piece& piece) {
    SCOPED_TRACE(piece.what);
    const AtlasRegion* region = atlas->Find(piece.picture);
    ASSERT_NE(region, nullptr) << piece.picture;
    int plain = 0;
    int matching = 0;
    std::string misses;
    constexpr int GRID = 9;
    for (int i = 0; i < GRID; ++i) {
      for (int j = 0; j < GRID; ++j) {
        const float s = piece.sFrom + (piece.sTo - piece.sFrom) * static_cast<float>(i) / (GRID - 1);
        const float t = piece.tFrom + (piece.tTo - piece.tFrom) * static_cast<float>(j) / (GRID - 1);
        const std::uint8_t* art = PlainArtAt(*region, s, t);
        if (!art) continue;
        ++plain;
        const std::uint8_t* seen = Shot(piece.box.x + s * piece.box.width, piece.box.y + t * piece.box.height);
        bool same = true;
        for (int c = 0; c < 3; ++c) same = same && std::abs(seen[c] - art[c]) <= TOLERANCE;
        if (same) {
          ++matching;
        } else if (misses.size() < 300) {
          misses += " (" + std::to_string(s) + "," + std::to_string(t) + "): art " + std::to_string(art[0]) + "/" +
                    std::to_string(art[1]) + "/" + std::to_string(art[2]) + " seen " + std::to_string(seen[0]) + "/" +
                    std::to_string(seen[1]) + "/" + std::to_string(seen[2]);
        }
      }
    }
    ASSERT_GE(plain, 5) << "the art of " << piece.picture << " has too few plain spots to check";
    EXPECT_GE(matching * 10, plain * 7) << matching << " of " << plain << " match;" << misses;
  }

  testsupport::ScratchFolder folder;
  std::optional<Pixmap> screenshot;
  std::optional<engine::TextureAtlas> atlas;
  std::map<int, Pixmap> textures;
};

TEST_F(DesktopSmoke, AMatchShowsItsBackgroundBoatsAndHud) {
  ASSERT_NO_FATAL_FAILURE(Play({"--scene", "Game", "--level", "1"}, MATCH_FRAMES));
  ASSERT_EQ(screenshot->width, WIDTH);
  ASSERT_EQ(screenshot->height, HEIGHT);
  const AtlasRegion& boatLeft = *atlas->Find("boat_left");
  const AtlasRegion& boatRight = *atlas->Find("boat_right");
  const Box screen{0, 0, static_cast<float>(WIDTH), static_cast<float>(HEIGHT)};
  const std::vector<Piece> pieces = {
      // The level's colour picture has faded out over its sepia one; the side strips beside the grid
      // are clear of figures.
      {"background, left", "background_sepia_0", screen, 0.01f, 0.06f, 0.35f, 0.65f},
      {"background, right", "background_sepia_0", screen, 0.94f, 0.99f, 0.35f, 0.65f},
      {"left boat", "boat_left", WorldBox(MatchLayout::SLOT_X[1], MatchLayout::BOAT_Y, boatLeft)},
      {"right boat", "boat_right", WorldBox(MatchLayout::SLOT_X[4], MatchLayout::BOAT_Y, boatRight)},
      {"first life", "hud_life", CanvasBox(MatchLayout::LIVES_ORIGIN, 80, 80)},
      {"coin icon", "hud_coin", CanvasBox(MatchLayout::COIN_ICON, 72, 72)},
  };
  for (const Piece& piece : pieces) ExpectPiece(piece);

  // The pirate counter: white digits at the top centre, where the background has no white.
  const Box counter = CanvasBox(MatchLayout::COUNTER, 300, 100);
  int white = 0;
  for (float y = counter.y; y < counter.y + counter.height; ++y) {
    for (float x = counter.x; x < counter.x + counter.width; ++x) {
      const std::uint8_t* seen = Shot(x, y);
      white += seen[0] > 235 && seen[1] > 235 && seen[2] > 235;
    }
  }
  EXPECT_GE(white, 150) << "no counter digits at the top centre";
}

TEST_F(DesktopSmoke, TheGameStartsAtTheIntroWithItsTitlesAndThePlayButtonIn) {
  ASSERT_NO_FATAL_FAILURE(Play({}, INTRO_FRAMES));
  const std::vector<Piece> pieces = {
      {"logo frame", "intro_logo", CanvasBox(IntroLayout::LOGO, IntroLayout::LOGO_WIDTH, IntroLayout::LOGO_HEIGHT),
       0.05f, 0.95f, 0.1f, 0.3f},
      {"play button", "intro_play", CanvasBox(IntroLayout::BAR, IntroLayout::PLAY_SIZE, IntroLayout::PLAY_SIZE)},
  };
  for (const Piece& piece : pieces) ExpectPiece(piece);
  const std::uint8_t* sky = Shot(10, HEIGHT - 10);
  EXPECT_NEAR(sky[0], 0xA8, 3);
  EXPECT_NEAR(sky[1], 0xD8, 3);
  EXPECT_NEAR(sky[2], 0xDF, 3);
}

TEST_F(DesktopSmoke, TheMenuShowsItsMapBalanceAndDock) {
  // A returning player's data: the first visit's slides were seen, so the map is what shows.
  const fs::path data = folder.Path() / "data" / "data";  // the persistent folder under --data-dir
  fs::create_directories(data);
  ASSERT_TRUE(engine::FileIo::Write(data / engine::Settings::FILE_NAME,
                                    std::string("{\"") + brinewick::MenuManager::FIRST_TIME_KEY + "\": 1}\n"));
  ASSERT_NO_FATAL_FAILURE(Play({"--scene", "Menu"}, MENU_FRAMES));
  const std::vector<Piece> pieces = {
      {"level 1, bought", "menu_level_box", CanvasBox(MenuLayout::LEVEL_BOXES[0], MenuLayout::BOX_SIZE, MenuLayout::BOX_SIZE),
       0.05f, 0.95f, 0.05f, 0.3f},
      {"balance", "menu_coin_frame", CanvasBox(MenuLayout::COINS, MenuLayout::COINS_WIDTH, MenuLayout::COINS_HEIGHT),
       0.05f, 0.3f, 0.1f, 0.9f},
      {"wheel", "menu_wheel", CanvasBox({MenuLayout::DOCK_X[1], MenuLayout::DOCK_Y, 0}, MenuLayout::ICON_SIZE,
                                        MenuLayout::ICON_SIZE)},
      {"quit", "menu_icon_quit", CanvasBox({MenuLayout::DOCK_X.back(), MenuLayout::DOCK_Y, 0}, MenuLayout::ICON_SIZE,
                                           MenuLayout::ICON_SIZE)},
      {"harbour, left of the boxes", "menu_background", {0, 0, static_cast<float>(WIDTH), static_cast<float>(HEIGHT)},
       0.0f, 0.06f, 0.55f, 0.65f},
  };
  for (const Piece& piece : pieces) ExpectPiece(piece);
}

// A fresh install's first menu opens on the slides: the first step's picture, its text box slid in.
TEST_F(DesktopSmoke, AFreshInstallsMenuOpensOnTheFirstSlide) {
  ASSERT_NO_FATAL_FAILURE(Play({"--scene", "Menu"}, MENU_FRAMES));
  const auto onBoard = [](engine::Vector3 offset) {
    return engine::Vector3{MenuLayout::SCREEN_CENTRE.x + offset.x, MenuLayout::SCREEN_CENTRE.y + offset.y, 0};
  };
  const std::vector<Piece> pieces = {
      {"first step", "slides_step1",
       CanvasBox(onBoard(MenuTutorial::ART), MenuTutorial::ART_WIDTH, MenuTutorial::ART_HEIGHT)},
      {"its text box, left of the text", "slides_text_box",
       CanvasBox(onBoard(MenuTutorial::TEXT_BOX), MenuTutorial::TEXT_BOX_WIDTH, MenuTutorial::TEXT_BOX_HEIGHT), 0.03f,
       0.06f, 0.2f, 0.8f},
  };
  for (const Piece& piece : pieces) ExpectPiece(piece);
}

// A data folder that cannot keep anything: the game says so on screen, still draws, and a --frames run
// ends non-zero.
TEST_F(DesktopSmoke, AnUnusableDataFolderIsSaidOnScreenAndFailsTheRun) {
#ifdef BRINEWICK_DESKTOP_GAME
  const fs::path file = folder.Path() / "not-a-folder";
  ASSERT_TRUE(engine::FileIo::Write(file, "a file where the data folder should be"));
  const fs::path shot = folder.Path() / "shot.png";
  const auto run = testsupport::Subprocess::Run(
      {"env", "ASAN_OPTIONS=detect_leaks=0", "xvfb-run", "-a", "-s", "-screen 0 720x1280x24", BRINEWICK_DESKTOP_GAME,
       "--data-dir", file.string(), "--scene", "Menu", "--screen", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
       "--frames", "30", "--screenshot", shot.string()});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("progress will not be kept"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_FALSE(fs::is_directory(file));
#endif
}

}  // namespace

TEST_F(DesktopSmoke, AMatchIsHeardThroughTheSoundDevice) {
  ASSERT_NO_FATAL_FAILURE(Play({"--scene", "Game", "--level", "1"}, MATCH_FRAMES));
  ASSERT_TRUE(OnPath("sox")) << "sox is missing (Debian sox; scripts/install-deps.sh installs it)";
  ASSERT_TRUE(fs::exists(Sound())) << "the game opened no sound device";
  // The device's format: 16-bit signed mono samples at 44.1 kHz.
  const auto stat = testsupport::Subprocess::Run(
      {"sox", "-t", "raw", "-r", "44100", "-e", "signed-integer", "-b", "16", "-c", "1", Sound().string(), "-n", "stat"});
  ASSERT_EQ(stat.exitCode, 0) << stat.err;
  // sox writes its statistics as "Name:   value" lines on stderr.
  const auto value = [&stat](const std::string& name) {
    const std::size_t at = stat.err.find(name + ":");
    return at == std::string::npos ? -1.0 : std::atof(stat.err.c_str() + at + name.size() + 1);
  };
  EXPECT_GT(value("Length (seconds)"), 0.5);
  // The clock's ticks and the shark over the silence of a match without music.
  EXPECT_GT(value("Maximum amplitude"), 0.05) << stat.err;
  EXPECT_GT(value("RMS     amplitude"), 0.002) << stat.err;
}
