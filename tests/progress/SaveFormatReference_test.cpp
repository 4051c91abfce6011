// The save format against the platform's own serializer (tools/reference-serializer under mono):
// the same bytes for the same progress, and each side reads what the other writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "progress/GameDataJson.h"
#include "progress/GameDataSerializer.h"
#include "support/ReferenceSerializer.h"
#include "support/ScratchFolder.h"

namespace brinewick {
namespace {

using testsupport::ReferenceSerializer;
using testsupport::ScratchFolder;
using testsupport::Subprocess;

// States whose JSON form holds all there is to them: encoding that JSON must give the reference's bytes.
const char* const IDENTICAL_STATES[] = {
    "fresh",       "mid-game",    "perks-maxed",    "older-save",       "short-lists",  "no-mystery",
    "empty-lists", "many-levels", "extreme-values", "repeated-strings", "unicode-text",
};
// States only a reader sees: spare list capacity, equal texts in separate records, NaN payloads,
// another library name, another member order.
const char* const READ_ONLY_STATES[] = {
    "spare-capacity", "distinct-equal-strings", "non-finite-floats", "other-library", "shuffled-members",
};
const char* const OTHER_ROOT_STATES[] = {"level-root", "list-root"};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Empty when equal; otherwise where the two first differ.
std::string FirstDifference(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& theirs) {
  std::size_t common = std::min(ours.size(), theirs.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (ours[i] != theirs[i]) {
      return "byte " + std::to_string(i) + ": ours " + std::to_string(ours[i]) + ", reference " +
             std::to_string(theirs[i]);
    }
  }
  if (ours.size() != theirs.size()) {
    return "sizes differ: ours " + std::to_string(ours.size()) + ", reference " + std::to_string(theirs.size());
  }
  return "";
}

GameData FromJson(const std::string& json) {
  GameDataJson::Result parsed = GameDataJson::FromJson(json);
  if (auto* error = std::get_if<GameDataJson::Error>(&parsed)) {
    ADD_FAILURE() << "unreadable JSON: " << error->message;
    return {};
  }
  return std::get<GameData>(parsed);
}

TEST(SaveFormatReference, IsBuiltAndRuns) { EXPECT_EQ(ReferenceSerializer::Missing(), ""); }

class ReferenceState : public testing::TestWithParam<const char*> {
 protected:
  // Has the reference write the state; its bytes and JSON land in `bytes` and `json`.
  void WriteState() {
    ASSERT_EQ(ReferenceSerializer::Missing(), "");
    std::filesystem::path file = folder.Path() / "reference.save";
    Subprocess::Result written = ReferenceSerializer::Write(GetParam(), file);
    ASSERT_EQ(written.exitCode, 0) << written.err;
    bytes = ReadBytes(file);
    json = written.out;
  }

  ScratchFolder folder;
  std::vector<std::uint8_t> bytes;
  std::string json;
};

using IdenticalState = ReferenceState;
using ReadableState = ReferenceState;
using OtherRootState = ReferenceState;
using AnyState = ReferenceState;

TEST_P(IdenticalState, OurBytesEqualTheReferenceBytes) {
  ASSERT_NO_FATAL_FAILURE(WriteState());
  EXPECT_EQ(FirstDifference(GameDataSerializer::Serialize(FromJson(json)), bytes), "");
}

TEST_P(ReadableState, WeReadWhatTheReferenceWrote) {
  ASSERT_NO_FATAL_FAILURE(WriteState());
  GameDataSerializer::Result decoded = GameDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(std::holds_alternative<GameData>(decoded)) << (std::holds_alternative<GameDataSerializer::Error>(decoded)
                                                                 ? std::get<GameDataSerializer::Error>(decoded).message
                                                                 : "");
  // Compared as JSON text so that NaN and negative zero count too.
  EXPECT_EQ(GameDataJson::ToJson(std::get<GameData>(decoded)), GameDataJson::ToJson(FromJson(json)));
}

TEST_P(ReadableState, TheReferenceReadsWhatWeWrite) {
  ASSERT_NO_FATAL_FAILURE(WriteState());
  GameData expected = FromJson(json);
  std::filesystem::path ours = folder.Path() / "ours.save";
  WriteBytes(ours, GameDataSerializer::Serialize(expected));
  Subprocess::Result read = ReferenceSerializer::Read(ours);
  ASSERT_EQ(read.exitCode, 0) << read.err;
  EXPECT_EQ(GameDataJson::ToJson(FromJson(read.out)), GameDataJson::ToJson(expected));
}

TEST_P(OtherRootState, IsNotAGameDataOnEitherSide) {
  ASSERT_NO_FATAL_FAILURE(WriteState());
  EXPECT_EQ(json, "null\n");
  GameDataSerializer::Result decoded = GameDataSerializer::Deserialize(bytes);
  ASSERT_TRUE(std::holds_alternative<GameDataSerializer::NotGameData>(decoded));
  EXPECT_FALSE(std::get<GameDataSerializer::NotGameData>(decoded).typeName.empty());
  std::filesystem::path file = folder.Path() / "reference.save";
  EXPECT_EQ(ReferenceSerializer::Read(file).exitCode, 3);
}

// The neutral layer alone: records read from the reference's stream write back to the same bytes,
// which pins the writer's record order, ids, null runs and library placement for any graph.
TEST_P(AnyState, NeutralRecordsRewriteToTheSameBytes) {
  ASSERT_NO_FATAL_FAILURE(WriteState());
  engine::nrbf::Reader::Result read = engine::nrbf::Reader::Read(bytes);
  ASSERT_TRUE(std::holds_alternative<engine::nrbf::Graph>(read)) << std::get<engine::nrbf::Reader::Error>(read).message;
  EXPECT_EQ(FirstDifference(engine::nrbf::Writer::Write(std::get<engine::nrbf::Graph>(read)), bytes), "");
}

std::string StateName(const testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(States, IdenticalState, testing::ValuesIn(IDENTICAL_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(IdenticalStates, ReadableState, testing::ValuesIn(IDENTICAL_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(ReadOnlyStates, ReadableState, testing::ValuesIn(READ_ONLY_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(States, OtherRootState, testing::ValuesIn(OTHER_ROOT_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(IdenticalStates, AnyState, testing::ValuesIn(IDENTICAL_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(ReadOnlyStates, AnyState, testing::ValuesIn(READ_ONLY_STATES), StateName);
INSTANTIATE_TEST_SUITE_P(OtherRootStates, AnyState, testing::ValuesIn(OTHER_ROOT_STATES), StateName);

}  // namespace
}  // namespace brinewick
