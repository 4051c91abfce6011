#include "audio/ButtonSFX.h"

#include "platform/audio/SoundSource.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace brinewick {

void ButtonSFX::Started() {
  Object().AddComponent<engine::SoundSource>();
  // The first source on the object plays the click, which may be one the scene put there before.
  engine::SoundSource& source = *FindComponent<engine::SoundSource>();
  source.SetClip(clip);
  source.SetPlaysWhenEnabled(false);
  auto* button = FindComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("The click sound on \"" + Object().Name() + "\" has no button to listen to");
    return;
  }
  button->AddClickHandler(*this, [this, handle = engine::HandleOf(source)] {
    if (handle) handle->PlayOverlapping(clip, 1);
  });
}

}  // namespace brinewick
