/*
 * Wraps the perks of a snapshot in a list whose order matters, because loading copies each entry
 * to the same position in the store.
 */
#pragma once

#include <utility>
#include <vector>

#include "progress/Perk.h"

namespace brinewick {

// The saved perk list.
class PerkDataContainer {
 public:
  std::vector<Perk> listaPowerup;

  void AddPowerup(Perk perk) { listaPowerup.push_back(std::move(perk)); }
  std::vector<Perk>& GetListaPowerups() { return listaPowerup; }
  // Serves read-only snapshots, such as the one GameManager::ApplySnapshot receives.
  const std::vector<Perk>& GetListaPowerups() const { return listaPowerup; }
  void SetLista(std::vector<Perk> lista) { listaPowerup = std::move(lista); }

  bool operator==(const PerkDataContainer&) const = default;
};

}  // namespace brinewick
