// Longer than our usual file: the whole XML grammar is one recursive-descent parser over one cursor, and
// its productions read best side by side.
#include "platform/xml/XmlParser.h"

#include <cstdint>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "platform/text/Printable.h"

namespace engine {
namespace {

// A well-formedness error at a byte offset of the normalized text.
struct Malformed : std::runtime_error {
  // The offset stays a plain byte position while parsing; Located turns it into a line number
  // once, when the error is reported.
  Malformed(std::size_t at, const std::string& what) : std::runtime_error(what), offset(at) {}
  std::size_t offset;
};

// Leaves out the control characters except tab, line feed and carriage return, the surrogates, and
// 0xFFFE and 0xFFFF. NUL is refused too, which Peek relies on.
bool IsXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// The gaps between the ranges count: 0xD7 and 0xF7, the multiplication and division signs, belong
// to no name. Digits, '-' and '.' are missing because they may only follow the first character;
// IsNameChar adds them.
bool IsNameStart(std::uint32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(std::uint32_t c) {
  return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Picks the shortest form by the size of the code, six bits to each continuation byte: 0xE9
// becomes 0xC3 0xA9. It does not check for surrogates or too large codes, so the caller must have
// done so, as Reference does with IsXmlChar.
void AppendUtf8(std::uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 sequence at `at` (the text is already validated) and moves past it.
std::uint32_t DecodeAt(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. E2 82 AC thus starts as 2, grows to 0x82 and ends as 0x20AC.
  std::uint32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  at += length;
  return c;
}

// Checks that the bytes are UTF-8 without overlong forms or surrogates, made only of XML characters.
void CheckCharacters(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
      // 0xC0 and 0xC1 could only start overlong forms of ASCII, and 0xF5 and up only codes beyond
      // 0x10FFFF, so neither is accepted as a lead byte. A continuation byte in this place is
      // refused as well.
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, minimum = 0x10000;
    } else {
      throw Malformed(at, "not UTF-8 (byte " + std::to_string(lead) + ")");
    }
    // Must come before the loop and DecodeAt, which both index up to length - 1 bytes further on
    // without looking at the end.
    if (bytes.size() - at < length) throw Malformed(at, "not UTF-8 (a sequence is cut short)");
    for (std::size_t i = 1; i < length; ++i) {
      if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) {
        throw Malformed(at, "not UTF-8 (a bad continuation byte)");
      }
    }
    // DecodeAt moves `at`, so the start is kept for the errors to point at the sequence itself.
    const std::size_t start = at;
    const std::uint32_t c = DecodeAt(bytes, at);
    // The lead byte alone does not rule out every bad form: E0 80 80 decodes to 0, below the
    // minimum of 0x800, and F4 90 80 80 decodes to 0x110000, above the last code point.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) throw Malformed(start, "not UTF-8 (a bad sequence)");
    if (!IsXmlChar(c)) throw Malformed(start, "character " + std::to_string(c) + " is not allowed in XML");
  }
}

// "\r\n" and a lone "\r" both become "\n".
std::string NormalizeLineEnds(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      out += bytes[i];
    } else {
      out += '\n';
      // Skips the "\n" of a pair, so that it does not count as a second line end: "a\r\n\rb"
      // becomes "a\n\nb".
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
  }
  return out;
}

// Holds the cursor that all the productions share. Each starts reading at at_, leaves it just past
// what it consumed, and throws Malformed when the text does not fit. The text must have passed
// CheckCharacters, because DecodeAt does no checks of its own, and must outlive the Reader, which
// keeps only a view of it.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  XmlNode Document() {
    // "<?xml-stylesheet" starts with the same five characters, so the sixth decides. This runs
    // before any white space is skipped, as the declaration may only stand at the very start;
    // further on, Misc refuses it.
    if (StartsWith("<?xml") && text_.size() > 5 && (IsSpace(text_[5]) || text_[5] == '?')) Declaration();
    bool seenDoctype = false;
    while (true) {
      SkipSpace();
      if (AtEnd()) throw Malformed(at_, "no root element");
      if (StartsWith("<!DOCTYPE")) {
        if (seenDoctype) throw Malformed(at_, "a second document type declaration");
        seenDoctype = true;
        // Comments and instructions may come before and after the type declaration, hence the
        // loop; it ends at the first thing that is neither.
        Doctype();
      } else if (!Misc(nullptr)) {
        break;
      }
    }
    // Elements would refuse this as well, but only with a message about an expected "<".
    if (Peek() != '<') throw Malformed(at_, "text before the root element");
    XmlNode root = Elements();
    while (true) {
      SkipSpace();
      if (AtEnd()) return root;
      // Tested before Misc to give markup its own message. A stray closing tag or a type
      // declaration after the root ends up here too.
      if (Peek() == '<' && !StartsWith("<!--") && !StartsWith("<?")) throw Malformed(at_, "a second root element");
      if (!Misc(nullptr)) throw Malformed(at_, "text after the root element");
    }
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  // '\0' can stand for the end because CheckCharacters has refused a NUL anywhere in the text.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  // substr throws std::out_of_range for a start beyond the end, so at_ may reach text_.size() but
  // must not pass it.
  bool StartsWith(std::string_view prefix) const { return text_.substr(at_).starts_with(prefix); }
  void Expect(std::string_view what) {
    if (!StartsWith(what)) throw Malformed(at_, "expected \"" + std::string(what) + "\"");
    at_ += what.size();
  }
  // Tells whether anything was skipped, for the places where white space is optional unless
  // another item follows.
  bool SkipSpace() {
    const std::size_t start = at_;
    while (!AtEnd() && IsSpace(text_[at_])) ++at_;
    return at_ > start;
  }
  void RequireSpace() {
    if (!SkipSpace()) throw Malformed(at_, "expected white space");
  }
  // Moves to just past `end`, returning what came before it.
  std::string_view Until(std::string_view end, const char* construct) {
    const std::size_t found = text_.find(end, at_);
    // The cursor has not moved yet, so the error points at where the contents begin, not at the
    // end of the text.
    if (found == std::string_view::npos) throw Malformed(at_, std::string("unterminated ") + construct);
    const std::string_view inside = text_.substr(at_, found - at_);
    at_ = found + end.size();
    return inside;
  }

