#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Image;
}

namespace brinewick {

class FadeController;
struct Level;

// What a level box and the Mystery box share, on the box's image: dim while locked, bright once bought;
// a tap on a bought box fades to its match, on a locked one opens the buy panel.
class MapBox : public engine::Component {
 public:
  static constexpr float LOCKED_ALPHA = 0.35f;

  FadeController* fadeController = nullptr;

  // The box's purchase callback: acts only on the box's own id.
  virtual void UnlockNewLevel(const std::string& id) = 0;

 protected:
  // Finds the scene's fader and listens to the purchases.
  void Started() override;

  void ShowLocked(bool locked);
  // Sets the record bought, brightens the box and saves.
  void Unlock(Level& record);
  // Plays `record` next, after the fade to `scene`.
  void Enter(const Level& record, const std::string& scene);
  void OfferForSale(const std::string& id, std::int32_t price);

 private:
  engine::Image& BoxImage() const;
};

}  // namespace brinewick
