#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace engine {
class Sprite;
}

namespace brinewick {

// One shark frame: drawn in sepia, switched to colour while the shark takes a pirate.
class SharkEnableColor : public engine::Component {
 public:
  explicit SharkEnableColor(std::string colourPicture) : sharkColorato(std::move(colourPicture)) {}

  engine::Sprite* spriteRenderer = nullptr;
  std::string sepiaSprite;
  std::string sharkColorato;

  void SetSeppia();
  void SetColore();
  void DisableSprite();
  void EnableSprite();
  bool IsShown() const;

 protected:
  void Created() override;
};

}  // namespace brinewick
