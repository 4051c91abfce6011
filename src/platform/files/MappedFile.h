#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A file's bytes mapped read-only into memory: only the pages that are read become resident (a font of
// which a few glyphs are used). Empty when the file cannot be opened or mapped, or has no bytes.
class MappedFile {
 public:
  MappedFile() = default;
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
  bool Empty() const { return size_ == 0; }

 private:
  void Release();

  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
