/*
 * Gives whole documents to the XML parser and checks that it either refuses them with a reason or
 * builds the right tree. Two parameterised suites run over tables: documents that must be refused,
 * and documents that must be read, judged by the joined text of their root. The separate tests
 * cover what the tables leave out, such as exact error wording, attributes, and the kind and order
 * of child nodes. A result without a root carries an error text, which is streamed into the checks
 * so that an unexpected refusal explains itself.
 */
#include "platform/xml/XmlParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::XmlNode;
using engine::XmlParser;

namespace {

struct MalformedCase {
  const char* what;
  // A std::string, since some documents contain NUL bytes that a C string could not carry.
  std::string document;
};

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

// The root's text content, which each well-formed case below is checked by.
struct WellFormedCase {
  const char* what;
  std::string document;
  std::string rootText;
};

class WellFormed : public ::testing::TestWithParam<WellFormedCase> {};

// A depth of 2 gives "<a><a></a></a>". The tables use it at MAX_DEPTH, which must be read, and at
// MAX_DEPTH + 1, which must be refused, so the limit is held from both sides.
std::string Nested(std::size_t depth) {
  std::string open, close;
  for (std::size_t i = 0; i < depth; ++i) open += "<a>", close += "</a>";
  return open + close;
}

// An element with `count` distinct attributes, then `tail` (another attribute, or nothing).
std::string ManyAttributes(std::size_t count, const std::string& tail) {
  // With a count of 2 and the tail ' a0=""' the result is '<a a0="" a1="" a0=""/>'. The tail has
  // to bring its own leading space, or the row would fail for the missing space and not for the
  // repeated name.
  std::string tag = "<a";
  for (std::size_t i = 0; i < count; ++i) tag += " a" + std::to_string(i) + "=\"\"";
  return tag + tail + "/>";
}

}  // namespace

TEST_P(Malformed, IsRefusedWithAReason) {
  const XmlParser::Result result = XmlParser::Parse(GetParam().document);
  EXPECT_FALSE(result.root) << GetParam().what;
  // The tables ask for no more than the start of the message, so its wording can change without
  // touching them.
  EXPECT_TRUE(result.error.starts_with("line ")) << result.error;
}

