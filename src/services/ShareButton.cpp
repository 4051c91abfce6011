/*
 * Turns a click on the object's button into a coroutine that saves the screen to a file and passes
 * it to the share sheet. The click only starts the routine. The capture waits for the end of the
 * frame, and a failed write ends the routine before a share request is built.
 */
#include "services/ShareButton.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/loop/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/kit/Captions.h"

namespace brinewick {

void ShareButton::Started() {
  // Without a Button on the same object no handler is added.
  if (engine::Button* button = FindComponent<engine::Button>()) {
    button->AddClickHandler(*this, [this] { ClickShare(); });
  }
}

void ShareButton::ClickShare() { StartRoutine(TakeScreenshotAndShare()); }

engine::Routine ShareButton::TakeScreenshotAndShare() {
  co_await engine::EndOfFrame();
  engine::Runtime& runtime = GetRuntime();
  const std::filesystem::path path = runtime.Folders().Cache() / FILE_NAME;
  if (!runtime.SaveScreen(path)) {
    engine::Log::Error("The screenshot to share could not be written: no share sheet opens");
    co_return;
  }
  engine::ShareRequest request;
  request.AddFile(path, "").SetSubject(engine::Captions::Text(SUBJECT_KEY)).SetText(engine::Captions::Text(TEXT_KEY)).SetCallback(
      *this, [](engine::ShareResult result, const std::string& app) {
        engine::Log::Info("Share result: " + std::string(engine::ShareResultName(result)) + ", selected app: " + app);
      });
  runtime.GetServices().Sharing().Share(std::move(request));
}

}  // namespace brinewick
