// brinewick-save, run as a program: decode and encode, and what it does with bad input.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "progress/GameDataJson.h"
#include "progress/GameDataSerializer.h"
#include "support/SaveSamples.h"
#include "support/ScratchFolder.h"
#include "support/Subprocess.h"

namespace brinewick {
namespace {

using testsupport::ScratchFolder;
using testsupport::Subprocess;

// Runs the built save converter as a child process and judges it by its exit code, its two output
// streams and the files left in a scratch folder. Expected bytes and JSON come from the serializer
// and JSON classes linked into the test, so what is checked is the program around them, not the
// format by itself. Tables of bad input pair a file's contents with a fragment of the error; the
// encode table also holds the program to leaving an earlier output untouched.
const std::string TOOL = std::string(BRINEWICK_BINARY_DIR) + "/brinewick-save";

// Binary mode keeps the bytes as given. The unnamed stream closes at the end of the statement, so
// the file is complete before the tool is started on it.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, which then fails the comparison in the
// calling test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Bytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class BrinewickSave : public testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running, so a tool that was not built gives
  // one clear message instead of a row of odd exit codes.
  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(TOOL)) << TOOL << " is not built"; }

  std::filesystem::path Path(const std::string& name) const { return folder.Path() / name; }

  ScratchFolder folder;
};

TEST_F(BrinewickSave, EncodesJsonAndDecodesItBack) {
  GameData data = testsupport::SaveSamples::Full();
  // One name is left without a value, so the round trip also covers a null string, which must not
  // come back as an empty one.
  data.perksData.listaPowerup[3].name.reset();
  WriteFile(Path("in.json"), GameDataJson::ToJson(data));
  Subprocess::Result encoded = Subprocess::Run({TOOL, "encode", Path("in.json").string(), Path("out.save").string()});
  ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
  EXPECT_EQ(ReadFile(Path("out.save")), Bytes(GameDataSerializer::Serialize(data)));

  Subprocess::Result decoded = Subprocess::Run({TOOL, "decode", Path("out.save").string()});
  ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
  EXPECT_EQ(decoded.out, GameDataJson::ToJson(data));
  EXPECT_EQ(decoded.err, "");
  // The exact listing shows that encoding leaves no temporary file beside its output.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"in.json", "out.save"}));
}

TEST_F(BrinewickSave, ReplacesAnExistingSaveWhole) {
  // The old file is 10000 bytes of filler; any of it left behind the new save's end would break
  // the equality below.
  WriteFile(Path("out.save"), std::string(10000, 'x'));
  WriteFile(Path("in.json"), GameDataJson::ToJson(GameData{}));
  ASSERT_EQ(Subprocess::Run({TOOL, "encode", Path("in.json").string(), Path("out.save").string()}).exitCode, 0);
  EXPECT_EQ(ReadFile(Path("out.save")), Bytes(GameDataSerializer::Serialize(GameData{})));
}

struct BadInput {
  const char* name;
  std::optional<std::string> contents;  // of the input file; none for no file at all
  const char* error;                    // a fragment of what stderr must say
};

class BrinewickSaveDecode : public BrinewickSave, public testing::WithParamInterface<BadInput> {};

TEST_P(BrinewickSaveDecode, RefusesBadInputClearly) {
  if (GetParam().contents) WriteFile(Path("in.save"), *GetParam().contents);
  Subprocess::Result result = Subprocess::Run({TOOL, "decode", Path("in.save").string()});
  EXPECT_EQ(result.exitCode, 1);
  // The refusal must come before anything is printed, so that a caller who redirects stdout does
  // not get half a document.
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().error), std::string::npos) << result.err;
}

// Where the reading breaks off depends on the sample's layout, so the table expects just "byte "
// with no number.
const std::string TRUNCATED = Bytes(GameDataSerializer::Serialize(testsupport::SaveSamples::Full())).substr(0, 700);
// A well-formed stream holding a single string.
const std::string STRING_ROOT =
    std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17) +
    std::string("\x06\x01\x00\x00\x00\x02hi\x0b", 9);