  std::string Name() {
    const std::size_t start = at_;
    if (AtEnd()) throw Malformed(at_, "expected a name");
    std::size_t next = at_;
    // Decodes whole characters into `next` and commits the cursor only once a character has proved
    // to belong to the name. The cursor therefore ends on the first character outside it, never in
    // the middle of a UTF-8 sequence.
    if (!IsNameStart(DecodeAt(text_, next))) throw Malformed(at_, "expected a name");
    at_ = next;
    while (!AtEnd()) {
      next = at_;
      if (!IsNameChar(DecodeAt(text_, next))) break;
      at_ = next;
    }
    return std::string(text_.substr(start, at_ - start));
  }

  // Returns the literal as written, without decoding references, for the XML and document type
  // declarations. Attribute values go through AttributeValue instead.
  std::string Quoted(const char* what) {
    const char quote = Peek();
    if (quote != '"' && quote != '\'') throw Malformed(at_, std::string("expected a quoted ") + what);
    ++at_;
    const std::size_t end = text_.find(quote, at_);
    if (end == std::string_view::npos) throw Malformed(at_, std::string("unterminated ") + what);
    std::string value(text_.substr(at_, end - at_));
    at_ = end + 1;
    return value;
  }

  // Eq ::= S? '=' S?
  void Equals() {
    SkipSpace();
    Expect("=");
    SkipSpace();
  }

