/*
 * Builds a fixed progress snapshot whose values mostly differ from field to field and level to
 * level, so that a swapped or lost field shows up in a comparison.
 */
#include "support/SaveSamples.h"

namespace testsupport {

using brinewick::GameData;
using brinewick::Level;
using brinewick::Perk;
using brinewick::PerkType;

GameData SaveSamples::Full() {
  GameData data;
  data.actualMoney = 12345;
  for (int num = 1; num <= 10; ++num) {
    // Level 5, for example, is unlocked but not completed, with 35, 20, 0.76, 1250 and 5000 as its
    // further values.
    data.levelsData.AddLivello(Level{num, num <= 5, num <= 4, 10 + 5 * num, 10 + 2 * num,
                                     1.0f - 0.06f * static_cast<float>(num - 1), 250 * num, num == 1 ? 0 : 1000 * num});
  }
  data.perksData.AddPowerup(Perk("Life", "More lifes during the game", 3, 20000, 3.0f, PerkType::LIFE));
  data.perksData.AddPowerup(Perk("Clessidra", "More slow during the game", 7, 400, 6.0f, PerkType::CLESSIDRA));
  // Summed in float steps, since the rounding can differ from that of a literal 1.6f.
  data.perksData.AddPowerup(
      Perk("Multiplier", "More coins during the game", 6, 1200, 1.0f + 0.2f + 0.2f + 0.2f, PerkType::MULTIPLIER));
  data.perksData.AddPowerup(Perk("Diamond", "More diamonds during the game", 5, 300, 1.5f, PerkType::DIAMOND));
  data.perksData.AddPowerup(Perk("Boat", "powerup boat", 2, 25000, 1.0f, PerkType::BOAT));
  // These indexes follow the order of the AddPowerup calls above.
  data.perksData.listaPowerup[0].actualLevel = 2;
  data.perksData.listaPowerup[1].actualLevel = 3;
  data.perksData.listaPowerup[2].actualLevel = 4;
  data.perksData.listaPowerup[3].actualLevel = 2;
  data.mystery = Level{11, true, false, 0, 15, 0.8f, 0, 50000};
  return data;
}

}  // namespace testsupport
