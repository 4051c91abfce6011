#include "platform/backend/web/WebLinkOpener.h"

#include <emscripten.h>

namespace engine {
namespace {

// Taps reach the game in the next animation frame, still inside the browser's allowance for a page
// to open a tab after the player's gesture.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

void WebLinkOpener::OpenWebPage(const std::string& url) { OpenTab(url.c_str()); }

}  // namespace engine
