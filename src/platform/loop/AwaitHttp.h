#pragma once

#include <memory>

#include "platform/loop/Routine.h"
#include "platform/net/HttpRequest.h"

namespace engine {

// `co_await request;` in a routine resumes on the first frame after the request finished.
inline WaitUntil operator co_await(const std::shared_ptr<HttpRequest>& request) {
  return WaitUntil([request] { return request->IsDone(); });
}

}  // namespace engine
