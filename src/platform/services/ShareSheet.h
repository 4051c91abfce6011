#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/HookOwner.h"
#include "platform/scene/Reply.h"

namespace engine {

class Runtime;

// What became of a share: the platform could not tell, the player shared, or the player backed out
// (or it failed).
enum class ShareResult { UNKNOWN, SHARED, NOT_SHARED };

// The result as it is written in logs: "UNKNOWN", "SHARED" or "NOT_SHARED".
std::string_view ShareResultName(ShareResult result);

// One share: a file with its media type (empty: found from the file), a subject and a text, and who
// hears the result (the result and the identifier of the app the player chose; empty when none).
class ShareRequest {
 public:
  using Done = std::function<void(ShareResult, const std::string& app)>;

  ShareRequest& AddFile(std::filesystem::path path, std::string mediaType);
  ShareRequest& SetSubject(std::string subject);
  ShareRequest& SetText(std::string text);
  ShareRequest& SetCallback(HookOwner owner, Done done);

  const std::filesystem::path& File() const { return file_; }
  const std::string& MediaType() const { return mediaType_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Text() const { return text_; }
  // Tells the result, if the request's owner is still there.
  void Answer(ShareResult result, const std::string& app) const { done_(result, app); }

 private:
  std::filesystem::path file_;
  std::string mediaType_;
  std::string subject_;
  std::string text_;
  Reply<ShareResult, const std::string&> done_;
};

// The platform's share sheet: the player picks where a file goes. The result arrives later, through a
// poll, on the main thread.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;

  // The runtime the provider serves (its sheet is drawn there), given by the services record that holds it: when
  // the runtime is made, or as the provider is installed in a running one.
  virtual void Attach(Runtime& runtime) = 0;
  virtual void Share(ShareRequest request) = 0;
  // Delivers finished results; the runtime calls it once per frame, before input.
  virtual void Poll() = 0;
};

}  // namespace engine