// Rows with NUL bytes state their length, 10 and 8, because a plain literal would end at the first
// NUL. The huge character reference is past what 64 bits hold, so a parser that let the number
// wrap round could take it for a valid character. The repeats among 5000 attributes hit the first
// name and one in the middle, the latter with another value, since the name alone makes a repeat.
INSTANTIATE_TEST_SUITE_P(
    Documents, Malformed,
    ::testing::Values(
        MalformedCase{"empty", ""}, MalformedCase{"only white space", " \n\t"},
        MalformedCase{"only a comment", "<!-- nothing -->"},
        MalformedCase{"mismatched tags", "<a><b></a></b>"}, MalformedCase{"unclosed root", "<a><b/>"},
        MalformedCase{"unclosed child", "<a><b></a>"}, MalformedCase{"stray end tag", "</a>"},
        MalformedCase{"two roots", "<a/><b/>"}, MalformedCase{"text after the root", "<a/>x"},
        MalformedCase{"text before the root", "x<a/>"},
        MalformedCase{"undefined entity", "<a>&nbsp;</a>"}, MalformedCase{"bare ampersand", "<a>fish & chips</a>"},
        MalformedCase{"entity without semicolon", "<a>&amp</a>"},
        MalformedCase{"character reference to NUL", "<a>&#0;</a>"},
        MalformedCase{"character reference to a control", "<a>&#x1B;</a>"},
        MalformedCase{"character reference to a surrogate", "<a>&#xD800;</a>"},
        MalformedCase{"character reference to U+FFFE", "<a>&#xFFFE;</a>"},
        MalformedCase{"character reference past U+10FFFF", "<a>&#x110000;</a>"},
        MalformedCase{"character reference with no digits", "<a>&#;</a>"},
        MalformedCase{"decimal reference with hex digits", "<a>&#1F;</a>"},
        MalformedCase{"huge character reference", "<a>&#99999999999999999999;</a>"},
        MalformedCase{"invalid UTF-8 byte", "<a>\xFF</a>"}, MalformedCase{"cut-short UTF-8", "<a>\xE3\x81</a>"},
        MalformedCase{"overlong UTF-8", "<a>\xC0\xAF</a>"},
        MalformedCase{"UTF-8 surrogate", "<a>\xED\xA0\x80</a>"},
        MalformedCase{"UTF-16 document", std::string("\xFF\xFE<\0a\0/\0>\0", 10)},
        MalformedCase{"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>"},
        MalformedCase{"declaration without version", "<?xml encoding=\"UTF-8\"?><a/>"},
        MalformedCase{"version 2.0", "<?xml version=\"2.0\"?><a/>"},
        MalformedCase{"declaration after white space", " <?xml version=\"1.0\"?><a/>"},
        MalformedCase{"declaration inside the root", "<a><?xml version=\"1.0\"?></a>"},
        MalformedCase{"control character in text", std::string("<a>\x01</a>")},
        MalformedCase{"NUL in text", std::string("<a>\0</a>", 8)},
        MalformedCase{"repeated attribute", "<a name=\"x\" name=\"y\"/>"},
        MalformedCase{"first of many attributes repeated last", ManyAttributes(5000, " a0=\"\"")},
        MalformedCase{"one of many attributes repeated", ManyAttributes(5000, " a2500=\"x\"")},
        MalformedCase{"unquoted attribute", "<a name=x/>"},
        MalformedCase{"attribute without value", "<a name/>"},
        MalformedCase{"attributes without space", "<a x=\"1\"y=\"2\"/>"},
        MalformedCase{"less-than in an attribute", "<a name=\"<\"/>"},
        MalformedCase{"undefined entity in an attribute", "<a name=\"&bogus;\"/>"},
        MalformedCase{"name starting with a digit", "<1a/>"}, MalformedCase{"space after the less-than", "< a/>"},
        MalformedCase{"double hyphen in a comment", "<a><!-- a -- b --></a>"},
        MalformedCase{"comment ending in three hyphens", "<a><!-- a ---></a>"},
        MalformedCase{"unterminated comment", "<a><!-- a </a>"},
        MalformedCase{"unterminated CDATA", "<a><![CDATA[x</a>"},
        MalformedCase{"CDATA end in text", "<a>]]></a>"},
        MalformedCase{"CDATA outside the root", "<![CDATA[x]]><a/>"},
        MalformedCase{"internal DTD subset", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"},
        MalformedCase{"DOCTYPE after the root", "<a/><!DOCTYPE a>"},
        MalformedCase{"markup declaration in content", "<a><!ENTITY e \"x\"></a>"},
        MalformedCase{"too deep", Nested(XmlParser::MAX_DEPTH + 1)}));

TEST(XmlRefusal, QuotesTheDocumentsBytesEscaped) {
  const XmlParser::Result result =
      XmlParser::Parse("<?xml version=\"1.0\" encoding=\"x\xc2\x9b[2J\tq\"?><a/>");
  ASSERT_FALSE(result.root);
  // The encoding name is quoted in capitals, so x and q come back as X and Q. The control
  // character U+009B and the tab appear as escapes, which keeps a document from putting raw
  // control bytes into the message.
  EXPECT_EQ(result.error, "line 1: unsupported encoding \"X\\u{9b}[2J\\tQ\" (only UTF-8 is read)");
}

TEST(XmlTree, ManyDistinctAttributesAreAllKept) {
  // The counterpart to the repeated-attribute rows: the same large tag without a repeat must pass,
  // with its last name still found.
  const XmlParser::Result result = XmlParser::Parse(ManyAttributes(5000, ""));
  ASSERT_TRUE(result.root) << result.error;
  EXPECT_EQ(result.root->attributes.size(), 5000u);
  ASSERT_NE(result.root->Attribute("a4999"), nullptr);
}

TEST_P(WellFormed, IsReadWithItsText) {
  const XmlParser::Result result = XmlParser::Parse(GetParam().document);
  ASSERT_TRUE(result.root) << GetParam().what << ": " << result.error;
  EXPECT_EQ(result.root->TextContent(), GetParam().rootText) << GetParam().what;
}

// A CR LF pair or a lone CR written in the document becomes one LF, so "1\r\n2\r3" reads as three
// lines, while a carriage return given as a reference stays. Text is joined in document order
// through child elements and CDATA: x, y, z and w make "xyzw". Entities inside CDATA are not
// decoded.
INSTANTIATE_TEST_SUITE_P(
    Documents, WellFormed,
    ::testing::Values(
        WellFormedCase{"empty root", "<a/>", ""},
        WellFormedCase{"text kept untrimmed", "<a>  two  words \n</a>", "  two  words \n"},
        WellFormedCase{"predefined entities", "<a>&lt;&gt;&amp;&apos;&quot;</a>", "<>&'\""},
        WellFormedCase{"character references", "<a>&#65;&#x42;&#x10348;&#xe9;</a>", "AB\xF0\x90\x8D\x88\xC3\xA9"},
        WellFormedCase{"reference to a carriage return survives", "<a>&#13;</a>", "\r"},
        WellFormedCase{"CDATA kept as written", "<a><![CDATA[<b>&amp;</b>]]></a>", "<b>&amp;</b>"},
        WellFormedCase{"text joined across children", "<a>x<b>y<c>z</c></b><![CDATA[w]]></a>", "xyzw"},
        WellFormedCase{"comments and instructions are no text", "<a>x<!-- c -->y<?pi data?>z</a>", "xyz"},
        WellFormedCase{"CRLF and lone CR become LF", "<a>1\r\n2\r3</a>", "1\n2\n3"},
        WellFormedCase{"greater-than in text", "<a>a > b</a>", "a > b"},
        WellFormedCase{"Korean text and names", "<한국어>안녕하세요</한국어>", "안녕하세요"},
        WellFormedCase{"byte-order mark", "\xEF\xBB\xBF<a>x</a>", "x"},
        WellFormedCase{"full declaration", "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\n<a>x</a>", "x"},
        WellFormedCase{"version 1.1 declaration", "<?xml version='1.1'?><a/>", ""},
        WellFormedCase{"prolog and epilog", "<!-- p --><?pi?>\n<!DOCTYPE a SYSTEM \"a.dtd\">\n<a>x</a>\n<!-- e -->\n", "x"},
        WellFormedCase{"public DOCTYPE", "<!DOCTYPE a PUBLIC \"-//Us//Lang 1.0//EN\" 'a.dtd'><a/>", ""},
        WellFormedCase{"white space in end tag", "<a>x</a  >", "x"},
        WellFormedCase{"empty comment", "<a><!----></a>", ""},
        WellFormedCase{"instruction named like xml", "<?xml-stylesheet href='s'?><a/>", ""},
        WellFormedCase{"deepest allowed", Nested(XmlParser::MAX_DEPTH), ""}));

TEST(XmlTree, AttributesAreDecodedAndNormalizedAndChildrenKeepTheirKindAndOrder) {
  const XmlParser::Result result = XmlParser::Parse(
      "<root>\n  <!-- note -->\n  <e name='a&amp;b' tab=\"x\ty&#9;z\" line=\"1\r\n2\"/>\n  <?go now?>\n  <e name=\"&#x41;\"/>\n</root>");
  ASSERT_TRUE(result.root) << result.error;
  // Refers into the result, which has to stay alive while the nodes are looked at.
  const XmlNode& root = *result.root;
  EXPECT_EQ(root.name, "root");
  std::vector<XmlNode::Kind> kinds;
  for (const XmlNode& child : root.children) kinds.push_back(child.kind);
  using K = XmlNode::Kind;
  // White space between the children is kept as text, so five of the nine nodes are TEXT. This
  // fixes the indexes used below: the comment is 1, the elements are 3 and 7, and the instruction
  // is 5.
  EXPECT_EQ(kinds, (std::vector{K::TEXT, K::COMMENT, K::TEXT, K::ELEMENT, K::TEXT, K::PROCESSING_INSTRUCTION, K::TEXT,
                                K::ELEMENT, K::TEXT}));
  EXPECT_EQ(root.children[1].value, " note ");
  // The instruction is split at its first white space: the target becomes the name, and the value
  // starts after the gap. A comment, in contrast, keeps its outer spaces.
  EXPECT_EQ(root.children[5].name, "go");
  EXPECT_EQ(root.children[5].value, "now");

  const XmlNode* first = root.FirstChildElement("e");
  ASSERT_NE(first, nullptr);
  // The pointer leads to the node inside children and is no copy, so it is valid as long as the
  // tree is.
  EXPECT_EQ(first, &root.children[3]);
  EXPECT_EQ(*first->Attribute("name"), "a&b");
  EXPECT_EQ(*first->Attribute("tab"), "x y\tz");  // a literal tab becomes a space, a referenced one stays
  // The line break is first reduced to one LF and then to one space; handling CR and LF separately
  // would leave two.
  EXPECT_EQ(*first->Attribute("line"), "1 2");
  // Names are matched by case, here and for elements below, and a name that is not found gives
  // null.
  EXPECT_EQ(first->Attribute("Name"), nullptr);
  EXPECT_EQ(*root.children[7].Attribute("name"), "A");
  EXPECT_EQ(root.FirstChildElement("E"), nullptr);
}

TEST(XmlTree, ErrorsNameTheLine) {
  const XmlParser::Result result = XmlParser::Parse("<a>\n<b>\r\n</c>\n</a>");
  ASSERT_FALSE(result.root);
  EXPECT_EQ(result.error, "line 3: </c> closes <b>");
}
