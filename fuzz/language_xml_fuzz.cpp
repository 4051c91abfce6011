// Feeds arbitrary bytes to the XML parser and the language reader on top of it. A refusal must say
// why, in printable text; an accepted document, written back out as XML, must parse to the same tree; a
// language table that cannot be read must be left empty; whatever the reader logs is printable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "localization/LanguageReader.h"
#include "platform/log/Log.h"
#include "platform/text/Printable.h"
#include "platform/xml/XmlParser.h"

namespace {

using engine::XmlNode;

std::string Escaped(std::string_view text, bool attribute) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else if (c == '\r') out += "&#13;";
    else if (attribute && c == '\n') out += "&#10;";
    else if (attribute && c == '\t') out += "&#9;";
    else out += c;
  }
  return out;
}

void Write(const XmlNode& node, std::string& out) {
  switch (node.kind) {
    case XmlNode::Kind::TEXT:
      out += Escaped(node.value, false);
      return;
    case XmlNode::Kind::COMMENT:
      out += "<!--" + node.value + "-->";
      return;
    case XmlNode::Kind::PROCESSING_INSTRUCTION:
      out += "<?" + node.name + (node.value.empty() ? "" : " " + node.value) + "?>";
      return;
    case XmlNode::Kind::ELEMENT:
      out += "<" + node.name;
      for (const auto& [name, value] : node.attributes) out += " " + name + "=\"" + Escaped(value, true) + "\"";
      out += ">";
      for (const XmlNode& child : node.children) Write(child, out);
      out += "</" + node.name + ">";
      return;
  }
}

bool Same(const XmlNode& a, const XmlNode& b) {
  if (a.kind != b.kind || a.name != b.name || a.value != b.value || a.attributes != b.attributes ||
      a.children.size() != b.children.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.children.size(); ++i) {
    if (!Same(a.children[i], b.children[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool muted = (engine::Log::SetEcho(false), true);
  (void)muted;
  engine::Log::Clear();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const engine::XmlParser::Result parsed = engine::XmlParser::Parse(bytes);
  if (!parsed.root) {
    if (parsed.error.empty() || engine::Printable(parsed.error) != parsed.error) std::abort();
  } else {
    std::string written;
    Write(*parsed.root, written);
    const engine::XmlParser::Result again = engine::XmlParser::Parse(written);
    if (!again.root || !Same(*again.root, *parsed.root)) std::abort();
  }
  brinewick::LanguageReader reader;
  if (!reader.SetLanguageOnWeb(bytes, "English") && (reader.update || !reader.XML_Strings.empty())) std::abort();
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (engine::Printable(line.text) != line.text) std::abort();
  }
  return 0;
}
