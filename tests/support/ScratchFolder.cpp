/*
 * Creates a uniquely named temporary folder that lasts as long as its object.
 */
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
  // holds the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "brinewick-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path, ignored);
}

const std::filesystem::path& ScratchFolder::Path() const { return path; }

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testsupport
