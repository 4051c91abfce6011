#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brinewick {

// The server-time URL for the configured host. A bare host ("time.example.com", with an optional port)
// is reached over https; a host may also name its scheme, but plain http is allowed only for this
// machine (127.0.0.1, localhost, [::1]), where the game's own server runs for development.
class ServerTimeEndpoint {
 public:
  static constexpr const char* PATH = "/php/getDataFromServer.php";

  // Empty, with an error line in the log, for an empty or malformed host or plain http elsewhere.
  static std::optional<std::string> Url(std::string_view host);
};

}  // namespace brinewick
