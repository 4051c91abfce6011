#include "platform/files/FileWriter.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/files/AtomicReplace.h"

// The web build is compiled without threads.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define BRINEWICK_WRITER_THREAD 0
#else
#define BRINEWICK_WRITER_THREAD 1
#endif

namespace engine {
namespace {

FileWriter* instance = nullptr;

}  // namespace

FileWriter& FileWriter::Instance() {
  static const bool created = (Create(), true);
  (void)created;
  return *instance;
}

void FileWriter::Create() {
  instance = new FileWriter;  // never destroyed: a write may still be asked for while the process exits
#if BRINEWICK_WRITER_THREAD
  // A forked child has no writer thread: it starts with a writer of its own (the parent's queue is the
  // parent's to write), made while no other thread holds the lock.
  ::pthread_atfork([] { instance->mutex_.lock(); }, [] { instance->mutex_.unlock(); },
                   [] { instance = new FileWriter; });
  // The last resort when the process ends with writes still handed over (the frame loop drains its own).
  std::atexit([] {
    instance->Wait();
    for (const std::string& failure : instance->TakeFailures()) std::fprintf(stderr, "%s\n", failure.c_str());
  });
#endif
}

#if !BRINEWICK_WRITER_THREAD

void FileWriter::Submit(const std::filesystem::path& path, std::string_view bytes) {
  if (auto failure = AtomicReplace::Run(path, bytes)) failures_.push_back(std::move(*failure));
}

std::optional<std::string> FileWriter::Perform(const std::filesystem::path& path, std::string_view bytes) {
  return AtomicReplace::Run(path, bytes);
}

std::shared_ptr<const std::string> FileWriter::Pending(const std::filesystem::path&) const { return nullptr; }

void FileWriter::Wait() {}

std::vector<std::string> FileWriter::TakeFailures() { return std::exchange(failures_, {}); }

#else

namespace {

// One spelling per file for the newest-write table.
std::filesystem::path Key(const std::filesystem::path& path) { return path.lexically_normal(); }

}  // namespace

void FileWriter::Submit(const std::filesystem::path& path, std::string_view bytes) { Enqueue(path, bytes, false); }

std::optional<std::string> FileWriter::Perform(const std::filesystem::path& path, std::string_view bytes) {
  const std::uint64_t number = Enqueue(path, bytes, true);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return finished_ >= number; });
  const auto answer = answers_.find(number);
  if (answer == answers_.end()) return std::nullopt;
  std::string failure = std::move(answer->second);
  answers_.erase(answer);
  return failure;
}

std::shared_ptr<const std::string> FileWriter::Pending(const std::filesystem::path& path) const {
  std::lock_guard lock(mutex_);
  if (newest_.empty()) return nullptr;
  const auto found = newest_.find(Key(path));
  return found == newest_.end() ? nullptr : found->second.bytes;
}

void FileWriter::Wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return finished_ == handedOver_; });
}

std::vector<std::string> FileWriter::TakeFailures() {
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

std::uint64_t FileWriter::Enqueue(const std::filesystem::path& path, std::string_view bytes, bool awaited) {
  Job job{Key(path), std::make_shared<const std::string>(bytes), 0, awaited};
  std::lock_guard lock(mutex_);
  job.number = ++handedOver_;
  newest_[job.path] = job;
  queue_.push_back(std::move(job));
  if (!running_) {
    running_ = true;
    std::thread([this] { Run(); }).detach();
  }
  work_.notify_one();
  return handedOver_;
}

void FileWriter::Finish(const Job& job, std::optional<std::string> failure) {
  std::lock_guard lock(mutex_);
  if (failure && job.awaited) {
    answers_[job.number] = std::move(*failure);
  } else if (failure) {
    failures_.push_back(std::move(*failure));
  }
  // Reads see the file itself from now on: the new bytes, or the old ones after a failure.
  if (auto newest = newest_.find(job.path); newest != newest_.end() && newest->second.number == job.number) {
    newest_.erase(newest);
  }
  finished_ = job.number;
  done_.notify_all();
}

void FileWriter::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [this] { return !queue_.empty(); });
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    Finish(job, AtomicReplace::Run(job.path, *job.bytes));
  }
}

#endif

}  // namespace engine
