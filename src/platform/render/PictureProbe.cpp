/*
 * Clears the cache's waiting mark, composes a frame that is thrown away, then reads the mark back.
 */
#include "platform/render/PictureProbe.h"

namespace engine {

bool PictureProbe::Waiting(const Runtime& runtime) {
  if (!batch_) batch_ = std::make_unique<SpriteBatch>(screen_);
  textures_.ClearWaiting();
  composer_.Compose(runtime, *batch_);
  batch_->Flush();
  return textures_.Waiting();
}

}  // namespace engine
