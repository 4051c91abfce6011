#pragma once

#include <array>

#include "platform/scene/Vector3.h"

namespace brinewick {

// Where the menu's pieces stand, in reference canvas pixels (origin bottom left), and their sizes.
// Offsets inside a box or a panel are from its centre.
struct MenuLayout {
  static constexpr engine::Vector3 SCREEN_CENTRE{540, 960, 0};

  // The map: ten level boxes along the trail, bottom left to top right, and the Mystery box.
  static constexpr std::array<engine::Vector3, 10> LEVEL_BOXES = {{{220, 380, 0},
                                                                    {540, 380, 0},
                                                                    {860, 380, 0},
                                                                    {860, 660, 0},
                                                                    {540, 660, 0},
                                                                    {220, 660, 0},
                                                                    {220, 940, 0},
                                                                    {540, 940, 0},
                                                                    {860, 940, 0},
                                                                    {860, 1200, 0}}};
  static constexpr float BOX_SIZE = 200;
  static constexpr engine::Vector3 BOX_NUMBER{0, 4, 0};
  static constexpr int BOX_NUMBER_SIZE = 84;
  static constexpr engine::Vector3 BOX_DONE{72, 72, 0};
  static constexpr float DONE_SIZE = 96;
  static constexpr engine::Vector3 BOX_LOCK{64, -58, 0};
  static constexpr float LOCK_WIDTH = 96;
  static constexpr float LOCK_HEIGHT = 116;
  static constexpr engine::Vector3 MYSTERY_BOX{430, 1200, 0};
  static constexpr float MYSTERY_WIDTH = 460;
  static constexpr float MYSTERY_HEIGHT = 240;
  static constexpr engine::Vector3 MYSTERY_LABEL{0, -28, 0};
  static constexpr engine::Vector3 MYSTERY_LOCK{200, -80, 0};

  // The balance at the top right; the number sits right of the frame's coin.
  static constexpr engine::Vector3 COINS{860, 1820, 0};
  static constexpr float COINS_WIDTH = 380;
  static constexpr float COINS_HEIGHT = 110;
  static constexpr engine::Vector3 COINS_NUMBER{40, 0, 0};
  static constexpr float COINS_NUMBER_WIDTH = 240;
  // The developer's free coins, under the balance.
  static constexpr engine::Vector3 FREE_COINS{860, 1700, 0};

  // Round buttons: the tutorial at the top left, the dock along the bottom.
  static constexpr float ICON_SIZE = 150;
  static constexpr engine::Vector3 TUTORIAL{100, 1820, 0};
  static constexpr float DOCK_Y = 110;
  // The dock, left to right: perks, wheel, leaderboard, achievements, quit.
  static constexpr std::array<float, 5> DOCK_X = {120, 330, 540, 750, 960};

  // Plates for labelled buttons.
  static constexpr float PLATE_WIDTH = 360;
  static constexpr float PLATE_HEIGHT = 120;

  // The buy panel (levels, the Mystery mode) and the perk confirmation, on the same board.
  static constexpr float BUY_WIDTH = 840;
  static constexpr float BUY_HEIGHT = 700;
  static constexpr engine::Vector3 BUY_TITLE{0, 220, 0};
  static constexpr engine::Vector3 BUY_PRICE{45, 20, 0};
  static constexpr engine::Vector3 BUY_BUTTON{0, -210, 0};
  static constexpr engine::Vector3 BUY_CLOSE{380, 310, 0};

  // The not-enough-coins warning drops in near the top.
  static constexpr engine::Vector3 WARNING{540, 1620, 0};
  static constexpr float WARNING_WIDTH = 800;
  static constexpr float WARNING_HEIGHT = 300;
  static constexpr engine::Vector3 WARNING_TEXT{105, 0, 0};
  static constexpr float WARNING_TEXT_WIDTH = 500;

  // The rate prompt.
  static constexpr float RATE_WIDTH = 840;
  static constexpr float RATE_HEIGHT = 860;
  static constexpr engine::Vector3 RATE_TITLE{0, 300, 0};
  static constexpr engine::Vector3 RATE_MESSAGE{0, -20, 0};
  static constexpr engine::Vector3 RATE_NOW{0, -160, 0};
  static constexpr engine::Vector3 RATE_LATER{-190, -310, 0};
  static constexpr engine::Vector3 RATE_NO{190, -310, 0};

