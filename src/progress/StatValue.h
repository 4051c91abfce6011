#pragma once

namespace brinewick {

// The counters a statistics line can show.
enum class StatValue {
  PIRATI_SALVATI = 0,
  PIRATI_PERSI = 1,
  PARTITE_GIOCATE = 2,
  PARTITE_VINTE = 3,
  PARTITE_PERSE = 4,
  POWERUP_PRESI = 5,
  DENARO_TOTALE = 6,
};

}  // namespace brinewick