  // The parts have a fixed order: version, then encoding, then standalone, the last two optional.
  // One out of order is not recognised and fails at the closing "?>".
  void Declaration() {
    Expect("<?xml");
    RequireSpace();
    Expect("version");
    Equals();
    const std::string version = Quoted("version");
    // Needs at least one digit after "1.", and the loop then allows only digits: "1.0" and "1.1"
    // pass, "1." and "2.0" do not.
    bool versionOk = version.size() > 2 && version.starts_with("1.");
    for (std::size_t i = 2; i < version.size(); ++i) versionOk = versionOk && version[i] >= '0' && version[i] <= '9';
    if (!versionOk) throw Malformed(at_, "unsupported XML version \"" + version + "\"");
    // Remembers whether there was a gap, so that version="1.0"encoding="UTF-8" fails at the Expect
    // below instead of being read as two items.
    bool spaced = SkipSpace();
    if (spaced && StartsWith("encoding")) {
      Expect("encoding");
      Equals();
      std::string encoding = Quoted("encoding name");
      // Encoding names are compared without regard to case, so "utf-8" passes. Only ASCII letters
      // are changed, independent of the locale.
      for (char& c : encoding) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      if (encoding != "UTF-8") throw Malformed(at_, "unsupported encoding \"" + encoding + "\" (only UTF-8 is read)");
      spaced = SkipSpace();
    }
    if (spaced && StartsWith("standalone")) {
      Expect("standalone");
      Equals();
      const std::string standalone = Quoted("standalone value");
      if (standalone != "yes" && standalone != "no") throw Malformed(at_, "standalone must be \"yes\" or \"no\"");
      SkipSpace();
    }
    Expect("?>");
  }

  void Doctype() {
    Expect("<!DOCTYPE");
    RequireSpace();
    Name();
    const bool spaced = SkipSpace();
    if (spaced && (StartsWith("SYSTEM") || StartsWith("PUBLIC"))) {
      const bool isPublic = StartsWith("PUBLIC");
      // Both keywords are six letters long.
      at_ += 6;
      RequireSpace();
      if (isPublic) {
        for (char c : Quoted("public identifier")) {
          const bool pubid = c == ' ' || c == '\n' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || std::string_view("-'()+,./:=?;!*#@$_%").find(c) != std::string_view::npos;
          if (!pubid) throw Malformed(at_, "a bad character in the public identifier");
        }
        // A public identifier must be followed by a system identifier; SYSTEM goes straight to the
        // latter.
        RequireSpace();
      }
      // Read only to check its form and get past it; nothing is loaded from it.
      Quoted("system identifier");
      SkipSpace();
    }
    if (Peek() == '[') throw Malformed(at_, "internal DTD subsets are not supported");
    Expect(">");
  }

