/*
 * Fetches the server's date and time once per run and hands out readings based on it. The first
 * instance claims the shared pointer and survives scene loads; later ones destroy their own
 * object. The request runs as a routine, and IsTimeLodaed tells readers whether its answer has
 * been stored.
 */
#include "menu/WorldTimeAPI.h"

#include "config/GameConfig.h"
#include "menu/ServerTimeEndpoint.h"
#include "platform/log/Log.h"
#include "platform/loop/AwaitHttp.h"
#include "platform/loop/Runtime.h"
#include "platform/text/DateTimeScan.h"

namespace brinewick {

// Must come before Started, which reads the host once to build the URL.
void WorldTimeAPI::UseHost(const GameConfig& config) { host = config.serverTimeHost; }

void WorldTimeAPI::Created() {
  if (Instance) {
    GetRuntime().Destroy(Object());
    return;
  }
  Instance = this;
  IsTimeLodaed = false;
  _currentDateTime = engine::DateTime::MaxValue();
  GetRuntime().KeepAcrossLoads(Object());
}

void WorldTimeAPI::Started() {
  // Keeps a duplicate from sending a second request.
  if (Instance != this) return;
  // A refused host is logged by the endpoint; the time then never arrives, as with no network.
  if (const auto url = ServerTimeEndpoint::Url(host)) StartRoutine(GetRealDateTimeFromAPI(*url));
}

void WorldTimeAPI::Destroyed() {
  // A duplicate being destroyed must leave the surviving instance's pointer alone.
  if (Instance == this) Instance = nullptr;
}

engine::DateTime WorldTimeAPI::GetCurrentDateTime() const {
  // The largest date-time has no room for added seconds, so it is returned unchanged.
  if (!IsTimeLodaed) return _currentDateTime;
  return _currentDateTime.AddSeconds(GetRuntime().Time().realTime);
}

std::optional<engine::DateTime> WorldTimeAPI::ParseAnswer(std::string_view body) {
  const auto date = engine::DateTimeScan::LeadingDate(body);
  const auto time = engine::DateTimeScan::FirstTime(body);
  if (!date || !time) return std::nullopt;
  return engine::DateTime::ParseExact(std::string(*date) + " " + std::string(*time));
}

engine::Routine WorldTimeAPI::GetRealDateTimeFromAPI(std::string url) {
  const auto request = GetRuntime().GetServices().Http().Get(std::move(url));
  engine::Log::Info("getting real datetime...");
  co_await request;
  // Both failure exits leave the flag false, and nothing here tries again.
  if (request->IsNetworkError()) {
    engine::Log::Error("Error: " + request->ErrorText());
    co_return;
  }
  // Whatever the status: an error page simply holds no date.
  const auto received = ParseAnswer(request->Body());
  if (!received) {
    engine::Log::Error("Error: the server's answer holds no date and time");
    co_return;
  }
  _currentDateTime = *received;
  IsTimeLodaed = true;
  engine::Log::Info("Success Time.");
}

}  // namespace brinewick
