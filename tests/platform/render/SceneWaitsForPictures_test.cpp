// A match whose background has not arrived yet (its file still on its way, as on a slow network) does not
// start: nothing of it is drawn, no game time passes, no pirate falls and no tap counts until the pictures
// of its first frame are there; then it plays as it would have. Where every picture is there when drawn, no frame ever waits.

#include <gtest/gtest.h>

#include <string>

#include "platform/files/LazyFiles.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "support/MatchBoot.h"
#include "support/RecordingSink.h"

namespace {

// The packaged files, with those whose names hold `held` kept back until they are let through.
class HeldFiles : public engine::LazyFiles {
 public:
  explicit HeldFiles(std::string held) : held_(std::move(held)) {}

  bool Ready(const std::filesystem::path& path) override {
    const bool held = path.filename().string().find(held_) != std::string::npos;
    if (held) ++askedForHeld;
    return released || !held;
  }

  bool released = false;
  int askedForHeld = 0;

 private:
  std::string held_;
};

bool GridEmpty(const testsupport::MatchBoot& boot) {
  for (const std::string& row : boot.Cells()) {
    if (row.find_first_not_of('.') != std::string::npos) return false;
  }
  return true;
}

class SceneWaitsForPictures : public ::testing::Test {
 protected:
  SceneWaitsForPictures() { engine::Log::SetEcho(false); }

  testsupport::MatchBoot boot;
  testsupport::RecordingSink sink;
};

TEST_F(SceneWaitsForPictures, AMatchStartsOnlyOnceItsBackgroundHasArrived) {
  HeldFiles files("background_sepia");
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE, {}, &files);
  renderer.Install(boot.runtime);
  boot.LoadMatch(1, false);  // its first frame
  const int boatsAt = boot.Boats().GetPlayerPos();
  int waited = 0;
  std::size_t drawn = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    if (frame == 200) boot.runtime.GetInput().QueueTap(900, 100);  // the right half: the boats would move
    boot.runtime.Step(1.0f / 60);
    waited += boot.runtime.SceneWaiting() ? 1 : 0;
    drawn += sink.draws.size();
  }
  EXPECT_EQ(waited, 5 * 60);
  EXPECT_EQ(drawn, 0u) << "the waiting match was drawn without its background";
  EXPECT_GT(files.askedForHeld, 5 * 60) << "the background is asked for every frame the match waits";
  EXPECT_EQ(boot.SinceLoad(), 0.0) << "no game time passed";
  EXPECT_TRUE(GridEmpty(boot)) << "pirates fell over a missing background";
  EXPECT_EQ(boot.Boats().GetPlayerPos(), boatsAt) << "a tap on the waiting screen counted";

  files.released = true;
  boot.runtime.Step(1.0f / 60);
  EXPECT_FALSE(boot.runtime.SceneWaiting());
  EXPECT_FALSE(sink.draws.empty());
  EXPECT_FLOAT_EQ(static_cast<float>(boot.SinceLoad()), 1.0f / 60);
  boot.RunTo(8, 1.0f / 60);
  EXPECT_FALSE(GridEmpty(boot)) << "the match plays once its pictures are there";
}

TEST_F(SceneWaitsForPictures, NoFrameWaitsWhereEveryPictureIsThereWhenDrawn) {
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE);
  renderer.Install(boot.runtime);
  for (const int level : {1, 2}) {
    boot.LoadMatch(level, false);
    EXPECT_FALSE(boot.runtime.SceneWaiting());
    EXPECT_FLOAT_EQ(static_cast<float>(boot.SinceLoad()), 1.0f / 60) << "the first frame's time is played";
  }
  boot.runtime.LoadScene("Menu");
  boot.runtime.Step(1.0f / 60);
  EXPECT_FALSE(boot.runtime.SceneWaiting());
}

TEST_F(SceneWaitsForPictures, TheMenuWaitsForItsPage) {
  HeldFiles files("atlas_menu");
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE, {}, &files);
  renderer.Install(boot.runtime);
  boot.runtime.LoadScene("Menu");
  const double loadedAt = boot.runtime.Time().time;
  boot.runtime.StepSeconds(2, 1.0f / 60);
  EXPECT_TRUE(boot.runtime.SceneWaiting());
  EXPECT_EQ(boot.runtime.Time().time, loadedAt);
  files.released = true;
  boot.runtime.Step(1.0f / 60);
  EXPECT_FALSE(boot.runtime.SceneWaiting());
  EXPECT_GT(boot.runtime.Time().time, loadedAt);
}

}  // namespace
