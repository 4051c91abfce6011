#pragma once

namespace engine {

// How a source's loudness falls with distance from the listener.
enum class RollOff { LOGARITHMIC, LINEAR };

}  // namespace engine
