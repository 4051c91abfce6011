/*
 * Turns an XML language document into a map from key to text. Both setters end in Fill, which
 * parses the document, finds the language's element and copies its children. Fill writes straight
 * into the member table and empties it first, so a refused document leaves no half-read strings. A
 * missing language counts as read but does not raise the update flag, which lets the manager tell
 * it from a freshly filled table.
 */
#include "localization/LanguageReader.h"

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/xml/XmlParser.h"

namespace brinewick {
namespace {

// Empty text counts as space too, since the search then finds no other character.
bool IsXmlSpace(const std::string& text) {
  return text.find_first_not_of(" \t\n") == std::string::npos;
}

}  // namespace

// The setters' result is dropped here, so a caller of this constructor can judge the outcome only
// by the update flag and the table.
LanguageReader::LanguageReader(const std::string& xml, const std::string& language, bool isLocal) {
  if (isLocal) {
    SetLocalLanguage(xml, language);
  } else {
    SetLanguageOnWeb(xml, language);
  }
}

bool LanguageReader::SetLanguageOnWeb(std::string_view xmlText, const std::string& language) {
  return Fill(xmlText, language, "the downloaded language file", "Language does not exists: ");
}

bool LanguageReader::SetLocalLanguage(const std::string& path, const std::string& language) {
  const auto bytes = engine::FileIo::Read(path);
  if (!bytes) {
    engine::Log::Error("The language file cannot be read: " + path + ": it is missing");
    return false;
  }
  return Fill(*bytes, language, path, "The specified language does not exist: ");
}

bool LanguageReader::Fill(std::string_view document, const std::string& language, std::string_view source,
                          std::string_view missingLanguageMessage) {
  XML_Strings.clear();
  // Returns false itself, so each failure below clears the table, logs and leaves in one
  // statement.
  const auto refuse = [&](const std::string& why) {
    XML_Strings.clear();
    engine::Log::Error("The language file cannot be read: " + std::string(source) + ": " + why);
    return false;
  };
  const engine::XmlParser::Result parsed = engine::XmlParser::Parse(document);
  if (!parsed.root) return refuse(parsed.error);
  const engine::XmlNode* table = parsed.root->FirstChildElement(language);
  if (!table) {
    engine::Log::Error(std::string(missingLanguageMessage) + language);
    return true;
  }
  for (const engine::XmlNode& entry : table->children) {
    // Indentation and line breaks between the elements arrive as text nodes and are passed over.
    if (entry.kind == engine::XmlNode::Kind::TEXT && IsXmlSpace(entry.value)) continue;
    if (entry.kind != engine::XmlNode::Kind::ELEMENT) return refuse("<" + language + "> holds something other than elements");
    const std::string* key = entry.Attribute("name");
    // An element without a name is filed under the empty key, so a second one is refused as a
    // repeat.
    const std::string name = key ? *key : std::string();
    if (!XML_Strings.emplace(name, entry.TextContent()).second) return refuse("the key \"" + name + "\" is repeated");
  }
  // Raised only once every entry is in, so pollers never refresh from a partly filled table.
  update = true;
  return true;
}

std::string LanguageReader::getString(const std::string& _name) const {
  const auto found = XML_Strings.find(_name);
  if (found != XML_Strings.end()) return found->second;
  engine::Log::Error("This string is not present in the XML file where you're reading: " + _name);
  return std::string();
}

}  // namespace brinewick
