// Feeds arbitrary bytes to the settings file decoder. Whatever it accepts must encode and decode back
// to the same settings, since the game rewrites the file from what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/settings/SettingsCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  engine::SettingsCodec::Decoded decoded = engine::SettingsCodec::Decode(bytes);
  if (!decoded.values) {
    if (decoded.error.empty()) std::abort();  // a refusal must say why
    return 0;
  }
  engine::SettingsCodec::Decoded again = engine::SettingsCodec::Decode(engine::SettingsCodec::Encode(*decoded.values));
  if (!again.values || *again.values != *decoded.values) std::abort();
  return 0;
}
