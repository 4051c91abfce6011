#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and writes. Contents are raw bytes carried in a std::string.
//
// Errors never throw: every failure is logged at error level here, naming the path and the system's
// reason, and the return value tells the caller whether the operation worked. Every call that touches a
// path first waits for a replace of that path still in the writer's hands (see Replace); reads instead
// return the bytes it will write.
class FileIo {
 public:
  enum class ReadStatus { OK, MISSING, TOO_LARGE, NOT_A_FILE, FAILED };
  struct ReadResult {
    ReadStatus status = ReadStatus::FAILED;
    std::string bytes;  // the contents when OK, else empty
  };

  // The file's bytes; std::nullopt when it does not exist (quietly) or cannot be read (logged).
  // Only for packaged files: anything in the data folder is read with ReadAtMost.
  static std::optional<std::string> Read(const std::filesystem::path& path);

  // Reads a regular file of at most `maxBytes`, checked before anything is allocated (and again while
  // reading, for a file that grows). Devices, pipes and folders are NOT_A_FILE and never block the
  // caller. A missing file is quiet; every other refusal is logged.
  static ReadResult ReadAtMost(const std::filesystem::path& path, std::uintmax_t maxBytes);

  // Creates or truncates the file and writes the bytes. Not crash-safe: a crash midway can leave a
  // partial file, so anything that must survive one goes through Replace.
  [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes);
  // Adds the bytes at the end of the file, creating it if need be (a log of lines, one write per line).
  [[nodiscard]] static bool Append(const std::filesystem::path& path, std::string_view bytes);

  // Atomic replace: the bytes go to a temporary file in the same folder, which is flushed to disk,
  // renamed over `path`, and the folder is flushed. Readers, and a crash at any point, see either the
  // old file or the new one, never a mix. On a failure before the rename the old file is untouched
  // and the temporary is removed. Anything at `path` that is not a regular file (a folder, a device, a
  // pipe) is refused, not replaced. false is also returned when only the final folder flush failed:
  // the new contents are then in place but may not survive a power loss.
  //
  // Every replace is performed by one writer, in the order asked (FileWriter). On a thread that holds a
  // BackgroundWrites, Replace returns once the write is handed over: a target that is not a regular
  // file, or a folder that is missing or takes no new file, is still refused at once, but otherwise true
  // means accepted, and a failure that comes later is logged by ReportWriteFailures or Drain. Elsewhere
  // it waits for the write and returns how it went.
  [[nodiscard]] static bool Replace(const std::filesystem::path& path, std::string_view bytes);

  // While one is alive, the replaces this thread asks for are handed to the writer without waiting for
  // the disk (the frame loop holds one for each frame). The web build performs them at once regardless.
  class BackgroundWrites {
   public:
    BackgroundWrites();
    ~BackgroundWrites();
    BackgroundWrites(const BackgroundWrites&) = delete;
    BackgroundWrites& operator=(const BackgroundWrites&) = delete;
  };
  // Logs, and returns, the handed-over replaces that failed since the last report.
  static std::vector<std::string> ReportWriteFailures();
  // Waits until every handed-over replace is on disk, then reports the failures as ReportWriteFailures.
  static std::vector<std::string> Drain();

  // Moves a damaged file aside as path + suffix, the earlier copies moving to suffix + ".1" and on up
  // to `generations` copies in all, the oldest dropped. No file at `path` needs nothing kept: true.
  // false (logged) when the file could not be moved: it is then still at `path`.
  [[nodiscard]] static bool KeepAside(const std::filesystem::path& path, std::string_view suffix, int generations);

  // Removes the temporary files that a Replace killed midway left in `folder`: those that no writer
  // holds (a writer locks its temporary until it is renamed), whatever process now has their PID.
  static void RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
