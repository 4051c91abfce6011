// The game. Until the window and the match scenes exist it runs the game's runtime without a window:
// it signs in to the local game services, loads the player's progress and statistics, and prints them.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/native/CurlHttpClient.h"
#include "platform/loop/Runtime.h"
#include "platform/sdk/JsonLinesAnalytics.h"
#include "platform/sdk/LocalAdvertising.h"
#include "platform/sdk/LocalGameServices.h"
#include "progress/GameManager.h"
#include "progress/Stats.h"
#include "scenes/RunObjects.h"
#include "services/MyGameServices.h"

namespace {

struct Arguments {
  std::optional<std::filesystem::path> dataDir;
  std::uint64_t seed = 1;
  std::optional<int> level;
};

[[noreturn]] void Usage(const char* problem) {
  std::fprintf(stderr, "brinewick: %s\nusage: brinewick [--data-dir DIR] [--seed N] [--level N]\n", problem);
  std::exit(1);
}

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) Usage("every option takes a value");
    const char* value = argv[++i];
    try {
      if (flag == "--data-dir") {
        arguments.dataDir = value;
      } else if (flag == "--seed") {
        arguments.seed = std::stoull(value);
      } else if (flag == "--level") {
        arguments.level = std::stoi(value);
      } else {
        Usage("unknown option");
      }
    } catch (const std::exception&) {
      Usage("not a number");
    }
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brinewick;
  const Arguments arguments = Parse(argc, argv);
  engine::RuntimeSetup setup{.folders = engine::AppFolders::ForDesktop(arguments.dataDir), .seed = arguments.seed};
  setup.http = std::make_unique<engine::CurlHttpClient>();
  setup.gameServices = std::make_unique<engine::LocalGameServices>(setup.folders.Data() / "cloud");
  setup.advertising = std::make_unique<engine::LocalAdvertising>();
  setup.analytics =
      std::make_unique<engine::JsonLinesAnalytics>(setup.folders.Data() / engine::JsonLinesAnalytics::FILE_NAME);
  engine::Runtime runtime(std::move(setup));
  static_cast<engine::LocalAdvertising&>(runtime.GetAdvertising()).Attach(runtime);
  runtime.RegisterScene("Boot", RunObjects::Build);
  runtime.LoadScene("Boot");
  // Half a second of frames: sign-in and a cloud copy, if one is due, arrive within it.
  for (int frame = 0; frame < 30; ++frame) runtime.Step(1.0f / 60);

  GameManager& store = *GameManager::instance;
  if (arguments.level) store.actualLevel = *arguments.level;
  const Stats& stats = *Stats::instance;
  std::printf("Brinewick — the window and the match come with the next builds; this is the game's runtime.\n");
  std::printf("data folder:     %s\n", runtime.Folders().Data().c_str());
  std::printf("signed in:       %s\n", MyGameServices::instance->isSigned ? "yes" : "no");
  std::printf("coins:           %d\n", store.actualMoney);
  std::printf("next level:      %d\n", store.actualLevel);
  for (const Level& level : store.levels) {
    std::printf("level %2d:        %s%s, %d pirates at %d coins, a tick every %.2f s\n", level.num,
                level.isUnlocked ? "unlocked" : "locked", level.isCompleted ? ", completed" : "", level.pirateTarget,
                level.valueForPirate, static_cast<double>(level.clockSpeed));
  }
  std::printf("mystery:         %s\n", store.mysteryLevel.isUnlocked ? "unlocked" : "locked");
  for (const Perk& perk : store.listaPowerups) {
    std::printf("perk %-10s  level %d of %d, next upgrade %d coins\n", perk.name.value_or("?").c_str(), perk.actualLevel,
                perk.maxLevel, perk.actualPrice);
  }
  std::printf("pirates saved:   %d, lost: %d; matches %d, won %d, lost %d; mystery record %d\n", stats.pirateSaved,
              stats.pirateDead, stats.matchPlayed, stats.victoryNum, stats.gameoverNum, stats.mysteryRecord);
  runtime.NotifyApplicationQuitting();
  return 0;
}