  // A comment, processing instruction or nothing; true if one was read (into `parent` when given).
  bool Misc(XmlNode* parent) {
    if (StartsWith("<!--")) {
      at_ += 4;
      const std::size_t start = at_;
      // Searches from after the opening, so that "<!-->" cannot close itself with its own dashes.
      // XML allows no "--" within a comment, so the first one found must be the end; a comment
      // ending in "--->" is refused for the same reason.
      const std::size_t dashes = text_.find("--", at_);
      if (dashes == std::string_view::npos) throw Malformed(start, "unterminated comment");
      if (dashes + 2 >= text_.size() || text_[dashes + 2] != '>') throw Malformed(dashes, "\"--\" inside a comment");
      at_ = dashes + 3;
      if (parent) parent->children.push_back({.kind = XmlNode::Kind::COMMENT, .value = std::string(text_.substr(start, dashes - start))});
      return true;
    }
    if (StartsWith("<?")) {
      at_ += 2;
      const std::size_t start = at_;
      std::string target = Name();
      // Setting bit 0x20 lowers ASCII letters, so "XML" and "Xml" are refused as well. Longer
      // targets such as "xml-stylesheet" are allowed.
      if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l') {
        throw Malformed(start, "an XML declaration that is not at the start of the document");
      }
      std::string data;
      if (!StartsWith("?>")) {
        // The white space after the target is a separator and not part of the data, while any
        // before "?>" is kept: "<?go  now ?>" gives the data "now ".
        RequireSpace();
        data = std::string(Until("?>", "processing instruction"));
      } else {
        at_ += 2;
      }
      if (parent) {
        parent->children.push_back(
            {.kind = XmlNode::Kind::PROCESSING_INSTRUCTION, .name = std::move(target), .value = std::move(data)});
      }
      return true;
    }
    return false;
  }

  // A reference after its '&', appended to `out` decoded.
  void Reference(std::string& out) {
    // The '&' was already consumed; errors point back at it.
    const std::size_t start = at_ - 1;
    if (Peek() == '#') {
      ++at_;
      const bool hex = Peek() == 'x';
      if (hex) ++at_;
      std::uint32_t code = 0;
      std::size_t digits = 0;
      while (!AtEnd() && text_[at_] != ';') {
        const char c = text_[at_];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) throw Malformed(start, "a bad character reference");
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
        // Checked after each digit, so the code is at most 0x10FFFF before the next multiplication
        // and cannot overflow 32 bits, however many digits follow.
        if (code > 0x10FFFF) throw Malformed(start, "a character reference out of range");
        ++digits, ++at_;
      }
      // Catches "&#;" and "&#x;", which have no digits, and a text that ends before the ";".
      if (digits == 0 || AtEnd()) throw Malformed(start, "a bad character reference");
      ++at_;
      // The reference's own characters passed CheckCharacters, but the code they spell has not:
      // "&#0;" is refused here.
      if (!IsXmlChar(code)) throw Malformed(start, "a character reference to a character XML does not allow");
      AppendUtf8(code, out);
      return;
    }
    const std::string name = Name();
    if (Peek() != ';') throw Malformed(start, "an entity reference without \";\"");
    ++at_;
    // The decoded character goes to `out` and is not scanned again, so "&amp;lt;" gives the text
    // "&lt;" and not "<".
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "apos") out += '\'';
    else if (name == "quot") out += '"';
    else throw Malformed(start, "undefined entity \"" + name + "\"");
  }

  std::string AttributeValue() {
    const char quote = Peek();
    if (quote != '"' && quote != '\'') throw Malformed(at_, "expected a quoted attribute value");
    ++at_;
    std::string value;
    while (true) {
      if (AtEnd()) throw Malformed(at_, "unterminated attribute value");
      // Going byte by byte is enough: the characters looked for are ASCII, and no byte of a longer
      // UTF-8 sequence equals one of them.
      const char c = text_[at_++];
      if (c == quote) return value;
      if (c == '<') throw Malformed(at_ - 1, "\"<\" in an attribute value");
      if (c == '&') {
        Reference(value);
      } else {
        // Only white space written literally becomes a space. A line break given as "&#10;" is
        // appended by Reference and stays a line break.
        value += IsSpace(c) ? ' ' : c;
      }
    }
  }

  // A start tag after its '<'; true when it was an empty-element tag.
  bool StartTag(XmlNode& element) {
    element.name = Name();
    // The names as read (views of the text, which outlives the tag), so that checking for a repeat
    // stays linear in the tag's length.
    std::unordered_set<std::string_view> names;
    while (true) {
      const bool spaced = SkipSpace();
      if (StartsWith("/>")) {
        at_ += 2;
        return true;
      }
      if (Peek() == '>') {
        ++at_;
        return false;
      }
      // Space is optional before the tag's end but required before each attribute, so a="1"b="2"
      // is refused.
      if (!spaced) throw Malformed(at_, "expected white space, \">\" or \"/>\" in <" + element.name + ">");
      const std::size_t nameStart = at_;
      std::string attribute = Name();
      const std::string_view name = text_.substr(nameStart, attribute.size());
      Equals();
      std::string value = AttributeValue();
      // insert reports false when the name was already there. The view still refers to the
      // document, so moving `attribute` away below does not disturb the set.
      if (!names.insert(name).second) throw Malformed(at_, "repeated attribute \"" + attribute + "\"");
      element.attributes.emplace_back(std::move(attribute), std::move(value));
    }
  }

  static std::string& TextOf(XmlNode& parent) {
    // Appends to the last child if that is text, so "a&amp;b<![CDATA[c]]>" becomes the single node
    // "a&bc"; a comment or element in between starts a new one. The reference holds only until
    // another child is added to the parent.
    if (parent.children.empty() || parent.children.back().kind != XmlNode::Kind::TEXT) {
      parent.children.push_back({.kind = XmlNode::Kind::TEXT});
    }
    return parent.children.back().value;
  }

  // The root element and everything in it, without recursion.
  XmlNode Elements() {
    // The elements started but not yet closed, the root first and the innermost last. A finished
    // element is moved into the one before it, so an explicit stack replaces the call stack.
    std::vector<XmlNode> open;
    while (true) {
      // The stack is empty only on the first pass, because closing the root returns. That pass has
      // to read a start tag.
      if (open.empty() || Peek() == '<') {
        if (!open.empty() && StartsWith("</")) {
          at_ += 2;
          const std::size_t start = at_;
          const std::string name = Name();
          // Only the innermost open element may be closed, which is what refuses overlapping tags
          // such as "<a><b></a>".
          if (name != open.back().name) {
            throw Malformed(start, "</" + name + "> closes <" + open.back().name + ">");
          }
          SkipSpace();
          Expect(">");
        } else if (!open.empty() && StartsWith("<![CDATA[")) {
          at_ += 9;
          // The section's contents are taken as they are, with '<' and '&' as plain text. An empty
          // section still leaves a text node.
          TextOf(open.back()) += Until("]]>", "CDATA section");
          continue;
        } else if (!open.empty() && (StartsWith("<!--") || StartsWith("<?"))) {
          Misc(&open.back());
          continue;
        } else {
          Expect("<");
          if (Peek() == '!') throw Malformed(at_, "markup that is not allowed here");
          // With 256 elements open, the next one is refused before its tag is read, even if it
          // would be an empty-element tag.
          if (open.size() == XmlParser::MAX_DEPTH) throw Malformed(at_, "elements nested too deep");
          XmlNode element;
          const bool empty = StartTag(element);
          open.push_back(std::move(element));
          // An element with contents stays open for the next passes. An empty-element tag goes on
          // to the closing steps below, which it shares with "</name>".
          if (!empty) continue;
        }
        // Moved out first, as pop_back destroys the slot and the parent only becomes open.back()
        // afterwards.
        XmlNode done = std::move(open.back());
        open.pop_back();
        if (open.empty()) return done;
        open.back().children.push_back(std::move(done));
      } else if (AtEnd()) {
        throw Malformed(at_, "<" + open.back().name + "> is not closed");
      } else if (Peek() == '&') {
        ++at_;
        Reference(TextOf(open.back()));
      } else {
        // The run holds at least one character, since the end, '<' and '&' were handled above, so
        // the loop always advances.
        const std::size_t end = text_.find_first_of("<&", at_);
        const std::string_view run = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        // XML forbids a literal "]]>" in text. Written as "]]&gt;" it passes, because the run
        // stops at the '&'.
        const std::size_t marker = run.find("]]>");
        if (marker != std::string_view::npos) throw Malformed(at_ + marker, "\"]]>\" in text");
        TextOf(open.back()) += run;
        at_ += run.size();
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

std::string Located(std::string_view text, std::size_t offset, const std::string& what) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n' ? 1 : 0;
  return "line " + std::to_string(line) + ": " + what;
}

}  // namespace

XmlParser::Result XmlParser::Parse(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  try {
    // Has to come before the Reader, whose DecodeAt relies on complete, valid sequences.
    CheckCharacters(bytes);
  } catch (const Malformed& error) {
    // The offset counts in the bytes that were checked, so the line is found in those; errors from
    // the Reader below use the normalized text for the same reason.
    return {.error = Located(bytes, error.offset, Printable(error.what()))};
  }
  const std::string text = NormalizeLineEnds(bytes);
  try {
    // The Reader only views `text`, but the nodes own copies of their strings, so the tree may
    // outlive both.
    return {.root = Reader(text).Document()};
  } catch (const Malformed& error) {
    return {.error = Located(text, error.offset, Printable(error.what()))};
  }
}

}  // namespace engine
