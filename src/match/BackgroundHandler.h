#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace brinewick {

// The level's background pair (a full-screen picture that fades out over a sepia one) and the two
// arrow hints that blink, with the rings round them.
class BackgroundHandler : public engine::Component {
 public:
  static constexpr int BACKGROUNDS = 9;

  std::array<engine::SceneObject*, BACKGROUNDS> screenBackground{};
  std::array<engine::SceneObject*, BACKGROUNDS> sepiaBackground{};
  engine::Handle<engine::Image> actualScreenImg;
  engine::Sprite* rightArrow = nullptr;
  engine::Sprite* leftArrow = nullptr;
  std::vector<engine::Sprite*> arrowRings;  // authored: they take the arrows' alpha
  std::int32_t levelValue = 0;
  std::int32_t cont = 0;
  float numOpacity = 0;

  // The background index of a level number (8 for numbers outside 1..10).
  static int IndexForLevel(int levelNumber);

 protected:
  void Created() override;

 private:
  engine::Routine FadeScreenPicture();
  void Rise();
  void FallBack();
  void SetArrowsAlpha(float alpha);
};

}  // namespace brinewick
