// Feeds arbitrary bytes to the save reader: the neutral record reader, then the save decoder on top.
// Whatever records it reads must write and read back; whatever save it accepts must survive a round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/nrbf/Limits.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"
#include "progress/GameDataSerializer.h"

namespace {

using engine::nrbf::Graph;
using engine::nrbf::Reader;

void CheckRecords(std::span<const std::uint8_t> bytes) {
  Reader::Result read = Reader::Read(bytes);
  if (auto* error = std::get_if<Reader::Error>(&read)) {
    if (error->message.empty()) std::abort();  // a refusal must say why
    return;
  }
  std::vector<std::uint8_t> written;
  try {
    written = engine::nrbf::Writer::Write(std::get<Graph>(read));
  } catch (const std::invalid_argument&) {
    return;  // boxed values repeated past the limits, a class type with no library name, ...
  }
  if (written.size() <= engine::nrbf::Limits::MAX_INPUT_BYTES &&
      !std::holds_alternative<Graph>(Reader::Read(written))) {
    std::abort();
  }
}

void CheckSave(std::span<const std::uint8_t> bytes) {
  using brinewick::GameDataSerializer;
  GameDataSerializer::Result decoded = GameDataSerializer::Deserialize(bytes);
  auto* data = std::get_if<brinewick::GameData>(&decoded);
  if (data == nullptr) return;
  std::vector<std::uint8_t> written;
  try {
    written = GameDataSerializer::Serialize(*data);
  } catch (const std::invalid_argument&) {
    return;  // thousands of levels: the padded lists no longer fit the limits
  }
  // Compared as bytes, so that NaN counts as equal to itself.
  GameDataSerializer::Result again = GameDataSerializer::Deserialize(written);
  auto* reread = std::get_if<brinewick::GameData>(&again);
  if (reread == nullptr || GameDataSerializer::Serialize(*reread) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  CheckRecords(bytes);
  CheckSave(bytes);
  return 0;
}
