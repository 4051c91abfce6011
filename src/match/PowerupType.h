#pragma once

namespace brinewick {

// The kind indices of falling power-ups; MULTIPLIER has no falling object.
enum class PowerupType { LIFE = 0, CLESSIDRA = 1, DIAMOND = 2, MULTIPLIER = 10 };

}  // namespace brinewick
