#pragma once

#include <string>

namespace engine {

class Runtime;

// Opens a link on the platform: a web page in the browser, a store page in the store. The caller does
// not learn whether it worked.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // The runtime the provider serves (it may draw a notice there), given by the services record that holds it: when
  // the runtime is made, or as the provider is installed in a running one.
  virtual void Attach(Runtime& runtime) = 0;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace engine
