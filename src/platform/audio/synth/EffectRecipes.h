#pragma once

#include "platform/audio/synth/SampleBuffer.h"

namespace engine {

// The game's sound effects, each drawn into a buffer already sized to the clip's length. Sounds that
// follow a length (the wheel's ratchet) stretch to the buffer; the rest are cut to it.
struct EffectRecipes {
  static void ButtonClick(SampleBuffer& buffer);
  static void WoodenKnock(SampleBuffer& buffer);
  static void Fanfare(SampleBuffer& buffer);
  static void SadPhrase(SampleBuffer& buffer);
  static void SoftTick(SampleBuffer& buffer);
  static void SharkGrowl(SampleBuffer& buffer);
  static void Sparkle(SampleBuffer& buffer);
  static void WheelRatchet(SampleBuffer& buffer);
  static void Pop(SampleBuffer& buffer);
  static void ShoreSplash(SampleBuffer& buffer);
};

}  // namespace engine
