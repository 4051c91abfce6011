#include "platform/render/PngFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {
namespace {

void Append(void* bytes, void* data, int size) {
  const auto* from = static_cast<const std::uint8_t*>(data);
  static_cast<std::vector<std::uint8_t>*>(bytes)->insert(static_cast<std::vector<std::uint8_t>*>(bytes)->end(), from,
                                                         from + size);
}

// Why `bytes` could not all reach the file at `path`; none when they did. Only a regular file (new, or
// one already there) is written: a device such as /dev/full, or a pipe that would wait for a reader,
// is refused. A file whose writing failed is removed.
std::optional<std::string> WriteWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return "not a regular file";
  // Without a reader, a pipe that appeared since refuses a non-blocking open instead of waiting for one.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (file < 0) return std::strerror(errno);
  std::optional<std::string> problem;
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) problem = "not a regular file";
  for (std::size_t written = 0; !problem && written < bytes.size();) {
    const ssize_t wrote = ::write(file, bytes.data() + written, bytes.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      problem = wrote < 0 ? std::strerror(errno) : "nothing written";
    } else {
      written += static_cast<std::size_t>(wrote);
    }
  }
  if (::close(file) != 0 && !problem) problem = std::strerror(errno);
  // A part of a picture is no picture: it does not stay to be taken for one.
  if (problem && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  return problem;
}

bool WritePng(const std::filesystem::path& path, int width, int height, int channels, const std::uint8_t* pixels) {
  std::vector<std::uint8_t> png;
  std::optional<std::string> problem;
  if (!stbi_write_png_to_func(Append, &png, width, height, channels, pixels, width * channels)) {
    problem = "cannot encode it";
  } else {
    problem = WriteWhole(path, png);
  }
  if (problem) Log::Error("cannot write the picture " + path.string() + ": " + *problem);
  return !problem;
}

}  // namespace

bool PngFile::WriteRgb(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
  if (rgb.size() != static_cast<std::size_t>(width) * height * 3) {
    Log::Error("cannot write the picture " + path.string() + ": its pixels do not fill it");
    return false;
  }
  return WritePng(path, width, height, 3, rgb.data());
}

bool PngFile::WriteRgba(const std::filesystem::path& path, const Pixmap& pixmap) {
  return WritePng(path, pixmap.width, pixmap.height, 4, pixmap.pixels.data());
}

}  // namespace engine
