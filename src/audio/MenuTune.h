#pragma once

#include "platform/audio/synth/SampleBuffer.h"

namespace brinewick {

// The menu's music: a cheerful tune in 6/8 over an oom-pa-pa of bass and chords, 32 bars spread over
// the buffer's whole length, played once on a whistle and once on a reed. Drawn into a looping buffer,
// the last bar's tails run into the first, so the loop is seamless.
struct MenuTune {
  static void Render(engine::SampleBuffer& buffer);
};

}  // namespace brinewick
