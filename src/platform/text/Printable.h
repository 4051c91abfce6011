#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes from outside (a file, a download, the command line) made safe to put in a message for a log or a
// terminal: printable UTF-8 stays as it is; a control character (C0, DEL, C1) becomes "\n", "\t", "\r" or
// "\u{9b}", a character that reorders or breaks lines (bidirectional controls, line and paragraph
// separators) "\u{202e}", and a byte that is not part of valid UTF-8 "\xb9". Backslashes are left alone,
// so escaping an escaped text changes nothing: each layer that builds a message may escape what it adds.
std::string Printable(std::string_view bytes);

}  // namespace engine
