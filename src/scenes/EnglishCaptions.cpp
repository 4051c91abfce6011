#include "scenes/EnglishCaptions.h"

#include "platform/ui/kit/Captions.h"

namespace brinewick {
namespace {

constexpr engine::Captions::Entry ENGLISH[] = {
    {"match.victory.title", "Level complete!"},
    {"match.next", "Next"},
    {"match.replay", "Replay"},
    {"match.menu", "Menu"},
    {"match.gameover.title", "Game over"},
    {"match.tryAgain", "Try again"},
    {"match.revive.title", "Revive?"},
    {"match.watchVideo", "Watch a video"},
    {"match.noThanks", "No thanks"},
    {"match.resume.title", "Lives refilled"},
    {"match.resume.tap", "Tap to resume"},
    {"match.mystery", "Mystery"},
    {"match.rescued", "Pirates rescued"},
    {"match.coinsEarned", "Coins earned"},
    {"match.best", "Best"},
    {"match.newBest", "New best!"},
    {"share.button", "Share"},
    {"intro.title", "Brinewick"},
    {"menu.mystery", "Mystery"},
    {"menu.buy.level", "Unlock level {0}?"},
    {"menu.buy.mystery", "Unlock Mystery?"},
    {"menu.buy", "Buy"},
    {"menu.noCoins", "Not enough coins!"},
    {"menu.rate.title", "Enjoying the game?"},
    {"menu.rate.message", "Give us five stars!"},
    {"menu.rate.now", "Rate now"},
    {"menu.rate.later", "Later"},
    {"menu.rate.no", "No thanks"},
    {"menu.perks", "Perks"},
    {"menu.upgrade", "Upgrade"},
    {"menu.freeCoins", "+10,000"},
    {"wheel.watchToSpin", "Watch a video to spin"},
    {"wheel.spin", "Spin"},
    {"wheel.won", "You won"},
    {"perk.Life", "Extra life"},
    {"perk.Clessidra", "Hourglass"},
    {"perk.Multiplier", "Coin multiplier"},
    {"perk.Diamond", "Diamond luck"},
    {"perk.Boat", "Golden boat"},
};

}  // namespace

void EnglishCaptions::Install() { engine::Captions::AddEnglish(ENGLISH); }

}  // namespace brinewick
