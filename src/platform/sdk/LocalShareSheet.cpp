/*
 * Shows one picture at a time in an overlay and turns the player's choice into an answer. Share
 * keeps the request in shown_ and builds the sheet, whose buttons either copy the file and finish
 * or just finish. Finish moves the request from shown_ into answers_, and Poll hands the answers
 * over. Without an attached runtime no sheet can be drawn, so the request is answered NOT_SHARED.
 */
#include "platform/sdk/LocalShareSheet.h"

#include <cstdio>
#include <system_error>

#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr int MOST_COPIES_A_SECOND = 1000;

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

LocalShareSheet::LocalShareSheet(std::filesystem::path pictures) : pictures_(std::move(pictures)), clock_(LocalNow) {}

LocalShareSheet::~LocalShareSheet() = default;

std::string LocalShareSheet::CopyName(const std::tm& time, int number) {
  // Six ints of at most 11 characters and five separators make 71, so even odd values in the time
  // fit.
  char stamp[80];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d-%02d", time.tm_year + 1900, time.tm_mon + 1,
                time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  std::string name = std::string("Brinewick record ") + stamp;
  if (number > 1) name += " (" + std::to_string(number) + ")";
  return name + ".png";
}

std::optional<std::filesystem::path> LocalShareSheet::SaveCopy(const std::filesystem::path& picture) const {
  std::error_code error;
  std::filesystem::create_directories(pictures_, error);
  const std::tm time = clock_();
  for (int number = 1; number <= MOST_COPIES_A_SECOND; ++number) {
    const std::filesystem::path copy = pictures_ / CopyName(time, number);
    // Without overwrite, a name that is taken (even one taken just now) fails and the next is tried.
    if (std::filesystem::copy_file(picture, copy, std::filesystem::copy_options::none, error)) return copy;
    // Only a taken name is worth another number; another error, such as a full disk, would meet
    // the next name too.
    if (error != std::errc::file_exists) break;
  }
  Log::Error("Could not save the picture into " + pictures_.string() + ": " + error.message());
  return std::nullopt;
}

void LocalShareSheet::Share(ShareRequest request) {
  if (sheet_) Finish(ShareResult::NOT_SHARED, "");
  if (!runtime_) {
    answers_.push_back({std::move(request), ShareResult::NOT_SHARED, ""});
    return;
  }
  // Read before the request is moved into shown_; the save callback keeps its own copy of the
  // path.
  const std::filesystem::path picture = request.File();
  shown_ = std::move(request);
  sheet_ = std::make_unique<ShareSheetOverlay>(
      *runtime_, picture,
      [this, picture] {
        const std::optional<std::filesystem::path> copy = SaveCopy(picture);
        if (copy) Log::Info("Saved the picture as " + copy->string());
        Finish(copy ? ShareResult::SHARED : ShareResult::NOT_SHARED, copy ? PICTURES_APP : "");
      },
      [this] { Finish(ShareResult::NOT_SHARED, ""); });
}

void LocalShareSheet::Finish(ShareResult result, const std::string& app) {
  if (shown_) answers_.push_back({std::move(*shown_), result, app});
  // A moved-from optional still counts as filled, so without this the next Finish would queue an
  // emptied request.
  shown_.reset();
  sheet_.reset();
}

void LocalShareSheet::Poll() {
  std::vector<Answer> answers;
  // An answer may lead to another Share; what that queues goes into the emptied answers_ and waits
  // for the next poll, leaving this loop's list alone.
  answers.swap(answers_);
  for (const Answer& answer : answers) answer.request.Answer(answer.result, answer.app);
}

}  // namespace engine
