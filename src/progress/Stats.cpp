/*
 * Keeps one set of lifetime counters for the run and moves it between memory and the stored
 * settings through a single key table. The first object created loads the counters and survives
 * scene loads; a later one removes itself. Pausing or quitting saves, but only from the registered
 * instance.
 */
#include "progress/Stats.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/loop/Runtime.h"

namespace brinewick {
namespace {

// The counters and their stored-settings keys, in the order they are written.
struct Counter {
  const char* key;
  std::int32_t Stats::*field;
};
// Loading and saving both walk this table, so a counter left out is neither read nor written, and
// a renamed key no longer finds its stored value.
constexpr Counter COUNTERS[] = {
    {"pirateSaved", &Stats::pirateSaved},   {"pirateDead", &Stats::pirateDead},
    {"matchPlayed", &Stats::matchPlayed},   {"victoryNum", &Stats::victoryNum},
    {"gameoverNum", &Stats::gameoverNum},   {"powerupTaked", &Stats::powerupTaked},
    {"totalMoneyEarned", &Stats::totalMoneyEarned}, {"mysteryRecord", &Stats::mysteryRecord},
};

}  // namespace

void Stats::Created() {
  if (instance) {
    // The duplicate goes before it loads, so counts the first instance hasn't saved yet stay
    // untouched.
    GetRuntime().Destroy(Object());
    return;
  }
  instance = this;
  LoadStats();
  GetRuntime().KeepAcrossLoads(Object());
}

void Stats::Destroyed() {
  // A duplicate being destroyed must not clear the pointer to the surviving instance.
  if (instance == this) instance = nullptr;
}

void Stats::ApplicationPaused(bool paused) {
  if (paused && instance == this) SaveStats();
}

void Stats::ApplicationQuitting() {
  if (instance == this) SaveStats();
}

void Stats::LoadStats() {
  engine::Settings& settings = GetRuntime().GetSettings();
  for (const Counter& counter : COUNTERS) this->*counter.field = settings.GetInt(counter.key);
}

void Stats::SaveStats() {
  std::array<std::pair<std::string_view, std::int32_t>, std::size(COUNTERS)> entries;
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = {COUNTERS[i].key, this->*COUNTERS[i].field};
  GetRuntime().GetSettings().SetInts(entries);
}

}  // namespace brinewick
