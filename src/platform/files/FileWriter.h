#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The one writer of atomic replaces (FileIo::Replace). On the desktop and headless builds a thread of
// its own performs them, one at a time, in the order they were handed over, so the disk flushes never
// hold up the thread that asked. The web build has no threads: there every replace is performed at once
// on the caller's thread (its persistent folder is in memory, copied to IndexedDB after the frame).
class FileWriter {
 public:
  static FileWriter& Instance();

  // Hands the replace over and returns; until it is done, Pending(path) holds its bytes.
  void Submit(const std::filesystem::path& path, std::string_view bytes);
  // Performs the replace after everything handed over before it and waits for it: its failure, if any.
  std::optional<std::string> Perform(const std::filesystem::path& path, std::string_view bytes);
  // The bytes of the newest replace of `path` that is handed over and not yet done, or null.
  std::shared_ptr<const std::string> Pending(const std::filesystem::path& path) const;
  // Waits until everything handed over so far is done.
  void Wait();
  // The failures of the handed-over replaces since the last call, oldest first (as log lines).
  std::vector<std::string> TakeFailures();

 private:
  struct Job {
    std::filesystem::path path;
    std::shared_ptr<const std::string> bytes;
    std::uint64_t number = 0;
    bool awaited = false;  // its failure goes back to the caller that waits, not to TakeFailures
  };

  FileWriter() = default;
  static void Create();
  std::uint64_t Enqueue(const std::filesystem::path& path, std::string_view bytes, bool awaited);
  void Finish(const Job& job, std::optional<std::string> failure);
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::deque<Job> queue_;
  std::map<std::filesystem::path, Job> newest_;  // per path, the last job handed over and not done
  std::vector<std::string> failures_;
  std::map<std::uint64_t, std::string> answers_;  // failures of awaited jobs, by number
  std::uint64_t handedOver_ = 0;
  std::uint64_t finished_ = 0;
  bool running_ = false;
};

}  // namespace engine
