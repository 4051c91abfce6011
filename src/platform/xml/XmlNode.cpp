/*
 * Read-only lookups over a parsed XML tree. The pointers returned point into the node itself, so
 * they last only while it and its lists stay unchanged.
 */
#include "platform/xml/XmlNode.h"

namespace engine {
namespace {

void AppendText(const XmlNode& node, std::string& out) {
  if (node.kind == XmlNode::Kind::TEXT) out += node.value;
  // Only elements are descended into: <a>x<b>y</b>z</a> gives "xyz", while a comment gives
  // nothing.
  if (node.kind != XmlNode::Kind::ELEMENT) return;
  for (const XmlNode& child : node.children) AppendText(child, out);
}

}  // namespace

const std::string* XmlNode::Attribute(std::string_view attributeName) const {
  for (const auto& [key, text] : attributes) {
    if (key == attributeName) return &text;
  }
  return nullptr;
}

const XmlNode* XmlNode::FirstChildElement(std::string_view elementName) const {
  for (const XmlNode& child : children) {
    // Looks at direct children only, not deeper descendants.
    if (child.kind == Kind::ELEMENT && child.name == elementName) return &child;
  }
  return nullptr;
}

std::string XmlNode::TextContent() const {
  std::string out;
  AppendText(*this, out);
  return out;
}

}  // namespace engine
