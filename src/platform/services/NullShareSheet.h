#pragma once

#include <vector>

#include "platform/services/ShareSheet.h"

namespace engine {

// Where there is no share sheet: every share ends on the next poll as NOT_SHARED, with no app chosen.
class NullShareSheet : public ShareSheet {
 public:
  void Attach(Runtime& runtime) override { (void)runtime; }
  void Share(ShareRequest request) override { pending_.push_back(std::move(request)); }
  void Poll() override;

 private:
  std::vector<ShareRequest> pending_;
};

}  // namespace engine
