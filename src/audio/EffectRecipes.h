#pragma once

#include "platform/audio/synth/SampleBuffer.h"

namespace brinewick {

// The game's sound effects, each drawn into a buffer already sized to the clip's length. Sounds that
// follow a length (the wheel's ratchet) stretch to the buffer; the rest are cut to it.
struct EffectRecipes {
  static void ButtonClick(engine::SampleBuffer& buffer);
  static void WoodenKnock(engine::SampleBuffer& buffer);
  static void Fanfare(engine::SampleBuffer& buffer);
  static void SadPhrase(engine::SampleBuffer& buffer);
  static void SoftTick(engine::SampleBuffer& buffer);
  static void SharkGrowl(engine::SampleBuffer& buffer);
  static void Sparkle(engine::SampleBuffer& buffer);
  static void WheelRatchet(engine::SampleBuffer& buffer);
  static void Pop(engine::SampleBuffer& buffer);
  static void ShoreSplash(engine::SampleBuffer& buffer);
};

}  // namespace brinewick
