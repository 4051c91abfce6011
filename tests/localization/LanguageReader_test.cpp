/*
 * Feeds XML documents to LanguageReader and checks the table of texts it builds for one language.
 * A document comes in as text through SetLanguageOnWeb or from a path through SetLocalLanguage,
 * and the constructor's last argument chooses between the two. Three outcomes are kept apart: the
 * language was found, the document was readable but lacks the language, or the document was
 * refused. The return value, the update flag, the table and the error log together tell which one
 * happened, so the fixture empties the shared log before each test.
 */
#include "localization/LanguageReader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files/FileIo.h"
#include "platform/log/Log.h"
#include "support/LogSearch.h"
#include "support/ScratchFolder.h"

using brinewick::LanguageReader;
using testsupport::LogSearch;

namespace {

struct Reader : ::testing::Test {
  Reader() {
    engine::Log::SetEcho(false);
    // The log outlives a test, so errors left by an earlier one would count in ErrorCount and
    // could satisfy ErrorContaining.
    engine::Log::Clear();
  }
  ~Reader() override { engine::Log::SetEcho(true); }
  LanguageReader reader;
};

struct UnreadableCase {
  const char* what;
  std::string document;
};

class Unreadable : public Reader, public ::testing::WithParamInterface<UnreadableCase> {};

}  // namespace

TEST_F(Reader, ReadsTheFirstElementOfTheLanguageWithKeysFromNameAndUntrimmedText) {
  ASSERT_TRUE(reader.SetLanguageOnWeb(
      "<Lang>\n"
      "  <!-- other languages are skipped -->\n"
      "  <Italian><s name=\"play\">Gioca</s></Italian>\n"
      "  <English>\n"
      "    <s name=\"play\">Play</s>\n"
      "    <anything name=\"spaced\">  a &amp; b\n</anything>\n"
      "    <s name=\"rich\">x<b>y</b><![CDATA[<z>]]></s>\n"
      "    <s>no name</s>\n"
      "  </English>\n"
      "  <English><s name=\"play\">Second</s></English>\n"
      "</Lang>",
      "English"));
  EXPECT_TRUE(reader.update);
  // The four are play, spaced, rich and the nameless string. Reading on into the second English
  // element would have met play again.
  EXPECT_EQ(reader.XML_Strings.size(), 4u);
  EXPECT_EQ(reader.getString("play"), "Play");
  EXPECT_EQ(reader.getString("spaced"), "  a & b\n");
  // Text is gathered through child elements and CDATA in document order: x, then y from inside the
  // b element, then the literal <z>.
  EXPECT_EQ(reader.getString("rich"), "xy<z>");
  // A string without a name attribute is stored under the empty key, and one such string is no
  // error.
  EXPECT_EQ(reader.getString(""), "no name");
  EXPECT_EQ(LogSearch::ErrorCount(), 0u);
}

TEST_F(Reader, AMissingKeyIsLoggedAndEmptyAndKeysAreCaseSensitive) {
  ASSERT_TRUE(reader.SetLanguageOnWeb("<r><English><s name=\"Play\">Play</s></English></r>", "English"));
  EXPECT_EQ(reader.getString("play"), "");
  EXPECT_TRUE(LogSearch::ErrorContaining("This string is not present in the XML file where you're reading: play"));
}

TEST_F(Reader, AMissingLanguageIsLoggedWithTheWordingOfItsSourceAndLeavesAnEmptyTable) {
  const std::string document = "<r><English><s name=\"a\">A</s></English></r>";
  // True only says that the document could be read; update is what tells that the language was not
  // in it.
  EXPECT_TRUE(reader.SetLanguageOnWeb(document, "French"));
  EXPECT_FALSE(reader.update);
  EXPECT_TRUE(reader.XML_Strings.empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("Language does not exists: French"));

  testsupport::ScratchFolder folder;
  const std::string path = (folder.Path() / "ENG.xml").string();
  ASSERT_TRUE(engine::FileIo::Write(path, document));
  // The element is English, so the lower-case name finds nothing: language names are
  // case-sensitive, as keys are.
  LanguageReader local(path, "english", true);
  EXPECT_FALSE(local.update);
  EXPECT_TRUE(LogSearch::ErrorContaining("The specified language does not exist: english"));
  LanguageReader found(path, "English", true);
  EXPECT_EQ(found.getString("a"), "A");
  // With false as the last argument, the first one is the document itself and not a path.
  LanguageReader web(document, "English", false);
  EXPECT_EQ(web.getString("a"), "A");
}

