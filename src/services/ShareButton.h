#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace brinewick {

// The action of a share button: a screenshot of the finished frame, saved as a PNG in the temporary
// cache, handed to the platform's share sheet with a subject and a boast. Added to an object with a
// Button, it takes that button's clicks: `button.AddComponent<ShareButton>()`.
class ShareButton : public engine::Component {
 public:
  static constexpr const char* FILE_NAME = "shared img.png";
  // Caption keys of the subject and the boast, in the device's language ("Brinewick" and "I've set a new
  // record, try to beat me!" in English).
  static constexpr const char* SUBJECT_KEY = "share.subject";
  static constexpr const char* TEXT_KEY = "share.text";

  // Starts the share routine and returns at once.
  void ClickShare();

 protected:
  void Started() override;

 private:
  // Waits for the end of the frame, writes the screen to the cache (over the last one) and opens the
  // share sheet; when the file cannot be written, no sheet opens.
  engine::Routine TakeScreenshotAndShare();
};

}  // namespace brinewick