// A save whose class name is replaced by another of the same length.
std::string Renamed(const std::string& name) {
  // The replacement must be eight bytes long like "GameData": it overwrites as many bytes as it
  // has, and the same length keeps the rest of the stream in place. Just the first occurrence is
  // changed.
  std::string bytes = Bytes(GameDataSerializer::Serialize(testsupport::SaveSamples::Full()));
  bytes.replace(bytes.find("GameData"), name.size(), name);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Inputs, BrinewickSaveDecode,
                         testing::Values(BadInput{"missing_file", std::nullopt, "cannot read the file"},
                                         BadInput{"empty_file", "", "cannot decode: byte 0: unexpected end of stream"},
                                         BadInput{"text_file", "{\"actualMoney\": 1}",
                                                  "cannot decode: byte 1: no stream header"},
                                         BadInput{"truncated_save", TRUNCATED, "cannot decode: byte "},
                                         BadInput{"other_root", STRING_ROOT, "not a save: the stream holds a string"},
                                         BadInput{"class_name_not_utf8", Renamed("G\xb9meData"),
                                                  "the stream holds G\\xb9meData, not a GameData"},
                                         BadInput{"class_name_with_escape", Renamed("\x1b[2JData"),
                                                  "the stream holds \\u{1b}[2JData, not a GameData"}),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

class BrinewickSaveEncode : public BrinewickSave, public testing::WithParamInterface<BadInput> {};

// A failed encode leaves what was at OUT as it was, and nothing beside it.
TEST_P(BrinewickSaveEncode, RefusesBadInputAndLeavesTheOutputAlone) {
  if (GetParam().contents) WriteFile(Path("in.json"), *GetParam().contents);
  WriteFile(Path("out.save"), "previous save");
  Subprocess::Result result = Subprocess::Run({TOOL, "encode", Path("in.json").string(), Path("out.save").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find(GetParam().error), std::string::npos) << result.err;
  EXPECT_EQ(ReadFile(Path("out.save")), "previous save");
  // The listing is compared in order, so in.json goes in front of out.save, and it is expected
  // only when the case wrote it.
  std::vector<std::string> expected = {"out.save"};
  if (GetParam().contents) expected.insert(expected.begin(), "in.json");
  EXPECT_EQ(folder.Entries(), expected);
}

// The value 1e3 equals 1000 and would fit in 32 bits, yet it is refused, because an integer may
// not be written with an exponent. The shape case has a good actualMoney, so the message moves on
// to levelsData, which is absent.
INSTANTIATE_TEST_SUITE_P(Inputs, BrinewickSaveEncode,
                         testing::Values(BadInput{"missing_file", std::nullopt, "cannot read the file"},
                                         BadInput{"not_json", "actualMoney = 3", "parse error"},
                                         BadInput{"wrong_shape", "{\"actualMoney\": 3}", "levelsData: missing"},
                                         BadInput{"integer_out_of_range", "{\"actualMoney\": 1e3}",
                                                  "actualMoney: expected a 32-bit integer"}),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST_F(BrinewickSave, ReportsAnOutputItCannotWrite) {
  WriteFile(Path("in.json"), GameDataJson::ToJson(GameData{}));
  // The folders on the way to the output do not exist, and the tool is to report that, not create
  // them.
  Subprocess::Result result =
      Subprocess::Run({TOOL, "encode", Path("in.json").string(), Path("no/such/folder/out.save").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("cannot write the save"), std::string::npos) << result.err;
}

// Inputs that are not a regular file of a save's size are refused without being read.
struct OddInput {
  const char* name;
  void (*make)(const std::filesystem::path&);
  const char* error;
};

class BrinewickSaveOddInput : public BrinewickSave, public testing::WithParamInterface<OddInput> {};

// Reading these would not end well: opening a pipe without a writer blocks, and the zero device
// has no end. The test therefore also fails, by hanging, if the tool opens its input before
// looking at its kind.
TEST_P(BrinewickSaveOddInput, IsRefusedUnread) {
  GetParam().make(Path("in.save"));
  Subprocess::Result result = Subprocess::Run({TOOL, "decode", Path("in.save").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().error), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BrinewickSaveOddInput,
    testing::Values(OddInput{"pipe_without_writer", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
                             "not a regular file"},
                    OddInput{"endless_device",
                             [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); },
                             "not a regular file"},
                    OddInput{"sparse_two_gigabytes",
                             [](const std::filesystem::path& path) {
                               // The file has to exist before it can be resized. It then claims 2
                               // << 30 bytes, 2 GiB, while holding little on disk; the wide type
                               // keeps the shift from overflowing an int.
                               WriteFile(path, "x");
                               std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
                             },
                             "too large"}),
    [](const testing::TestParamInfo<OddInput>& info) { return std::string(info.param.name); });

TEST_F(BrinewickSave, RefusesToReplaceAPipeWithAFile) {
  WriteFile(Path("in.json"), GameDataJson::ToJson(GameData{}));
  ASSERT_EQ(::mkfifo(Path("out.save").c_str(), 0600), 0);
  Subprocess::Result result = Subprocess::Run({TOOL, "encode", Path("in.json").string(), Path("out.save").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("not a regular file"), std::string::npos) << result.err;
  // Renaming a finished file over the path would succeed and silently remove the pipe, so the kind
  // of the path is checked as well as the message.
  EXPECT_TRUE(std::filesystem::is_fifo(Path("out.save")));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"in.json", "out.save"}));
}

TEST_F(BrinewickSave, ExplainsItsUsage) {
  // No command, a command without its file, and an unknown command. Bad usage exits 1 here, the
  // same code as a failed conversion.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{TOOL}, {TOOL, "decode"}, {TOOL, "print", "x"}}) {
    Subprocess::Result result = Subprocess::Run(args);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("usage: brinewick-save decode FILE"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace brinewick
