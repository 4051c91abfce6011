#include "platform/backend/headless/HeadlessRuntime.h"

#include <algorithm>

namespace engine {

HeadlessRuntime::HeadlessRuntime(Options options) : Runtime(options.seed) {
  SetScreenSize(options.screenWidth, options.screenHeight);
}

void HeadlessRuntime::StepFrames(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

void HeadlessRuntime::StepSeconds(float totalSeconds, float frameSeconds) {
  double remaining = totalSeconds;
  while (remaining > 1e-9) {
    const float step = static_cast<float>(std::min<double>(frameSeconds, remaining));
    Step(step);
    remaining -= step;
  }
}

}  // namespace engine