  // The perk shop: a tall panel with five rows and the balance at its foot.
  static constexpr float SHOP_WIDTH = 1000;
  static constexpr float SHOP_HEIGHT = 1620;
  static constexpr engine::Vector3 SHOP_TITLE{0, 680, 0};
  static constexpr float FIRST_ROW_Y = 500;
  static constexpr float ROW_STEP = 240;
  static constexpr engine::Vector3 SHOP_COINS{0, -690, 0};
  static constexpr engine::Vector3 SHOP_CLOSE{460, 770, 0};
  static constexpr float ROW_WIDTH = 900;
  static constexpr float ROW_HEIGHT = 220;
  static constexpr engine::Vector3 ROW_ICON{-335, 2, 0};
  static constexpr float PERK_ICON_SIZE = 130;
  static constexpr engine::Vector3 ROW_LEVEL{-50, 48, 0};
  static constexpr engine::Vector3 ROW_VALUE{-154, -41, 0};
  static constexpr engine::Vector3 ROW_ARROW{-50, -41, 0};
  static constexpr engine::Vector3 ROW_NEXT{56, -41, 0};
  static constexpr float ROW_VALUE_WIDTH = 190;
  static constexpr engine::Vector3 ROW_BUTTON{290, -5, 0};
  static constexpr float ROW_BUTTON_WIDTH = 280;
  static constexpr float ROW_BUTTON_HEIGHT = 93;
  static constexpr float MAX_BADGE_WIDTH = 220;
  static constexpr float MAX_BADGE_HEIGHT = 90;
  static constexpr engine::Vector3 ROW_PRICE{280, -1, 0};
  static constexpr float ROW_PRICE_WIDTH = 180;
  static constexpr engine::Vector3 ROW_COIN{98, 4, 0};  // from the button's centre
  static constexpr float ROW_COIN_SIZE = 44;

  // Over any panel's top right corner.
  static constexpr float CLOSE_SIZE = 150;

  // The fortune wheel, over the whole screen; offsets from its centre. The panel leaves by the back
  // button where the tutorial button stands and repeats the balance where the map shows it.
  static constexpr engine::Vector3 WHEEL_BACK{TUTORIAL.x - SCREEN_CENTRE.x, TUTORIAL.y - SCREEN_CENTRE.y, 0};
  static constexpr engine::Vector3 WHEEL_COINS{COINS.x - SCREEN_CENTRE.x, COINS.y - SCREEN_CENTRE.y, 0};
  static constexpr engine::Vector3 WHEEL_HINT{0, 690, 0};
  static constexpr float WHEEL_HINT_WIDTH = 1000;
  static constexpr engine::Vector3 WHEEL{0, 60, 0};
  static constexpr float WHEEL_SIZE = 800;
  static constexpr engine::Vector3 WHEEL_POINTER{0, 505, 0};  // its tip on the rim, over the top sector
  static constexpr float POINTER_WIDTH = 120;
  static constexpr float POINTER_HEIGHT = 150;
  static constexpr engine::Vector3 WHEEL_SPIN{0, -500, 0};
  static constexpr float SPIN_SIZE = 220;
  static constexpr engine::Vector3 WHEEL_SPIN_CAPTION{0, -636, 0};
  static constexpr engine::Vector3 WHEEL_TIMER{0, -740, 0};
  static constexpr float TIMER_WIDTH = 420;
  static constexpr float TIMER_HEIGHT = 100;
  static constexpr engine::Vector3 TIMER_TEXT{35, 0, 0};  // right of the plate's clock
  static constexpr float TIMER_TEXT_WIDTH = 310;
  // The prize popup: the wheel's popup picture at 1.92 times its size.
  static constexpr float PRIZE_WIDTH = 768;
  static constexpr float PRIZE_HEIGHT = 660;
  static constexpr engine::Vector3 PRIZE_TITLE{0, 211, 0};
  static constexpr engine::Vector3 PRIZE_AMOUNT{0, -165, 0};
  static constexpr float PRIZE_AMOUNT_WIDTH = 400;
  static constexpr engine::Vector3 PRIZE_CLOSE{356, 290, 0};

  // Sorting orders: the map, the wheel over it, the shop over both.
  static constexpr int MAP_ORDER = 0;
  static constexpr int WHEEL_ORDER = 10;
  static constexpr int SHOP_ORDER = 15;
};

}  // namespace brinewick
