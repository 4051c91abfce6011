/*
 * Turns a configured host into the full server-time URL, or refuses it with a logged reason. The
 * scheme and one trailing slash are stripped first, so the character check and the loopback check
 * both see only the name and port.
 */
#include "menu/ServerTimeEndpoint.h"

#include <array>

#include "platform/log/Log.h"
#include "platform/text/Printable.h"

namespace brinewick {
namespace {

constexpr std::string_view HTTPS = "https://";
constexpr std::string_view HTTP = "http://";

// A host name or address with an optional port: nothing that would add a path, a query or credentials.
bool IsAuthority(std::string_view authority) {
  // A host that is only a scheme ends up here as an empty authority.
  if (authority.empty()) return false;
  for (char c : authority) {
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '-' || c == ':' || c == '[' || c == ']';
    if (!allowed) return false;
  }
  return true;
}

std::string_view WithoutPort(std::string_view authority) {
  // Brackets enclose an IPv6 address whose own colons are not port separators: "[::1]:8080" gives
  // "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the result is empty, which matches
  // no loopback name.
  if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
  return authority.substr(0, authority.find(':'));
}

bool IsLoopback(std::string_view authority) {
  constexpr std::array<std::string_view, 3> LOOPBACK = {"127.0.0.1", "localhost", "[::1]"};
  const std::string_view name = WithoutPort(authority);
  // Whole names are compared, so a longer name that merely begins with "localhost" does not count.
  for (std::string_view loopback : LOOPBACK) {
    if (name == loopback) return true;
  }
  return false;
}

std::optional<std::string> Refuse(std::string_view host, const char* why) {
  engine::Log::Error("server time host \"" + engine::Printable(host) + "\" refused: " + why);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ServerTimeEndpoint::Url(std::string_view host) {
  std::string_view authority = host;
  bool plain = false;
  if (host.starts_with(HTTPS)) {
    authority.remove_prefix(HTTPS.size());
  } else if (host.starts_with(HTTP)) {
    authority.remove_prefix(HTTP.size());
    plain = true;
  }
  // Only one slash is dropped; a second one fails the character check.
  if (authority.ends_with('/')) authority.remove_suffix(1);
  if (!IsAuthority(authority)) return Refuse(host, "not a host name with an optional port");
  if (plain && !IsLoopback(authority)) return Refuse(host, "plain http is allowed only for 127.0.0.1 and localhost");
  return std::string(plain ? HTTP : HTTPS) + std::string(authority) + PATH;
}

}  // namespace brinewick
