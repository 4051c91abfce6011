// The game's own atlas on a recording sink through a level-1 match that an idle player loses: what the
// match holds on the GPU at the most, and that only the level's own backgrounds are sent.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "support/MatchBoot.h"
#include "support/RecordingSink.h"

namespace {

constexpr std::size_t BUDGET = std::size_t{24} << 20;  // bytes of texture memory for a match scene

TEST(MatchTextures, ALostLevelOneMatchStaysWithinItsTextureBudget) {
  engine::Log::SetEcho(false);
  testsupport::MatchBoot boot;
  testsupport::RecordingSink sink;
  engine::Renderer renderer(sink, BRINEWICK_ATLAS_DIR, BRINEWICK_FONT_FILE);
  renderer.Install(boot.runtime);
  boot.LoadMatch(1, false);

  std::size_t sent = 0;  // the most textures held at once
  bool lost = false;
  for (int frame = 0; frame < 30 * 180 && !lost; ++frame) {
    boot.runtime.Step(1.0f / 30);
    lost = boot.Hud().gameoverPanel->ActiveInTree();
    sent = std::max(sent, sink.textures.size());
  }
  ASSERT_TRUE(lost) << "an idle player loses level 1 within three minutes";
  boot.runtime.StepSeconds(1, 1.0f / 30);
  EXPECT_LE(renderer.PeakTextureBytes(), BUDGET) << renderer.PeakTextureBytes() / double(1 << 20) << " MiB";
  // Sent over the match: the page, the level's two backgrounds, the control panel, the level banner, the
  // revive offer and the game-over panel; never another level's backgrounds, and the colour background
  // and the banner are given back before the panels come, so no more than five are held at once.
  EXPECT_EQ(sink.created, 7);
  EXPECT_LE(sent, 5u);
}

}  // namespace
