/*
 * Gives a button's object its own AudioHandler and plays it on click; the object must already
 * carry its Button.
 */
#include "scenes/ClickSound.h"

#include "audio/AudioHandler.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace brinewick {

engine::SceneObject& ClickSound::On(engine::SceneObject& button) {
  AudioHandler& sound = button.AddComponent<AudioHandler>();
  button.FindComponent<engine::Button>()->AddClickHandler(sound, [&sound] { sound.PlayButtonSFX(); });
  return button;
}

}  // namespace brinewick
