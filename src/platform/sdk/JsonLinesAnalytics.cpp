/*
 * Appends analytics events to a local file as JSON lines and imitates the delayed start-up of a
 * remote SDK. Initialize queues a callback with a poll count; Poll counts it down, raises the flag
 * that LogEvent checks, and then runs the callbacks. An accepted event goes through Append, which
 * builds the whole line first, because RotateBefore needs its length to decide whether the current
 * file must be moved away before the write.
 */
#include "platform/sdk/JsonLinesAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/services/AnalyticsNames.h"
#include "platform/text/JsonText.h"

namespace engine {
namespace {

// Now in UTC, ISO 8601 with milliseconds. Written with snprintf, not strftime: the web build's strftime is
// a JS library function of 6 KB.
std::string UtcNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The part below one second: a clock at 1500125 ms since the epoch leaves 125.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[96];  // room for any int in every field
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 4 are printed as 2024-05.
  const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                                   utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                                   static_cast<int>(millis));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesAnalytics::PreviousFile() const {
  std::filesystem::path previous = file_;
  previous += ".1";
  return previous;
}

void JsonLinesAnalytics::Initialize(HookOwner owner, std::function<void()> initComplete,
                                    std::function<void(bool gameShown)> hideGame) {
  // The owner is copied here because the next line moves it, so the two lines cannot be swapped. A
  // later Initialize replaces this callback, while completions already queued stay queued.
  hideGame_ = {owner, std::move(hideGame)};
  pendingInits_.push_back({initPolls_, {std::move(owner), std::move(initComplete)}});
}

void JsonLinesAnalytics::Poll() {
  // Completions are collected first and run after the loop and the erase, so a callback that calls
  // Initialize again does not grow pendingInits_ while it is being walked.
  std::vector<Reply<>> completed;
  for (PendingInit& init : pendingInits_) {
    if (--init.pollsLeft <= 0) {
      // A failed initialisation leaves an earlier success standing, and its completion callback
      // runs all the same.
      initialized_ = initialized_ || !failInit_;
      completed.push_back(std::move(init.complete));
    }
  }
  std::erase_if(pendingInits_, [](const PendingInit& init) { return init.pollsLeft <= 0; });
  for (const auto& complete : completed) complete();
  // The signals are swapped out before delivery: one raised by a completion callback above still
  // goes out in this poll, one raised by hideGame_ waits for the next.
  std::vector<bool> signals;
  signals.swap(shownSignals_);
  for (bool shown : signals) hideGame_(shown);
}

void JsonLinesAnalytics::ActivateApp() { LogEvent(AnalyticsNames::ACTIVATED_APP, std::nullopt, {}); }

void JsonLinesAnalytics::LogEvent(const std::string& name, std::optional<double> valueToSum,
                                  const std::map<std::string, std::string>& parameters) {
  if (!initialized_) {
    Log::Error("Analytics event " + name + " refused: the SDK is not initialized");
    return;
  }
  Append(name, valueToSum, parameters);
}

void JsonLinesAnalytics::Append(const std::string& name, std::optional<double> valueToSum,
                                const std::map<std::string, std::string>& parameters) {
  // The members in a fixed order (time, event, valueToSum, parameters). Bytes that are not UTF-8 are
  // written as U+FFFD rather than losing the event.
  std::string text = "{\"time\":" + JsonText::Quoted(UtcNow()) + ",\"event\":" + JsonText::Quoted(name) +
                     ",\"valueToSum\":" + (valueToSum ? JsonText::Number(*valueToSum) : "null") + ",\"parameters\":{";
  for (const auto& [key, value] : parameters) {
    // The text ends in '{' only before the first parameter, since each written one ends in a
    // quote.
    if (text.back() != '{') text += ',';
    text += JsonText::Quoted(key) + ":" + JsonText::Quoted(value);
  }
  text += "}}\n";
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  RotateBefore(text.size());
  if (!FileIo::Append(file_, text)) Log::Error("Analytics event " + name + " was not written to " + file_.string());
}

void JsonLinesAnalytics::RotateBefore(std::size_t incoming) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  // A missing or empty file is not rotated, so a single line longer than the cap is still written.
  // With a cap of 100 and 90 bytes held, 10 more bytes fit and 11 rotate.
  if (error || size == 0 || size + incoming <= maxBytes_) return;
  std::filesystem::rename(file_, PreviousFile(), error);
  if (error) Log::Error("Analytics file " + file_.string() + " could not be rotated: " + error.message());
}

}  // namespace engine
