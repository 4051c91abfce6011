/*
 * Wraps the levels of a snapshot in a list whose order matters, because loading matches stored
 * levels to authored ones by position.
 */
#pragma once

#include <utility>
#include <vector>

#include "progress/Level.h"

namespace brinewick {

// The saved level list.
class Livelli {
 public:
  std::vector<Level> listaLivelli;

  void AddLivello(Level level) { listaLivelli.push_back(std::move(level)); }
  std::vector<Level>& GetListaLivelli() { return listaLivelli; }
  // Serves read-only snapshots, such as the one GameManager::ApplySnapshot receives.
  const std::vector<Level>& GetListaLivelli() const { return listaLivelli; }
  void SetLista(std::vector<Level> lista) { listaLivelli = std::move(lista); }

  bool operator==(const Livelli&) const = default;
};

}  // namespace brinewick
