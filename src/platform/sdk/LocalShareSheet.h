#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/ShareSheetOverlay.h"
#include "platform/services/ShareSheet.h"

namespace engine {

// The share sheet on a computer: the picture in a sheet, which the player saves into the pictures
// folder (SHARED, app "pictures") or cancels (NOT_SHARED). A saved copy takes a new name with the
// time it was saved, numbered when that name is taken; no file there is ever replaced. A sheet asked
// for while one is up ends that one as NOT_SHARED. Results arrive on the next poll.
class LocalShareSheet : public ShareSheet {
 public:
  static constexpr const char* PICTURES_APP = "pictures";
  // The local time a copy is named after.
  using Clock = std::function<std::tm()>;

  explicit LocalShareSheet(std::filesystem::path pictures);
  ~LocalShareSheet() override;

  void Attach(Runtime& runtime) override { runtime_ = &runtime; }
  void Share(ShareRequest request) override;
  void Poll() override;

  void SetClock(Clock clock) { clock_ = std::move(clock); }
  // "Brinewick record 2026-12-25 19-30-02.png", or with " (2)", " (3)", … before ".png"; `number` 1 is
  // the plain name.
  static std::string CopyName(const std::tm& time, int number);
  // The copy's path, once it is written; none (logged) when it could not be.
  std::optional<std::filesystem::path> SaveCopy(const std::filesystem::path& picture) const;

 private:
  // Closes the sheet; its request hears the result on the next poll.
  void Finish(ShareResult result, const std::string& app);

  std::filesystem::path pictures_;
  Clock clock_;
  Runtime* runtime_ = nullptr;
  std::optional<ShareRequest> shown_;
  std::unique_ptr<ShareSheetOverlay> sheet_;
  struct Answer {
    ShareRequest request;
    ShareResult result;
    std::string app;
  };
  std::vector<Answer> answers_;
};

}  // namespace engine
