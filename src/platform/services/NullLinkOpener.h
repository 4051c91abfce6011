#pragma once

#include "platform/services/LinkOpener.h"

namespace engine {

// Where no link can be opened: every link is dropped.
class NullLinkOpener : public LinkOpener {
 public:
  void Attach(Runtime& runtime) override { (void)runtime; }
  void Open(const std::string& url) override { (void)url; }
};

}  // namespace engine
