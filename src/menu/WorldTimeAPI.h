#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/text/DateTime.h"

namespace brinewick {

struct GameConfig;

// The server clock, one for the whole run: asks the game's server for its date and time once, then
// keeps that reading running on the real-time clock. Until the answer arrives (or when it never does)
// every reading is the largest date-time.
class WorldTimeAPI : public engine::Component {
 public:
  static inline WorldTimeAPI* Instance = nullptr;

  // The server's host, as ServerTimeEndpoint takes it; the run objects set it from the configuration.
  std::string host;
  bool IsTimeLodaed = false;

  void UseHost(const GameConfig& config);

  // The server's time as received plus the real seconds since the application started; the largest
  // date-time until the time has arrived.
  engine::DateTime GetCurrentDateTime() const;

  // The date at the very start of the answer joined with the first time anywhere in it. An answer with
  // only one of the two is refused: a date alone would pin every reading to midnight, and a time alone
  // would take the device's date, which is what the server clock is there to avoid.
  static std::optional<engine::DateTime> ParseAnswer(std::string_view body);

 protected:
  void Created() override;
  void Started() override;
  void Destroyed() override;

 private:
  engine::Routine GetRealDateTimeFromAPI(std::string url);

  engine::DateTime _currentDateTime = engine::DateTime::MaxValue();
};

}  // namespace brinewick
