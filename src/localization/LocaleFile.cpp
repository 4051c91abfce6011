/*
 * Reads a locale file's text under a size limit and, as a separate step, parses such text into a
 * table; only reading can report failure, as Parse skips lines that are no entries.
 */
#include "localization/LocaleFile.h"

#include "platform/files/FileIo.h"

namespace brinewick {
namespace {

std::string Unescape(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The bound check keeps a backslash at the very end as it is; one before any character but n
    // is kept too.
    if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += value[i];
    }
  }
  return out;
}

}  // namespace

LocaleFile::Parsed LocaleFile::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Parsed parsed;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t feed = text.find('\n', start);
    // Without a final line feed, `next` goes one past the size to end the loop: "a=1" has size 3,
    // so `start` becomes 4.
    const std::size_t next = feed == std::string_view::npos ? text.size() + 1 : feed + 1;
    std::string_view line = text.substr(start, (feed == std::string_view::npos ? text.size() : feed) - start);
    if (feed != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    start = next;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with('#')) continue;
    std::string key(line.substr(0, equals));
    // Checked before the key is moved, so either branch still has it whole.
    if (parsed.fields.contains(key)) {
      parsed.repeatedKeys.push_back(std::move(key));
    } else {
      parsed.fields.emplace(std::move(key), Unescape(line.substr(equals + 1)));
    }
  }
  return parsed;
}

std::optional<std::string> LocaleFile::Read(const std::filesystem::path& path) {
  engine::FileIo::ReadResult read = engine::FileIo::ReadAtMost(path, MAX_FILE_BYTES);
  if (read.status != engine::FileIo::ReadStatus::OK) return std::nullopt;
  return std::move(read.bytes);
}

}  // namespace brinewick
