#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Reply.h"
#include "platform/services/Analytics.h"

namespace engine {

// Analytics kept on this machine: each event is appended to a file as one JSON object per line,
//   {"time":"2024-05-01T09:30:00.125Z","event":"level_achieved","valueToSum":null,"parameters":{...}}
// with the time in UTC. Initialisation completes on a later poll, as a remote service's would; tests
// choose how many polls it takes, make it fail, and play the SDK covering and uncovering the game.
// Both callbacks reach the caller only while the owner it named is there.
// Events sent while the SDK is not initialised are refused and logged as errors.
// The file is kept under a size: a line that would take it past `maxBytes` first moves it to the
// previous file (FILE_NAME + ".1", replacing the one before), so at most two files' worth is kept.
class JsonLinesAnalytics : public Analytics {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

  explicit JsonLinesAnalytics(std::filesystem::path file, std::uintmax_t maxBytes = MAX_FILE_BYTES);

  bool IsInitialized() const override { return initialized_; }
  void Initialize(HookOwner owner, std::function<void()> initComplete,
                  std::function<void(bool gameShown)> hideGame) override;
  void ActivateApp() override;
  void LogEvent(const std::string& name, std::optional<double> valueToSum,
                const std::map<std::string, std::string>& parameters) override;
  // Completes the initialisations that are due, then delivers the hide-game signals.
  void Poll() override;

  const std::filesystem::path& File() const { return file_; }
  // Where the lines before the last rotation are.
  std::filesystem::path PreviousFile() const;

  // Test and tool controls.
  void SetInitPolls(int polls) { initPolls_ = polls < 1 ? 1 : polls; }
  // Initialisations that complete from now on fail (the SDK stays uninitialised) or succeed.
  void SetInitFailure(bool fail) { failInit_ = fail; }
  // The SDK's own screen covers the game (false) or goes away (true); reported on the next poll.
  void SignalGameShown(bool gameShown) { shownSignals_.push_back(gameShown); }

 private:
  struct PendingInit {
    int pollsLeft;
    Reply<> complete;
  };
  void Append(const std::string& name, std::optional<double> valueToSum,
              const std::map<std::string, std::string>& parameters);

  // Moves the file to the previous one when `incoming` more bytes would take it past the cap.
  void RotateBefore(std::size_t incoming);

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  bool initialized_ = false;
  bool failInit_ = false;
  int initPolls_ = 1;
  std::vector<PendingInit> pendingInits_;
  Reply<bool> hideGame_;
  std::vector<bool> shownSignals_;
};

}  // namespace engine
