/*
 * Handles the rate prompt's three buttons. Each plays the click sound if there is an audio manager
 * and closes the prompt; the two final answers also call DisableRate on the menu manager looked up
 * at start.
 */
#include "menu/RateBox.h"

#include "audio/AudioManager.h"
#include "menu/MenuManager.h"
#include "menu/SceneSearch.h"
#include "platform/scene/SceneObject.h"

namespace brinewick {

void RateBox::Started() { menuMG = FindInScene<MenuManager>(*this); }

void RateBox::NoThanksButton() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
  menuMG->DisableRate();
  Object().SetActive(false);
}

void RateBox::LaterButton() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
  Object().SetActive(false);
}

void RateBox::RateNowButton() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSFX();
  menuMG->DisableRate();
  // DisableRate has already run, so the answer counts even when no link can be opened.
  if (openUrl) openUrl(STORE_LINK + packageId);
  Object().SetActive(false);
}

}  // namespace brinewick
