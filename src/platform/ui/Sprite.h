#pragma once

#include <string>
#include <utility>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace engine {

// Draws a picture in the world at its object's transform, tinted by a colour. Drawn while active and
// enabled (SetEnabled is the show/hide switch) and a picture is set; a higher sorting order is drawn
// over a lower one, equal orders in scene order.
class Sprite : public Component {
 public:
  Sprite() = default;
  explicit Sprite(std::string picture) : picture_(std::move(picture)) {}

  // The picture's name; empty: none.
  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  std::string picture_;
  Color color_ = Color::White();
  bool flipX_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
