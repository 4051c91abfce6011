#pragma once

namespace brinewick {

// The kind indices of falling power-ups; MULTIPLIER has no falling object.
enum class PowerupType { LIFE = 0, CLESSIDRA = 1, DIAMOND = 2, MULTIPLIER = 10 };

// The index of a falling kind in the scene's power-up lists, as SpawnPowerup takes it.
constexpr int KindIndex(PowerupType type) { return static_cast<int>(type); }

}  // namespace brinewick
