/*
 * Holds the game's English texts in one constant table and adds them to the engine's captions on
 * request. Scenes name a text by its key, as the intro's title does with "intro.title", so wording
 * can change here without touching a scene. BuildList::Register calls Install before it registers
 * the scenes, so the texts are in place when the first of them is built.
 */
#include "scenes/EnglishCaptions.h"

#include "platform/ui/kit/Captions.h"

namespace brinewick {
namespace {

// Keys are grouped by a prefix, and equal texts keep separate keys, so one "Next" can be reworded
// alone. In "menu.buy.level" the {0} marks where the level goes and must survive rewording.
// "shop.levelPrefix" ends in a space on purpose to keep a gap before what follows it. The perk
// keys end in the names PerkDefaults gives the perks, not in the shown text: "perk.Clessidra"
// reads "Hourglass".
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
    {"balloon.1", "Ahoy! Let's learn to rescue pirates."},
    {"balloon.2", "Tap the right side to move the left boat under the pirate."},
    {"balloon.3", "You caught him! Now row to the left shore and he'll jump ashore."},
    {"balloon.4", "Rescued! Every pirate you bring ashore earns coins."},
    {"balloon.5", "Grab the diamond for 1,000 coins!"},
    {"balloon.6", "Well done! You're ready for level 1."},
    {"balloon.next", "Next"},
    {"balloon.play", "Play"},
    {"match.rescued", "Pirates rescued"},
    {"match.coinsEarned", "Coins earned"},
    {"match.best", "Best"},
    {"match.newBest", "New best!"},
    {"match.share", "Share"},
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
    {"shop.levelPrefix", "LV "},
    {"shop.max", "MAX"},
    {"shop.levelMax", "LV MAX"},
    {"menu.freeCoins", "+10,000"},
    {"wheel.watchToSpin", "Watch a video to spin"},
    {"wheel.spin", "Spin"},
    {"wheel.won", "You won"},
    {"slides.title", "How to play"},
    {"slides.step1", "Pirates fall from the top, one row at a time."},
    {"slides.step2", "Tap left or right to move both boats."},
    {"slides.step3", "Row your passengers ashore to earn coins."},
    {"slides.step4", "Miss a pirate and the shark gets him!"},
    {"slides.powerups", "Catch the power-ups: a slower clock, an extra life, 1,000 coins!"},
    {"slides.next", "Next"},
    {"slides.back", "Back"},
    {"slides.start", "Let's go!"},
    {"wheel.ready", "Ready!"},
    {"hud.tutorial", "Tutorial"},
    {"perk.Life", "Extra life"},
    {"perk.Clessidra", "Hourglass"},
    {"perk.Multiplier", "Coin multiplier"},
    {"perk.Diamond", "Diamond luck"},
    {"perk.Boat", "Golden boat"},
};

}  // namespace

// Passes the whole array, so a new row needs no count changed elsewhere.
void EnglishCaptions::Install() { engine::Captions::AddEnglish(ENGLISH); }

}  // namespace brinewick
