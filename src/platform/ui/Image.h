#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace engine {

// A picture drawn into the UiRect of its object, tinted by a colour (times the alpha of the canvas
// groups above), optionally only partly: the fill amount is the drawn share, from 0 (nothing) to 1.
// Drawn while active and enabled, with a picture set (empty: a plain block of the colour). A picture
// file (a PNG written while the game runs, such as a screenshot) is drawn whole in place of the picture.
class Image : public Component {
 public:
  enum class FillMethod { NONE, RADIAL, HORIZONTAL };
  // Where a radial fill starts, going round the centre.
  enum class RadialOrigin { BOTTOM, RIGHT, TOP, LEFT };
  // The edge a horizontal fill grows from.
  enum class HorizontalOrigin { LEFT, RIGHT };

  Image() = default;
  explicit Image(std::string picture) : picture_(std::move(picture)) {}

  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  const std::filesystem::path& PictureFile() const { return pictureFile_; }
  void SetPictureFile(std::filesystem::path file) { pictureFile_ = std::move(file); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  // Ignored (the whole picture is drawn) when the fill method is NONE.
  float FillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; NaN counts as 0.
  void SetFillAmount(float amount);
  RadialOrigin GetRadialOrigin() const { return radialOrigin_; }
  void SetRadialOrigin(RadialOrigin origin) { radialOrigin_ = origin; }
  HorizontalOrigin GetHorizontalOrigin() const { return horizontalOrigin_; }
  void SetHorizontalOrigin(HorizontalOrigin origin) { horizontalOrigin_ = origin; }

 private:
  std::string picture_;
  std::filesystem::path pictureFile_;
  Color color_ = Color::White();
  FillMethod fillMethod_ = FillMethod::NONE;
  float fillAmount_ = 1;
  RadialOrigin radialOrigin_ = RadialOrigin::BOTTOM;
  HorizontalOrigin horizontalOrigin_ = HorizontalOrigin::LEFT;
};

}  // namespace engine
