#pragma once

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
class JsonLinesAnalytics : public Analytics {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";

  explicit JsonLinesAnalytics(std::filesystem::path file);

  bool IsInitialized() const override { return initialized_; }
  void Initialize(HookOwner owner, std::function<void()> initComplete,
                  std::function<void(bool gameShown)> hideGame) override;
  void ActivateApp() override;
  void LogEvent(const std::string& name, std::optional<double> valueToSum,
                const std::map<std::string, std::string>& parameters) override;
  // Completes the initialisations that are due, then delivers the hide-game signals.
  void Poll() override;

  const std::filesystem::path& File() const { return file_; }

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

  std::filesystem::path file_;
  bool initialized_ = false;
  bool failInit_ = false;
  int initPolls_ = 1;
  std::vector<PendingInit> pendingInits_;
  Reply<bool> hideGame_;
  std::vector<bool> shownSignals_;
};

}  // namespace engine
