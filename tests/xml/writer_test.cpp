/*
 * Builds document trees from literal bytes or fixtures, writes them out and compares the result as
 * exact text. BuildText returns the joined text and leaves the same lines, without their line
 * ends, in the document's Lines, so a test that looks at Lines must build or save first. The
 * round-trip tests read the output into a fresh TXml and save again: equal text shows that reader
 * and writer agree.
 */
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "file_bytes.h"
#include "scratch_folder.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::FixturePath;
using test::ReadBytes;
using test::ScratchFolder;

// The example document: a holds a leaf b (0) and an element c that holds a leaf d (15).
void LoadExample(TXml& document) {
  document.LoadFromBytes("<a><b>0</b><c><d>15</d></c></a>");
}

TEST(Writer, WritesOneLinePerLeafAndTwoPerElement) {
  TXml document;
  LoadExample(document);
  // One header, two leaves at one line and two elements at two lines make 1 + 2 + 4 = 7 entries.
  const std::vector<std::string> expected = {
      "<?xml version=\"1.0\"?>", "<a>", "  <b>0</b>", "  <c>", "    <d>15</d>", "  </c>", "</a>"};
  const std::string text = document.BuildText(false);
  EXPECT_EQ(document.Lines, expected);
  EXPECT_EQ(text,
            "<?xml version=\"1.0\"?>\r\n<a>\r\n  <b>0</b>\r\n  <c>\r\n    <d>15</d>\r\n  </c>\r\n"
            "</a>\r\n");
  // Holds because 0 and 15 have nothing to escape; it doesn't show which leaf form saving writes.
  EXPECT_EQ(document.SaveToString(), text);
}

