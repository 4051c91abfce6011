#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One node of a parsed XML document: an element with its attributes and children, a run of text
// (character data, references and CDATA sections already decoded and joined), a comment or a
// processing instruction.
struct XmlNode {
  enum class Kind { ELEMENT, TEXT, COMMENT, PROCESSING_INSTRUCTION };

  Kind kind = Kind::ELEMENT;
  std::string name;   // element name, or a processing instruction's target
  std::string value;  // text, comment or processing-instruction data
  std::vector<std::pair<std::string, std::string>> attributes;  // in document order, names unique
  std::vector<XmlNode> children;

  // The attribute's value; null when the element has none of that name.
  const std::string* Attribute(std::string_view attributeName) const;
  // The first child element with that name; null when there is none.
  const XmlNode* FirstChildElement(std::string_view elementName) const;
  // All descendant text joined in document order (comments and instructions left out).
  std::string TextContent() const;
};

}  // namespace engine
