#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/XmlNode.h"

namespace engine {

// A non-validating XML 1.0 parser that refuses every document that is not well-formed: the bytes must
// be UTF-8 (an optional byte-order mark, a declared encoding of UTF-8 only) made of XML characters,
// with one root element, matching tags, unique attributes, only the five predefined entities and
// character references to XML characters. Line ends are normalized to "\n" and attribute whitespace to
// spaces, as XML requires; text is otherwise kept as written. A document type declaration is read and
// dropped; one with an internal subset is refused, since its entity declarations are not supported.
class XmlParser {
 public:
  // Deeper documents are refused, so that neither parsing nor the tree's destruction can run out of stack.
  static constexpr std::size_t MAX_DEPTH = 256;

  struct Result {
    std::optional<XmlNode> root;  // set when the document is well-formed
    std::string error;            // otherwise: "line N: what is wrong", the document's bytes in it escaped
  };

  static Result Parse(std::string_view bytes);
};

}  // namespace engine
