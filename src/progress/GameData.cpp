/*
 * Fills a save snapshot from the store's money, endless-mode level, level list and perk list.
 */
#include "progress/GameData.h"

#include "progress/GameManager.h"

namespace brinewick {

GameData::GameData(const GameManager& store) : actualMoney(store.actualMoney), mystery(store.mysteryLevel) {
  levelsData.SetLista(store.levels);
  perksData.SetLista(store.listaPowerups);
}

}  // namespace brinewick