TEST_F(Reader, AMissingFileCannotBeRead) {
  EXPECT_FALSE(reader.SetLocalLanguage("/nonexistent/ENG.xml", "English"));
  EXPECT_FALSE(reader.update);
  EXPECT_TRUE(LogSearch::ErrorContaining("/nonexistent/ENG.xml"));
}

TEST_P(Unreadable, IsRefusedWithAnEmptyTable) {
  EXPECT_FALSE(reader.SetLanguageOnWeb(GetParam().document, "English")) << GetParam().what;
  EXPECT_FALSE(reader.update);
  EXPECT_TRUE(reader.XML_Strings.empty());
  EXPECT_TRUE(LogSearch::ErrorContaining("The language file cannot be read")) << GetParam().what;
}

// From the third case on, each document has an English element, so the refusal comes from its form
// or contents and not from a missing language. The two nameless strings clash because both take
// the empty key.
INSTANTIATE_TEST_SUITE_P(
    Documents, Unreadable,
    ::testing::Values(
        UnreadableCase{"an empty download", ""},
        UnreadableCase{"an error page", "no answer for /Glossaria_Languages/ENG.xml"},
        UnreadableCase{"not well-formed", "<r><English><s name=\"a\">A</English></r>"},
        UnreadableCase{"a second root", "<r><English/></r><r/>"},
        UnreadableCase{"a repeated key", "<r><English><s name=\"a\">1</s><s name=\"a\">2</s></English></r>"},
        UnreadableCase{"two strings without a name", "<r><English><s>1</s><s>2</s></English></r>"},
        UnreadableCase{"a comment in the language", "<r><English><!-- c --><s name=\"a\">A</s></English></r>"},
        UnreadableCase{"text in the language", "<r><English>stray<s name=\"a\">A</s></English></r>"},
        UnreadableCase{"an instruction in the language", "<r><English><?pi?></English></r>"},
        UnreadableCase{"CDATA in the language", "<r><English><![CDATA[x]]></English></r>"}));

TEST_F(Reader, TheLanguageElementsChecksDoNotReachOtherLanguages) {
  EXPECT_TRUE(reader.SetLanguageOnWeb(
      "<r><French>text <!-- c --><s name=\"a\">1</s><s name=\"a\">2</s></French><English><s name=\"a\">A</s></English></r>",
      "English"));
  EXPECT_EQ(reader.getString("a"), "A");
}

// Keys and language names come from files (the table, the stored settings): what the log shows of them
// is escaped, so that a table cannot write to the terminal.
TEST_F(Reader, KeysAndLanguageNamesAreLoggedEscaped) {
  EXPECT_FALSE(reader.SetLanguageOnWeb(
      "<r><English><s name=\"&#10;x&#x9b;2J\">1</s><s name=\"&#10;x&#x9b;2J\">2</s></English></r>", "English"));
  EXPECT_TRUE(LogSearch::ErrorContaining("the key \"\\nx\\u{9b}2J\" is repeated"));
  // The literal is split after \x07 because the F of French is a hex digit and would be read as
  // part of the escape.
  EXPECT_TRUE(reader.SetLanguageOnWeb("<r/>", "\x1b]0;title\x07" "French"));
  EXPECT_TRUE(LogSearch::ErrorContaining("Language does not exists: \\u{1b}]0;title\\u{7}French"));
  EXPECT_FALSE(LogSearch::ErrorContaining("\x1b"));
  EXPECT_FALSE(LogSearch::ErrorContaining("\xc2\x9b"));
}
