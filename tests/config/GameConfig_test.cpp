/*
 * Checks that the shipped config parses to the expected wheel values, that damaged wheel entries
 * are refused, and that an environment variable can replace the hosts. The parsing tests use the
 * real asset, whole or with one piece of text swapped, so rewording or rebalancing it can fail
 * them. The host test loads a scratch copy three times and unsets the process-wide variable before
 * its assertions.
 */
#include "config/GameConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/files/FileIo.h"
#include "support/ScratchFolder.h"

using brinewick::GameConfig;

namespace {

const std::filesystem::path SHIPPED = std::filesystem::path(BRINEWICK_ASSET_DIR) / GameConfig::FILE_NAME;

std::string Shipped() { return *engine::FileIo::Read(SHIPPED); }

// The shipped file with one piece of text replaced.
std::string ShippedWith(const std::string& from, const std::string& to) {
  std::string text = Shipped();
  const std::size_t at = text.find(from);
  // A replacement that matched nothing would leave a valid config and hide the mistake. A
  // logic_error is not a runtime_error, so the refusal test cannot take it for a refused config.
  if (at == std::string::npos) throw std::logic_error("the shipped config has no " + from);
  return text.replace(at, from.size(), to);
}

}  // namespace

TEST(GameConfig, TheShippedFileHoldsTheWheelsWaitAndCoins) {
  const GameConfig config = GameConfig::Parse(Shipped());
  EXPECT_FLOAT_EQ(config.wheel.msToWait, 3 * 3600 * 1000);
  EXPECT_EQ(config.wheel.whiteValue, 300);
  EXPECT_EQ(config.wheel.blueValue, 750);
  EXPECT_EQ(config.wheel.greenValue, 1000);
  EXPECT_EQ(config.wheel.redValue, 1500);
  EXPECT_EQ(config.wheel.goldValue, 2500);
}

TEST(GameConfig, AMissingOrNegativeWheelValueIsRefused) {
  // One case each for a negative number, a value of the wrong type, and a section missing because
  // its key was renamed.
  const std::pair<const char*, const char*> broken[] = {
      {"\"msToWait\": 10800000", "\"msToWait\": -1"},
      {"\"goldValue\": 2500", "\"goldValue\": \"lots\""},
      {"\"fortuneWheel\"", "\"wheelOfOtherThings\""},
  };
  for (const auto& [from, to] : broken) {
    SCOPED_TRACE(to);
    EXPECT_THROW(GameConfig::Parse(ShippedWith(from, to)), std::runtime_error);
  }
}

TEST(GameConfig, TheServerVariableReplacesBothHostsWhenSet) {
  testsupport::ScratchFolder folder;
  const std::filesystem::path file = folder.Path() / GameConfig::FILE_NAME;
  std::filesystem::copy_file(SHIPPED, file);
  const GameConfig plain = GameConfig::Load(file);

  setenv(GameConfig::SERVER_OVERRIDE_VARIABLE, "http://127.0.0.1:8080", 1);
  const GameConfig local = GameConfig::Load(file);
  // Set but empty counts as not set, so this load must give the same hosts as the first.
  setenv(GameConfig::SERVER_OVERRIDE_VARIABLE, "", 1);
  const GameConfig empty = GameConfig::Load(file);
  unsetenv(GameConfig::SERVER_OVERRIDE_VARIABLE);

  EXPECT_EQ(local.serverTimeHost, "http://127.0.0.1:8080");
  EXPECT_EQ(local.languageHost, "http://127.0.0.1:8080");
  EXPECT_EQ(local.packageId, plain.packageId);
  EXPECT_EQ(empty.serverTimeHost, plain.serverTimeHost);
  EXPECT_EQ(empty.languageHost, plain.languageHost);
}
