#pragma once

#include <string>

namespace engine {

class Runtime;

// Opens a link on the platform: a web page in the browser, a store page in the store. The caller does
// not learn whether it worked.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // The runtime the provider serves, given once when the runtime is made (it may draw a notice there).
  virtual void Attach(Runtime& runtime) = 0;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
