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
};

}  // namespace

void EnglishCaptions::Install() { engine::Captions::AddEnglish(ENGLISH); }

}  // namespace brinewick