TEST(Writer, HeaderAndIndentFollowTheSettings) {
  TXml document;
  LoadExample(document);
  document.IncludeHeader = false;
  document.AutoIndent = false;
  EXPECT_EQ(document.BuildText(false), "<a>\r\n<b>0</b>\r\n<c>\r\n<d>15</d>\r\n</c>\r\n</a>\r\n");
  EXPECT_EQ(document.IndentFor(3), "");

  document.IncludeHeader = true;
  document.AutoIndent = true;
  document.Encoding = "windows-1251";
  // The part brings its own leading blank, so it can follow the version directly.
  EXPECT_EQ(document.EncodingPart(), " encoding=\"windows-1251\"");
  // Called for its effect on Lines; the returned text isn't needed.
  document.BuildText(false);
  EXPECT_EQ(document.Lines.front(), "<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
  // Two blanks a level: 3 gives six, 0 gives none.
  EXPECT_EQ(document.IndentFor(3), "      ");
  EXPECT_EQ(document.IndentFor(0), "");
}

TEST(Writer, TagsCarryTheAttributeOnlyWhenItHasAName) {
  TXmlNode node(nullptr);
  node.Name = "item";
  EXPECT_EQ(node.OpeningTag(), "<item>");
  // The name alone decides: a value without a name is dropped, while a name with an empty value is
  // still written.
  node.Attribute.Value = "lost";
  EXPECT_EQ(node.OpeningTag(), "<item>");
  node.Attribute.Name = "name";
  node.Attribute.Value = "";
  EXPECT_EQ(node.OpeningTag(), "<item name=\"\">");
  node.Attribute.Value = "a & b";  // names and values are written as held
  EXPECT_EQ(node.OpeningTag(), "<item name=\"a & b\">");
  EXPECT_EQ(node.ClosingTag(), "</item>");
}

TEST(Writer, EmptyLeafAndMultiLineLeafStayOnOneLine) {
  TXml document;
  document.LoadFromBytes("<a>\n<e></e>\n<m>1\n2</m>\n</a>\n");
  document.BuildText(false);
  // Entry 0 is the header and entry 1 the opening tag of a, so the children start at 2.
  EXPECT_EQ(document.Lines[2], "  <e></e>");
  // The bare \n comes out as \r\n inside a single entry, so an entry of Lines may span several
  // lines of the output.
  EXPECT_EQ(document.Lines[3], "  <m>1\r\n2</m>");
}

TEST(Writer, ReadingAndSavingNormalisesTheLayout) {
  TXml document;
  // The declared encoding, the blank space between tags and the stray x after the inner element
  // all vanish, since the saved text equals that of the plain example.
  document.LoadFromBytes(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>  <b>0</b>\n\n\t<c><d>15</d>  </c>x</a>");
  TXml example;
  LoadExample(example);
  EXPECT_EQ(document.SaveToString(), example.SaveToString());
}

TEST(Writer, WhatItWritesReadsBackToTheSameTree) {
  TXml document;
  document.LoadFromFile(FixturePath("xml/catalogue_cp1251.xml"));
  SetInteger(document.Nodes.NodeAt(0)->Children.NodeAt(0)->Children.NodeByName("price"), -7);
  const std::string saved = document.SaveToString();

  TXml reread;
  reread.LoadFromBytes(saved);
  EXPECT_EQ(reread.SaveToString(), saved);
  const TXmlNode* item = reread.Nodes.NodeAt(0)->Children.NodeAt(0);
  EXPECT_EQ(item->Attribute.Value, "Меч Гнева"_cp1251);
  EXPECT_EQ(AsInteger(item->Children.NodeByName("price")), -7);
}

// A tag that begins with control characters leaves a name the reader would take for a closing
// tag or a declaration if it stood first in a tag; written after a blank, the tree comes back.
TEST(Writer, NamesThatBeginLikeOtherTagsReadBackInTheirPlace) {
  TXml document;
  // Each </> closes the innermost open element: the first ends ?x, the second /material, which
  // makes prices a child of /material. A hex escape runs on over hex digits, so the character
  // after \x18 or \x01 must not be one.
  document.LoadFromBytes(
      "<config><\x18/material><\x01?x a=\"1\"><p>5</p></><prices>7</prices>"
      "</></config>");
  const std::string saved = document.SaveToString();
  EXPECT_NE(saved.find("< /material>"), std::string::npos);
  EXPECT_NE(saved.find("< ?x a=\"1\">"), std::string::npos);

  TXml reread;
  reread.LoadFromBytes(saved);
  EXPECT_EQ(reread.SaveToString(), saved);
  // Stops the test here if the root is missing, before the nodes below are dereferenced.
  ASSERT_EQ(reread.Nodes.Count(), 1);
  const TXmlNode* material = reread.Nodes.NodeAt(0)->Children.NodeAt(0);
  EXPECT_EQ(material->Name, "/material");
  EXPECT_EQ(material->Children.NodeAt(0)->Name, "?x");
  EXPECT_EQ(AsInteger(material->Children.NodeByName("prices")), 7);
}

TEST(Writer, AnEmptyDocumentWritesNothing) {
  TXml document;
  // A leftover entry shows that building clears Lines even when there are no nodes; the header is
  // left out as well.
  document.Lines = {"stale"};
  EXPECT_EQ(document.BuildText(false), "");
  EXPECT_TRUE(document.Lines.empty());
  EXPECT_EQ(document.SaveToString(), "");
}

TEST(Writer, DecodeChoosesBetweenHeldAndUnescapedLeafTexts) {
  TXml document;
  document.LoadFromBytes("<a>x&amp;y &lt;b&gt; \"q\" 'p'</a>");
  document.IncludeHeader = false;
  // Reading escapes a leaf text once more, so &amp; in the source is held as &amp;amp;. Passing
  // false writes that held form, true takes the one level off and gives back the source text.
  EXPECT_EQ(document.BuildText(false),
            "<a>x&amp;amp;y &amp;lt;b&amp;gt; &quot;q&quot; &apos;p&apos;</a>\r\n");
  EXPECT_EQ(document.BuildText(true), "<a>x&amp;y &lt;b&gt; \"q\" 'p'</a>\r\n");
}

// Saving once wrote the held, escaped form, so every read and save added one "amp;" per
// ampersand: a&b, then a&amp;b, then a&amp;amp;b.
TEST(Writer, ReadAndSaveCyclesKeepTheLeafTexts) {
  // Saving normalises the layout, so the fixture must already have the writer's line ends and
  // indents to compare equal.
  const std::string original = ReadBytes(FixturePath("xml/escaped_texts.xml"));
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  test::WriteBytes(file, original);
  // Every cycle reads what the one before wrote, so a change made by each pass would add up.
  for (int cycle = 0; cycle < 3; ++cycle) {
    TXml document;
    document.LoadFromFile(file);
    document.SaveToFile(file);
    ASSERT_EQ(ReadBytes(file), original) << "after cycle " << cycle + 1;
  }
  TXml document;
  document.LoadFromFile(file);
  EXPECT_EQ(UnescapedText(document.Nodes.NodeAt(0)->Children.NodeByName("note")), "Soul & Spirit");
  EXPECT_EQ(AsInteger(document.Nodes.NodeAt(0)->Children.NodeByName("price")), 1500);
}

TEST(Writer, SavingTwiceGivesTheSameTextAndKeepsTheLastLines) {
  TXml document;
  LoadExample(document);
  const std::string first = document.SaveToString();
  SetInteger(document.Nodes.NodeAt(0)->Children.NodeByName("b"), 9);
  const std::string second = document.SaveToString();
  // Saving leaves the tree as it was, and Lines then shows the value 9 from the latest save.
  EXPECT_EQ(document.SaveToString(), second);
  EXPECT_NE(first, second);
  EXPECT_EQ(document.Lines[2], "  <b>9</b>");
}

}  // namespace
}  // namespace tessaly
