/*
 * Runs Settings on a file in a scratch folder and checks both what it answers from memory and what
 * it leaves on disk. Many tests change a setting, then load the file with a second Settings or
 * decode it with SettingsCodec, so a value that stayed in memory cannot pass. Damaged files are a
 * table of bytes and the settings still readable in them: loading must leave the file as it is,
 * and the next change must keep the old content under a .corrupt name before it writes. Errors are
 * looked up in the shared Log, which SetUp clears so that counts start at zero.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <ostream>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

using testsupport::LogSearch;
using testsupport::ScratchFolder;
using namespace std::string_literals;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }

  // What a fresh load of the file finds, or none when it does not decode whole.
  std::optional<SettingsCodec::Values> OnDisk() const {
    // Both an unreadable and a damaged file give nullopt, which differs from an empty Values. A
    // test comparing with Values{} therefore also proves that the file exists and decodes.
    std::optional<std::string> bytes = FileIo::Read(file);
    if (!bytes) return std::nullopt;
    // Decoding can yield some values along with an error. Those are dropped here, because this
    // helper accepts whole files and nothing less.
    SettingsCodec::Decoded decoded = SettingsCodec::Decode(*bytes);
    if (!decoded.error.empty()) return std::nullopt;
    return decoded.values;
  }

  std::filesystem::path Aside(const std::string& suffix = ".corrupt") const {
    // operator+= appends to the file name and gives settings.json.corrupt, whereas
    // replace_extension would lose the .json part.
    std::filesystem::path aside = file;
    aside += suffix;
    return aside;
  }

  // Declared before file, whose initializer calls scratch.Path().
  ScratchFolder scratch;
  std::filesystem::path file = scratch.Path() / "settings.json";
};

TEST_F(SettingsTest, MissingKeysReadAsDefaultsAndReadingWritesNothing) {
  Settings settings(file);

  EXPECT_EQ(settings.GetInt("volume"), 0);
  EXPECT_EQ(settings.GetString("name"), "");
  EXPECT_FALSE(settings.HasKey("volume"));
  // No entry at all: neither constructing Settings nor reading a missing key creates the file.
  EXPECT_TRUE(scratch.Entries().empty());
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(SettingsTest, AKeyHoldingTheOtherTypeReadsAsTheDefault) {
  Settings settings(file);
  settings.SetInt("count", 7);
  settings.SetString("title", "seven");

  // There is no conversion between types: the stored 7 reads as the default text, not as "7",
  // though HasKey still finds it.
  EXPECT_EQ(settings.GetString("count"), "");
  EXPECT_EQ(settings.GetInt("title"), 0);
  EXPECT_TRUE(settings.HasKey("count"));
  EXPECT_TRUE(settings.HasKey("title"));

  // A key holds one value whatever its type, so writing a text replaces the integer instead of
  // standing beside it.
  settings.SetString("count", "now a text");
  Settings reloaded(file);
  EXPECT_EQ(reloaded.GetInt("count"), 0);
  EXPECT_EQ(reloaded.GetString("count"), "now a text");
}

TEST_F(SettingsTest, IntegersSurviveARestartAcrossTheirWholeRange) {
  const std::int32_t values[] = {0, 1, -1, std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min()};
  {
    Settings settings(file);
    // The value is part of the key, as in "n-1", so each number has an entry of its own and a lost
    // or clipped one shows up.
    for (std::int32_t value : values) settings.SetInt("n" + std::to_string(value), value);
  }
  Settings reloaded(file);
  for (std::int32_t value : values) EXPECT_EQ(reloaded.GetInt("n" + std::to_string(value)), value);
}

struct TextCase {
  const char* name;
  std::string text;
};

// GoogleTest finds this by argument-dependent lookup, so a failure prints the case name instead of
// raw control or UTF-8 bytes.
void PrintTo(const TextCase& value, std::ostream* out) { *out << value.name; }

class SettingsTextTest : public SettingsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(SettingsTextTest, TextsAndKeysSurviveARestartExactly) {
  const std::string& text = GetParam().text;
  {
    Settings settings(file);
    // The text serves as key and as value, since both have to be escaped in the file and read back
    // unchanged.
    settings.SetString(text, text);
    settings.SetString("value", text);
    settings.SetInt("key " + text, 42);
  }
  Settings reloaded(file);
  EXPECT_EQ(reloaded.GetString(text), text);
  EXPECT_EQ(reloaded.GetString("value"), text);
  EXPECT_EQ(reloaded.GetInt("key " + text), 42);
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

// The s suffix on the Controls text builds a std::string with its full length; as a plain literal
// it would end at the embedded NUL and lose "end". Names are plain letters because GoogleTest
// accepts no spaces or punctuation in them.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsTextTest,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"Quotes", "say \"hi\" and 'bye'"},
                      TextCase{"Backslashes", "C:\\path\\to\\ and \\u0041 literally"},
                      TextCase{"Newlines", "one\ntwo\r\nthree\n"}, TextCase{"Controls", "tab\t\x01\x1f\0end"s},
                      TextCase{"Accents", "caf\xc3\xa9 na\xc3\xafve"}, TextCase{"Cjk", "\xe6\xb5\xb7\xe8\xbe\xb9"},
                      TextCase{"Emoji", "\xf0\x9f\x90\x9f fish"}, TextCase{"JsonLooking", "{\"a\": [1, 2]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, DeletionsSurviveARestart) {
  {
    Settings settings(file);
    settings.SetInt("keep", 1);
    settings.SetInt("drop", 2);
    settings.DeleteKey("drop");
  }
  {
    Settings settings(file);
    EXPECT_FALSE(settings.HasKey("drop"));
    EXPECT_EQ(settings.GetInt("keep"), 1);
    settings.DeleteAll();
  }
  Settings reloaded(file);
  EXPECT_FALSE(reloaded.HasKey("keep"));
  // Compares with an empty Values and not with nullopt: after DeleteAll the file has to be there
  // and decode to nothing.
  EXPECT_EQ(OnDisk(), SettingsCodec::Values{});
}

TEST_F(SettingsTest, EveryChangeLeavesACompleteFileMatchingMemory) {
  Settings settings(file);
  SettingsCodec::Values expected;
  // Runs while settings is still alive, so a change has to reach the disk within the call and
  // cannot wait for the destructor. Requiring settings.json as the sole entry also rules out a
  // leftover temporary file or a .corrupt copy.
  auto check = [&](const char* step) {
    EXPECT_EQ(OnDisk(), expected) << "after " << step;
    EXPECT_EQ(scratch.Entries(), std::vector<std::string>{"settings.json"}) << "after " << step;
  };

  settings.SetInt("a", 1);
  expected["a"] = 1;
  check("SetInt a");
  settings.SetString("b", "text");
  expected["b"] = std::string("text");
  check("SetString b");
  settings.SetInt("a", -9);
  expected["a"] = -9;
  check("SetInt a again");
  // Turns "a" from integer to text. This object wrote the integer itself, and check finds no
  // .corrupt copy, unlike the case where a file arrives with the other type.
  settings.SetString("a", "now text");
  expected["a"] = std::string("now text");
  check("SetString a");
  settings.DeleteKey("b");
  expected.erase("b");
  check("DeleteKey b");
  // Deleting an absent key must neither fail nor disturb the file.
  settings.DeleteKey("never there");
  check("DeleteKey of a missing key");
  settings.DeleteAll();
  expected.clear();
  check("DeleteAll");
}

TEST_F(SettingsTest, AHandWrittenFileIsRead) {
  ASSERT_TRUE(FileIo::Write(file, "{ \"volume\" : 7 ,\n \"name\":\"Ann\", \"top\": 2147483647, \"bottom\": -2147483648 }\n"));

  Settings settings(file);

  EXPECT_EQ(settings.GetInt("volume"), 7);
  EXPECT_EQ(settings.GetString("name"), "Ann");
  EXPECT_EQ(settings.GetInt("top"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(settings.GetInt("bottom"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(SettingsTest, AFileStartingWithAByteOrderMarkIsReadWhole) {
  // The first three bytes are the UTF-8 byte order mark. It has to be skipped without counting as
  // damage, or the change below would leave a .corrupt copy.
  const std::string bytes = "\xEF\xBB\xBF{\"victoryNum\": 7, \"Language\": \"Italian\"}\n";
  ASSERT_TRUE(FileIo::Write(file, bytes));
  {
    Settings settings(file);
    EXPECT_EQ(settings.GetInt("victoryNum"), 7);
    EXPECT_EQ(settings.GetString("Language"), "Italian");
    settings.SetInt("victoryNum", 8);
  }
  EXPECT_EQ(OnDisk(), (SettingsCodec::Values{{"victoryNum", 8}, {"Language", "Italian"}}));
  EXPECT_FALSE(std::filesystem::exists(Aside()));  // nothing in it was lost
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(SettingsTest, AKeyFoundAsTheOtherTypeIsLoggedAndItsFileKeptAsideWhenTheKeyIsNextWritten) {
  const std::string bytes = "{\"victoryNum\": \"7\", \"pirateSaved\": 3}";
  ASSERT_TRUE(FileIo::Write(file, bytes));
  Settings settings(file);
  EXPECT_EQ(settings.GetInt("victoryNum"), 0);
  // The mismatch is reported when the key is read as the wrong type, and the stored text remains
  // until something writes the key.
  EXPECT_TRUE(LogSearch::ErrorContaining("\"victoryNum\" holds a text, not an integer"));

  settings.SetInt("pirateSaved", 4);  // a key of its own type: nothing to keep
  EXPECT_FALSE(std::filesystem::exists(Aside()));
  // This write would lose the text "7", so the file is kept aside first.
  settings.SetInt("victoryNum", 1);
  EXPECT_TRUE(LogSearch::ErrorContaining("\"victoryNum\" held a text and now holds an integer"));
  // The copy is the file as it stood just before the type changed, not the bytes first written:
  // pirateSaved is already 4, where the original had 3.
  EXPECT_EQ(FileIo::Read(Aside()), "{\n  \"pirateSaved\": 4,\n  \"victoryNum\": \"7\"\n}\n");
  EXPECT_EQ(OnDisk(), (SettingsCodec::Values{{"victoryNum", 1}, {"pirateSaved", 4}}));
  // The key is an integer by now, so this is an ordinary change that loses nothing and makes no
  // second copy.
  settings.SetInt("victoryNum", 2);  // kept once
  EXPECT_FALSE(std::filesystem::exists(Aside(".corrupt.1")));
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  SettingsCodec::Values kept;  // every setting that can still be read
};

void PrintTo(const DamagedCase& value, std::ostream* out) { *out << value.name; }

class SettingsDamagedTest : public SettingsTest, public ::testing::WithParamInterface<DamagedCase> {
 protected:
  void SetUp() override {
    // The base SetUp comes first to clear the log. The damaged bytes must be in place before a
    // test body constructs its Settings, which reads them.
    SettingsTest::SetUp();
    ASSERT_TRUE(FileIo::Write(file, GetParam().bytes));
  }

  void ExpectLoggedAsDamaged() const {
    EXPECT_TRUE(LogSearch::ErrorContaining("settings: " + file.string() + " is damaged"));
  }
};

TEST_P(SettingsDamagedTest, IsLoggedAndKeepsEveryReadableSetting) {
  Settings settings(file);

  ExpectLoggedAsDamaged();
  // Walks all keys that kept values use, not just those of this case, so that wrongly recovered
  // settings fail too. In NestedObject, "level" sits inside the value of "volume" and must not
  // surface as a setting.
  for (const char* key : {"volume", "Language", "name", "level"}) {
    const auto kept = GetParam().kept.find(key);
    EXPECT_EQ(settings.HasKey(key), kept != GetParam().kept.end()) << key;
    if (kept == GetParam().kept.end()) continue;
    if (const auto* number = std::get_if<std::int32_t>(&kept->second)) {
      EXPECT_EQ(settings.GetInt(key), *number) << key;
    } else {
      EXPECT_EQ(settings.GetString(key), std::get<std::string>(kept->second)) << key;
    }
  }
  EXPECT_EQ(FileIo::Read(file), GetParam().bytes);  // reading writes nothing
}

TEST_P(SettingsDamagedTest, TheNextChangeKeepsItAsideAndWritesWhatWasRead) {
  {
    // The scope ends this object before the file is inspected and loaded again.
    Settings settings(file);
    settings.SetInt("fresh", 5);
  }
  SettingsCodec::Values expected = GetParam().kept;
  // No case contains "fresh", so this adds one entry to the recovered ones.
  expected.insert_or_assign("fresh", 5);
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_EQ(FileIo::Read(Aside()), GetParam().bytes);
  // Drops the damage report of the first load; the reload must find a whole file and log nothing.
  Log::Clear();
  Settings reloaded(file);
  EXPECT_EQ(reloaded.GetInt("fresh"), 5);
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_P(SettingsDamagedTest, DeleteAllRewritesItAsEmpty) {
  // Some cases recover nothing, so memory is already empty here. DeleteAll still has to replace
  // the damaged file, not return early for want of keys.
  Settings(file).DeleteAll();

  EXPECT_EQ(OnDisk(), SettingsCodec::Values{});
  EXPECT_EQ(FileIo::Read(Aside()), GetParam().bytes);
}

const SettingsCodec::Values VOLUME_3 = {{"volume", 3}};

// Two kinds of damage differ in what survives. A well-formed value that is no int32 or text is
// skipped and later keys are still read: Fraction drops 1.5 but keeps "Language". Broken syntax or
// text ends the reading, so LoneSurrogate keeps "volume" and loses the "level" after it. Numbers
// must be plain integers: 3e0 is refused, and 2147483648 is one above the int32 maximum.
// DeepNesting opens 200000 arrays, enough to exhaust the stack of a parser that recurses without a
// limit.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDamagedTest,
    ::testing::Values(
        DamagedCase{"EmptyFile", "", {}}, DamagedCase{"OnlySpaces", " \n\t ", {}},
        DamagedCase{"BadJson", "{\"volume\": 3,,}", VOLUME_3},
        DamagedCase{"Truncated", "{\n  \"volume\": 3,\n  \"name\": \"An", VOLUME_3},
        DamagedCase{"TruncatedAfterAValue", "{\"volume\": 3", VOLUME_3},
        DamagedCase{"BinaryJunk", "\x00\xff\xfe\x7f{\x80\"volume\x01"s, {}},
        DamagedCase{"TopLevelArray", "[{\"volume\": 3}]", {}}, DamagedCase{"TopLevelText", "\"volume\"", {}},
        DamagedCase{"TopLevelNumber", "3", {}},
        DamagedCase{"NestedObject", "{\"volume\": {\"level\": 3}, \"Language\": \"it\"}", {{"Language", "it"}}},
        DamagedCase{"ArrayValue", "{\"volume\": 3, \"list\": [3, {\"name\": 1}], \"level\": 2}",
                    {{"volume", 3}, {"level", 2}}},
        DamagedCase{"Fraction", "{\"volume\": 3, \"speed\": 1.5, \"Language\": \"it\"}",
                    {{"volume", 3}, {"Language", "it"}}},
        DamagedCase{"Exponent", "{\"volume\": 3e0}", {}},
        DamagedCase{"Boolean", "{\"volume\": 3, \"muted\": true}", VOLUME_3},
        DamagedCase{"Null", "{\"volume\": 3, \"name\": null}", VOLUME_3},
        DamagedCase{"AboveInt32", "{\"volume\": 2147483648, \"level\": 1}", {{"level", 1}}},
        DamagedCase{"BelowInt32", "{\"volume\": -2147483649}", {}},
        DamagedCase{"HugeNumber", "{\"volume\": 99999999999999999999999}", {}},
        DamagedCase{"InvalidUtf8", "{\"volume\": 3, \"name\": \"\xc3\x28\"}", VOLUME_3},
        DamagedCase{"LoneSurrogate", "{\"volume\": 3, \"name\": \"\\udff4\", \"level\": 1}", VOLUME_3},
        DamagedCase{"TrailingBytes", "{\"volume\": 3} x", VOLUME_3},
        DamagedCase{"TwoObjects", "{\"volume\": 3}{}", VOLUME_3},
        DamagedCase{"NulAfterTheObject", "{\"volume\": 3}\0{"s, VOLUME_3},
        DamagedCase{"DeepNesting", "{\"volume\": " + std::string(200000, '['), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
  const std::string damaged = "{\"volume\": 3, \"speed\": 0.5}";
  ASSERT_TRUE(FileIo::Write(file, damaged));
  // The directory is given a child because std::filesystem::remove deletes an empty directory but
  // fails on a filled one.
  std::filesystem::create_directories(Aside(".corrupt.2") / "in-the-way");  // the oldest copy cannot be dropped
  Settings settings(file);

  settings.SetInt("volume", 4);
  EXPECT_TRUE(LogSearch::ErrorContaining("could not be kept aside"));
  // With no copy made, the damaged file stays byte for byte as it was and the new value lives in
  // memory alone.
  EXPECT_EQ(FileIo::Read(file), damaged);
  EXPECT_EQ(settings.GetInt("volume"), 4);

  // Clears the obstacle, so the next change can make the copy and then write.
  std::filesystem::remove_all(Aside(".corrupt.2"));
  settings.SetInt("level", 1);
  EXPECT_EQ(FileIo::Read(Aside()), damaged);
  // "volume" is 4 although its own write was refused: a later change writes the whole of memory,
  // not just the key that changed.
  EXPECT_EQ(OnDisk(), (SettingsCodec::Values{{"level", 1}, {"volume", 4}}));
}

TEST_F(SettingsTest, AFileLargerThanSettingsCanBeIsRefusedUnreadAndKeptAside) {
  {
    // The inner scope closes the stream, so the text is flushed before the file is resized.
    std::ofstream grown(file);
    grown << "{\"volume\": 3}";
  }
  std::filesystem::resize_file(file, std::uintmax_t{2} << 30);  // sparse: 2 GiB that take no disk
  Settings settings(file);
  EXPECT_TRUE(LogSearch::ErrorContaining("too large"));
  // The file begins with a valid "volume", so its absence shows that nothing was taken from the
  // start of an oversized file.
  EXPECT_FALSE(settings.HasKey("volume"));
  settings.SetInt("level", 1);
  EXPECT_EQ(std::filesystem::file_size(Aside()), std::uintmax_t{2} << 30);
  EXPECT_EQ(OnDisk(), (SettingsCodec::Values{{"level", 1}}));
}

TEST_F(SettingsTest, UnreadableFileIsLoggedAndFailedWritesKeepTheValueInMemory) {
  // A directory with a child stands where the file should be, so it can be neither read as a file
  // nor replaced by one.
  std::filesystem::create_directories(file / "in-the-way");

  Settings settings(file);
  EXPECT_TRUE(LogSearch::ErrorContaining("settings: could not read " + file.string()));
  EXPECT_FALSE(settings.HasKey("volume"));

  // The load error also names the path; without this the search below would match it and not the
  // failed write.
  Log::Clear();
  settings.SetInt("volume", 4);
  EXPECT_TRUE(LogSearch::ErrorContaining(file.string()));
  EXPECT_EQ(settings.GetInt("volume"), 4);
  EXPECT_TRUE(std::filesystem::is_directory(file / "in-the-way"));
}

TEST_F(SettingsTest, AFailedWriteIsRetriedByTheNextChangeEvenWithTheSameValue) {
  std::filesystem::path folder = scratch.Path() / "data";
  std::filesystem::create_directory(folder);
  // Repoints the fixture's file so that OnDisk looks in the subfolder.
  file = folder / "settings.json";
  Settings settings(file);
  // Removed after construction, so the load is undisturbed and the first write has no folder to go
  // to.
  std::filesystem::remove(folder);

  settings.SetInt("volume", 4);
  EXPECT_TRUE(LogSearch::ErrorContaining(file.string()));

  std::filesystem::create_directory(folder);
  // Memory already holds 4, so skipping unchanged values would leave no file. The failed write has
  // to be remembered and tried again.
  settings.SetInt("volume", 4);
  EXPECT_EQ(OnDisk(), (SettingsCodec::Values{{"volume", 4}}));
}

TEST_F(SettingsTest, InvalidUtf8IsRefusedAndNotStored) {
  Settings settings(file);

  // Three ways to break UTF-8: 0xFF never occurs in it, C0 AF is an overlong form of "/", and ED
  // A0 80 encodes the surrogate U+D800. The first is in a value, the others in keys.
  settings.SetString("name", "bad \xff byte");
  settings.SetString("overlong \xc0\xaf", "fine");
  settings.SetInt("surrogate \xed\xa0\x80", 1);

  EXPECT_FALSE(settings.HasKey("name"));
  EXPECT_FALSE(settings.HasKey("overlong \xc0\xaf"));
  EXPECT_FALSE(settings.HasKey("surrogate \xed\xa0\x80"));
  // One error for each refused call; asking HasKey for a malformed key adds none.
  EXPECT_EQ(LogSearch::ErrorCount(), 3u);
  EXPECT_TRUE(scratch.Entries().empty());
}

TEST_F(SettingsTest, LivesInThePersistentDataFolder) {
  AppFolders folders = AppFolders::UnderRoot(scratch.Path());
  {
    Settings settings(folders);
    EXPECT_EQ(settings.File(), scratch.Path() / "data" / Settings::FILE_NAME);
    settings.SetString("name", "Ann");
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(scratch.Path() / "data" / Settings::FILE_NAME));
  EXPECT_EQ(Settings(folders).GetString("name"), "Ann");
}

}  // namespace
}  // namespace engine
