// The files a frame replaces go to the background writer: the frame is told they were accepted, and
// pausing, quitting or ending the runtime waits for them to be on disk and reports what failed.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/backend/headless/HeadlessRuntime.h"
#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

class Saver : public Component {};

std::optional<std::string> OnDisk(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct DrainPoint {
  const char* name;
  std::function<void(std::unique_ptr<HeadlessRuntime>&)> reach;
};

void PrintTo(const DrainPoint& value, std::ostream* out) { *out << value.name; }

class FrameWrites : public ::testing::TestWithParam<DrainPoint> {
 protected:
  FrameWrites() {
    Log::SetEcho(false);
    Log::Clear();
  }
  testsupport::ScratchFolder scratch;
  std::unique_ptr<HeadlessRuntime> runtime =
      std::make_unique<HeadlessRuntime>(HeadlessRuntime::Options{.dataRoot = scratch.Path(), .online = false});
};

TEST_P(FrameWrites, AreAcceptedInTheFrameAndOnDiskWithTheirFailuresReportedAtTheDrain) {
  const std::filesystem::path big = scratch.Path() / "big";
  // A name the folder takes, but too long for its temporary's: only the writer finds out.
  const std::filesystem::path overlong = scratch.Path() / std::string(250, 'n');
  const std::string bytes(16 << 20, 's');  // long enough to write that the frame is over well before
  std::optional<bool> bigAccepted, overlongAccepted;
  runtime->CreateObject("saver").AddComponent<Saver>().After(0, [&] {
    bigAccepted = FileIo::Replace(big, bytes);
    overlongAccepted = FileIo::Replace(overlong, "bytes");
  });
  runtime->Step(1.0f / 60);
  EXPECT_EQ(bigAccepted, true);
  EXPECT_EQ(overlongAccepted, true);  // handed over: the writer finds out

  GetParam().reach(runtime);

  EXPECT_EQ(OnDisk(big), bytes);
  EXPECT_TRUE(testsupport::LogSearch::ErrorContaining("could not create a temporary file for " + overlong.string()));
  if (runtime) {
    ASSERT_TRUE(runtime->WriteFailure());
    EXPECT_NE(runtime->WriteFailure()->find(overlong.string()), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrainPoints, FrameWrites,
    ::testing::Values(DrainPoint{"Pause", [](auto& runtime) { runtime->NotifyApplicationPaused(true); }},
                      DrainPoint{"Quit", [](auto& runtime) { runtime->NotifyApplicationQuitting(); }},
                      DrainPoint{"End", [](auto& runtime) { runtime.reset(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
