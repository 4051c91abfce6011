/*
 * Loads the strings of one language from XML into a table and answers lookups from it. The
 * constructor picks one of two setters by `isLocal`; both end in Fill, and a local path is first
 * read from disk under the size limit. Fill empties the table before parsing, so strings of two
 * languages never mix, and raises `update` only after the last entry is stored.
 */
#include "localization/LanguageReader.h"

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "platform/text/Printable.h"
#include "platform/xml/XmlParser.h"

namespace brinewick {
namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsXmlSpace(const std::string& text) {
  return text.find_first_not_of(" \t\n") == std::string::npos;
}

std::string Unreadable(engine::FileIo::ReadStatus status) {
  switch (status) {
    case engine::FileIo::ReadStatus::MISSING: return "it is missing";
    case engine::FileIo::ReadStatus::TOO_LARGE:
      return "it is larger than " + std::to_string(LanguageReader::MAX_FILE_BYTES) + " bytes";
    default: return "it is not a readable file";
  }
}

}  // namespace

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
  engine::FileIo::ReadResult read = engine::FileIo::ReadAtMost(path, MAX_FILE_BYTES);
  if (read.status != engine::FileIo::ReadStatus::OK) {
    engine::Log::Error("The language file cannot be read: " + engine::Printable(path) + ": " + Unreadable(read.status));
    // Returns before Fill runs, so strings from an earlier load stay in the table.
    return false;
  }
  return Fill(read.bytes, language, path, "The specified language does not exist: ");
}

bool LanguageReader::Fill(std::string_view document, const std::string& language, std::string_view source,
                          std::string_view missingLanguageMessage) {
  XML_Strings.clear();
  const auto refuse = [&](const std::string& why) {
    // Drops entries stored before the bad one, so a refused document never leaves half a table.
    XML_Strings.clear();
    engine::Log::Error("The language file cannot be read: " + engine::Printable(source) + ": " + engine::Printable(why));
    return false;
  };
  const engine::XmlParser::Result parsed = engine::XmlParser::Parse(document);
  if (!parsed.root) return refuse(parsed.error);
  const engine::XmlNode* table = parsed.root->FirstChildElement(language);
  if (!table) {
    engine::Log::Error(std::string(missingLanguageMessage) + engine::Printable(language));
    // The document itself was read, so this is a success with an empty table; `update` is not
    // raised.
    return true;
  }
  for (const engine::XmlNode& entry : table->children) {
    // Must come before the kind check: the line breaks and indentation between elements are text
    // nodes, and would otherwise get an ordinary file refused.
    if (entry.kind == engine::XmlNode::Kind::TEXT && IsXmlSpace(entry.value)) continue;
    if (entry.kind != engine::XmlNode::Kind::ELEMENT) return refuse("<" + language + "> holds something other than elements");
    const std::string* key = entry.Attribute("name");
    const std::string name = key ? *key : std::string();
    // emplace keeps the first entry and reports false for a second. Elements without a "name"
    // share the empty key, so two of them count as a repeat.
    if (!XML_Strings.emplace(name, entry.TextContent()).second) return refuse("the key \"" + name + "\" is repeated");
  }
  update = true;
  return true;
}

std::string LanguageReader::getString(const std::string& _name) const {
  const auto found = XML_Strings.find(_name);
  if (found != XML_Strings.end()) return found->second;
  engine::Log::Error("This string is not present in the XML file where you're reading: " + engine::Printable(_name));
  return std::string();
}

}  // namespace brinewick
