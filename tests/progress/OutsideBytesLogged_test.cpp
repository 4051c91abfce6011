// Names read from the player's files and the environment reach the log escaped: a terminal showing the log is never sent an
// escape sequence, a reordering character or a byte that is not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "menu/ServerTimeEndpoint.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "platform/files/FileIo.h"
#include "support/LogSearch.h"
#include "support/ProgressBoot.h"
#include "support/ScratchFolder.h"

using namespace brinewick;
using testsupport::LogSearch;
using namespace std::string_literals;

namespace {

struct OutsideName {
  const char* what;
  std::string raw;      // the name as the file holds it: as long as "GameData", to stand in for it in a save
  std::string escaped;  // as the log shows it
};

void PrintTo(const OutsideName& value, std::ostream* out) { *out << value.what; }

const OutsideName NAMES[] = {
    {"Escape", "Gam\x1b[2Ja", "Gam\\u{1b}[2Ja"},
    {"NotUtf8", "Gam\xff" "Data", "Gam\\xffData"},
    {"RightToLeftOverride", "Ga\xe2\x80\xae" "mEG", "Ga\\u{202e}mEG"},
};

class OutsideBytesLogged : public ::testing::TestWithParam<OutsideName> {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  // No error line holds the raw name.
  static bool RawLogged(const std::string& raw) { return LogSearch::ErrorContaining(raw); }

  testsupport::ScratchFolder scratch;
};

}  // namespace

// A setting of a kind the game does not keep is named in the "damaged" line.
TEST_P(OutsideBytesLogged, ASettingsKeyIsLoggedEscaped) {
  const std::filesystem::path file = scratch.Path() / "settings.json";
  // JSON has no escape for a byte that is not UTF-8: the key is written as it comes, other keys \u-escaped.
  std::string key;
  for (const char c : GetParam().raw) {
    key += c == '\x1b' ? "\\u001b"s : std::string(1, c);
  }
  ASSERT_TRUE(engine::FileIo::Write(file, "{\"level\": 2, \"" + key + "\": 1.5}"));
  engine::Settings settings(file);
  EXPECT_EQ(settings.GetInt("level"), 2);
  // A key that is not UTF-8 makes the file invalid JSON, found before the key is named.
  const bool utf8 = GetParam().raw.find('\xff') == std::string::npos;
  EXPECT_TRUE(LogSearch::ErrorContaining(utf8 ? "setting \"" + GetParam().escaped + "\" holds a fractional number"
                                              : "is damaged (invalid JSON: "));
  EXPECT_FALSE(RawLogged(GetParam().raw));
}

// A cloud copy whose top record is a class of another name is named in the line that says it cannot be
// loaded.
TEST_P(OutsideBytesLogged, ASavesClassNameIsLoggedEscaped) {
  std::string bytes = testsupport::ProgressBoot::Encode(GameData{});
  const std::string name = "GameData";
  const std::size_t at = bytes.find(name);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(GetParam().raw.size(), name.size());  // the record's length prefix still holds
  bytes.replace(at, name.size(), GetParam().raw);
  {
    testsupport::ProgressBoot earlier(scratch.Path());
    earlier.Start();
    earlier.runtime.LocalServices().SaveGame("Test", bytes, {}, [](const engine::ServiceResult&) {});
    earlier.Frames(2);
  }
  engine::Log::Clear();
  testsupport::ProgressBoot boot(scratch.Path());
  boot.Start(5);
  EXPECT_TRUE(LogSearch::ErrorContaining("Cloud save couldn't be loaded: invalid type: the payload holds a " +
                                         GetParam().escaped));
  EXPECT_FALSE(RawLogged(GetParam().raw));
}

// A server time host from the environment or the configuration that is refused is named in the refusal.
TEST_P(OutsideBytesLogged, ARefusedServerTimeHostIsLoggedEscaped) {
  EXPECT_EQ(ServerTimeEndpoint::Url("https://" + GetParam().raw), std::nullopt);
  EXPECT_TRUE(LogSearch::ErrorContaining("server time host \"https://" + GetParam().escaped + "\" refused"));
  EXPECT_FALSE(RawLogged(GetParam().raw));
}

INSTANTIATE_TEST_SUITE_P(Names, OutsideBytesLogged, ::testing::ValuesIn(NAMES),
                         [](const auto& info) { return std::string(info.param.what); });
