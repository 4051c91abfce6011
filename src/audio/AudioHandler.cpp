/*
 * Passes each button sound on to the registered AudioManager, and stays silent while there is
 * none.
 */
#include "audio/AudioHandler.h"

#include "audio/AudioManager.h"

namespace brinewick {

void AudioHandler::PlayButtonSFX() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
}

void AudioHandler::PlayIslandSFX() {
  if (AudioManager::instance) AudioManager::instance->PlayIslandSFX();
}

}  // namespace brinewick
