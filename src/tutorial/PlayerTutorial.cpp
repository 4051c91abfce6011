/*
 * Lets `Player` ask for the script's current `canMovePlayer` whenever it calls the predicate.
 */
#include "tutorial/PlayerTutorial.h"

#include "match/Player.h"
#include "tutorial/MatrixManagerTutorial.h"

namespace brinewick {

void PlayerTutorial::Created() {
  FindComponent<Player>()->scriptedMoves = [] { return MatrixManagerTutorial::canMovePlayer; };
}

}  // namespace brinewick
