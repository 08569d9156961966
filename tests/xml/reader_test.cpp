/*
 * Exercises the XML reader by loading small documents, from literal bytes or fixture files, and
 * checking the tree that results. Most tests go through Loaded and compare Outline's
 * one-line-per-node dump. Where the dump hides something, such as the text of a node with
 * children, they look at the nodes directly. Others call ParseTag or ParseText themselves, below
 * the loading step that normalizes line ends. The expectations pin down a lenient dialect: one
 * attribute per tag, closing tags matched by position rather than by name, and no special handling
 * of comments or self-closing tags.
 */
#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "base/failure.h"
#include "base/utf8_path.h"
#include "failure_matcher.h"
#include "file_bytes.h"
#include "scratch_folder.h"
#include "system_errors.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::FailsWith;

using test::FixturePath;
using test::ScratchFolder;
using test::WriteBytes;

TXmlNode* Child(const TXmlNode* node, int index) {
  return node->Children.NodeAt(index);
}

// A tree as one line per node: indentation, name, [attribute=value], {text}.
std::string Outline(const TXml& document) {
  // Walks the tree with an explicit stack instead of recursion. Siblings are pushed last to first,
  // so the first is popped first and its whole subtree is printed before the next sibling.
  std::string out;
  std::vector<std::pair<const TXmlNode*, int>> pending;
  for (int i = document.Nodes.Count() - 1; i >= 0; --i)
    pending.push_back({document.Nodes.NodeAt(i), 0});
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    out += std::string(2 * depth, ' ') + node->Name;
    if (!node->Attribute.Name.empty())
      out += " [" + node->Attribute.Name + "=" + node->Attribute.Value + "]";
    // Only leaves show their text, and they show it even when empty, as "{}". The text of a node
    // with children has to be checked separately.
    if (node->IsLeaf()) out += " {" + node->Text + "}";
    out += "\n";
    for (int i = node->Children.Count() - 1; i >= 0; --i)
      pending.push_back({node->Children.NodeAt(i), depth + 1});
  }
  return out;
}

// Tests that keep node pointers first store the returned document in a variable, because a
// temporary is destroyed at the end of its full expression.
std::unique_ptr<TXml> Loaded(std::string_view bytes) {
  auto document = std::make_unique<TXml>();
  document->LoadFromBytes(bytes);
  return document;
}

TEST(Reader, ReadsTheWorkedExample) {
  TXml document;
  document.LoadFromBytes(
      "<?xml version=\"1.0\"?>\r\n<list>\r\n  <entry name=\"first\">\r\n"
      "    <count>12</count>\r\n  </entry>\r\n</list>\r\n");
  ASSERT_EQ(document.Nodes.Count(), 1);
  const TXmlNode* list = document.Nodes.NodeByName("list");
  const TXmlNode* entry = list->Children.NodeByName("entry");
  const TXmlNode* count = entry->Children.NodeByName("count");
  EXPECT_EQ(list->Children.Count(), 1);
  EXPECT_EQ(entry->Attribute.Name, "name");
  EXPECT_EQ(entry->Attribute.Value, "first");
  EXPECT_EQ(AsInteger(count), 12);
  EXPECT_EQ(count->Parent, entry);
  EXPECT_EQ(entry->Parent, list);
  EXPECT_EQ(list->Parent, nullptr);
  // The last run of text before each closing tag stays as the element's text.
  EXPECT_EQ(entry->Text, "\r\n  ");
  EXPECT_EQ(list->Text, "\r\n");
  EXPECT_EQ(document.Nodes.Current, nullptr);
}

TEST(Reader, DeclarationsAndTextOutsideElementsAreDropped) {
  EXPECT_EQ(Loaded("<?xml version=\"1.0\"?>\n")->Nodes.Count(), 0);
  // The byte order mark and "lead" come before any element and "tail" comes between two, so
  // neither has a node to belong to. The processing instruction inside <a> leaves the "1" already
  // read in place.
  EXPECT_EQ(Outline(*Loaded("\xEF\xBB\xBFlead<a>1<?pi x?></a>tail\n<b>2</b>")), "a {1}\nb {2}\n");
}

TEST(Reader, AnyLineEndBecomesCarriageReturnAndLineFeed) {
  const std::string crLf = "<a>\r\n  <b> 7 </b>\r\n  <c>x\r\ny</c>\r\n</a>\r\n";
  const std::string expected = "a\n  b { 7 }\n  c {x\r\ny}\n";
  for (const std::string& bytes : {crLf, std::string("<a>\n  <b> 7 </b>\n  <c>x\ny</c>\n</a>\n"),
                                   std::string("<a>\r  <b> 7 </b>\r  <c>x\ry</c>\r</a>")}) {
    const auto document = Loaded(bytes);
    EXPECT_EQ(Outline(*document), expected);
    // Outline omits this text because <a> has children, so the line end before </a> is checked
    // here.
    EXPECT_EQ(document->Nodes.NodeAt(0)->Text, "\r\n");
  }
  // A CR LF pair is one line end; LF CR is two.
  EXPECT_EQ(Outline(*Loaded("<a>x\n\ry</a>")), "a {x\r\n\r\ny}\n");
}

TEST(Reader, TagsSplitIntoNameAndOneAttribute) {
  struct Case {
    std::string tag, name, attribute, value;
  };
  // The rows follow one pattern. Without an equals sign the whole tag is the name. Otherwise the
  // first blank ends the name, and the attribute name runs up to the equals sign. The value starts
  // at the first double quote and runs to the end of the tag, loses its quotes and is trimmed:
  // name="a" grade="D" gives "a grade=D". Without a double quote the whole remainder becomes the
  // value, as in name='x'.
  const Case cases[] = {
      {"<recipe name=\"a b\">", "recipe", "name", "a b"},
      {"<item name=\"a\" grade=\"D\">", "item", "name", "a grade=D"},
      {"<e name='x'>", "e", "name", "name='x'"},
      {"<e name=x>", "e", "name", "name=x"},
      {"<e   name = \" v \" >", "e", "name", "v"},
      {"<e name=\"\">", "e", "name", ""},
      {"<e name=\"a\"b\">", "e", "name", "ab"},
      {"<item name=\"x\"/>", "item", "name", "x/"},
      {"<config >", "config", "", ""},
      {"<e/>", "e/", "", ""},
      {"<a b c>", "a b c", "", ""},
      {"<>", "", "", ""},
      {"<a=b c>", "a=b", "c", "c"},  // with no equals sign after the blank the rest is the name
      {"<e x=\"1 > 0\">", "e", "x", "1 > 0"},
      {"name=\"v\"", "", "name", "v"},   // without brackets nothing is cut off
      {"<e \"x=1\">", "e", "x", "x=1"},  // the attribute name keeps no quote
  };
  for (const Case& c : cases) {
    TXmlNode node(nullptr);
    node.ParseTag(c.tag);
    EXPECT_EQ(node.Name, c.name) << c.tag;
    EXPECT_EQ(node.Attribute.Name, c.attribute) << c.tag;
    EXPECT_EQ(node.Attribute.Value, c.value) << c.tag;
  }
}

// A quote in the attribute name once made the value take in the name's tail at every save
// and read: <e "x=1"> became <e "x="x=1">, then <e "x="x=x=1">.
TEST(Reader, AQuotedAttributeNameDoesNotGrowFromSaveToSave) {
  TXml document;
  document.LoadFromBytes("<e \"x=1\">2</e>");
  // The first save is the reference, not the input: reading it back and saving again must
  // reproduce the same bytes.
  std::string saved = document.SaveToString();
  for (int cycle = 0; cycle < 3; ++cycle) {
    TXml reread;
    reread.LoadFromBytes(saved);
    EXPECT_EQ(reread.Nodes.NodeAt(0)->Attribute.Value, "x=1");
    ASSERT_EQ(reread.SaveToString(), saved);
  }
}

TEST(Reader, TagsBrokenOverLines) {
  const auto indented = Loaded("<item\n    name=\"x\">1</item>\n");
  // Only a blank separates name from attribute, not a line end. Here the first blank follows the
  // line end, so the name keeps "\r\n". In the next case there is no blank at all, so the name is
  // empty and "item" slides into the attribute name.
  EXPECT_EQ(indented->Nodes.NodeAt(0)->Name, "item\r\n");
  EXPECT_EQ(indented->Nodes.NodeAt(0)->Attribute.Name, "name");

  const auto unindented = Loaded("<item\nname=\"x\">1</item>\n");
  EXPECT_EQ(unindented->Nodes.NodeAt(0)->Name, "");
  EXPECT_EQ(unindented->Nodes.NodeAt(0)->Attribute.Name, "item\r\nname");
  EXPECT_EQ(unindented->Nodes.NodeAt(0)->Attribute.Value, "x");

  const auto quoted = Loaded("<e name=\"a\nb\">1</e>\n");
  EXPECT_EQ(quoted->Nodes.NodeAt(0)->Attribute.Value, "a\r\nb");
}

TEST(Reader, AQuoteDoesNotProtectAGreaterThanSign) {
  // The tag ends at the first greater-than sign, leaving <e x="1 > to parse, whose value trims to
  // "1". The rest, up to </e>, is ordinary text and is escaped. ParseTag alone, given the whole
  // tag, keeps "1 > 0".
  const auto document = Loaded("<e x=\"1 > 0\">t</e>");
  const TXmlNode* e = document->Nodes.NodeAt(0);
  EXPECT_EQ(e->Attribute.Value, "1");
  EXPECT_EQ(e->Text, " 0&quot;&gt;t");
}

TEST(Reader, SelfClosingTagsStayOpenAndNest) {
  TXml document;
  document.LoadFromFile(FixturePath("xml/self_closing.xml"));
  EXPECT_EQ(Outline(document), "items\n  item [name=a/]\n    item [name=b/] {\r\n}\n");
  // </items> closed the innermost item, so the first one is still open.
  const TXmlNode* first = Child(document.Nodes.NodeAt(0), 0);
  EXPECT_EQ(document.Nodes.Current, first);

  // Each slash is just part of a name, so every element nests in the one before, and </a> closes
  // d/, the innermost.
  EXPECT_EQ(Outline(*Loaded("<a><b/><c/><d/></a>")), "a\n  b/\n    c/\n      d/ {}\n");
}

TEST(Reader, ACommentOpensAnElement) {
  TXml document;
  document.LoadFromFile(FixturePath("xml/comment_first.xml"));
  ASSERT_EQ(document.Nodes.Count(), 1);
  const TXmlNode* comment = document.Nodes.NodeAt(0);
  EXPECT_EQ(comment->Name, "!-- prices of the user --");
  EXPECT_EQ(document.Nodes.NodeByName("config"), nullptr);
  EXPECT_EQ(AsInteger(comment->Children.NodeByName("config")->Children.NodeByName("price")), 5);
  // </config> closed config, but nothing closes the comment element, so it is still current at the
  // end.
  EXPECT_EQ(document.Nodes.Current, comment);

  // A comment that holds a greater-than sign ends there.
  EXPECT_EQ(Outline(*Loaded("<!-- a > b --><c>1</c>")), "!-- a\n  c {1}\n");
}

TEST(Reader, TextIsStoredEscapedAndUndecoded) {
  const auto document = Loaded("<a>x &amp; y &lt; 'z\" > &#65;</a>");
  EXPECT_EQ(document->Nodes.NodeAt(0)->Text, "x &amp;amp; y &amp;lt; &apos;z&quot; &gt; &amp;#65;");
  // Storing escapes each ampersand once more, and UnescapedText undoes just that layer. The result
  // is the source spelling: "&#65;" does not become "A".
  EXPECT_EQ(UnescapedText(document->Nodes.NodeAt(0)), "x &amp; y &lt; 'z\" > &#65;");
}

TEST(Reader, ANulByteEndsTheText) {
  EXPECT_EQ(Outline(*Loaded(std::string_view("<a>1</a>\0<b>2</b>", 17))), "a {1}\n");
  // The line end added after the last line is text of the open element, but for its last byte.
  EXPECT_EQ(Outline(*Loaded(std::string_view("<a>1\0</a>", 9))), "a {1\r}\n");
  // The length is passed explicitly, since a view built from the bare literal would stop at the
  // NUL and hide what follows it.
  EXPECT_EQ(Loaded(std::string_view("\0<a>1</a>", 9))->Nodes.Count(), 0);
}

TEST(Reader, UnbalancedOrUnfinishedInputNeverFails) {
  // Surplus closing tags close nothing; the later elements go to the top level.
  auto surplus = Loaded("</x><a>1</a></a></b><c>2</c>");
  EXPECT_EQ(Outline(*surplus), "a {1}\nc {2}\n");
  // Closing tags with nothing open leave Current null, which is why <c> lands beside <a>.
  EXPECT_EQ(surplus->Nodes.Current, nullptr);

  // A tag that never ends is dropped, with the rest of the text.
  EXPECT_EQ(Outline(*Loaded("<a>text<b name=\"x\n")), "a {text}\n");
  EXPECT_EQ(Outline(*Loaded("<")), "");
  EXPECT_EQ(Outline(*Loaded("<a")), "");

  // Unclosed elements stay open: Current is the innermost one.
  auto open = Loaded("<a><b>1");
  EXPECT_EQ(open->Nodes.Current, Child(open->Nodes.NodeAt(0), 0));
}

TEST(Reader, ParseTextNeverLooksAtTheLastCharacter) {
  TXml document;
  // ParseText gets its input without the line end that loading appends. That appended line end is
  // what keeps the final character of real text from being lost after a load.
  document.ParseText("");
  document.ParseText("x");
  EXPECT_EQ(document.Nodes.Count(), 0);

  document.ParseText("<a>abc");  // the run stops before the last character
  EXPECT_EQ(document.Nodes.NodeAt(0)->Text, "ab");

  TXml closed;
  closed.ParseText("<a>1</a>");  // a tag may still end there
  EXPECT_EQ(Outline(closed), "a {1}\n");
  EXPECT_EQ(closed.Nodes.Current, nullptr);
}

TEST(Reader, LoadingAddsToTheDocument) {
  TXml document;
  document.LoadFromFile(FixturePath("xml/escaped_texts.xml"));
  document.LoadFromFile(FixturePath("xml/escaped_texts.xml"));
  EXPECT_EQ(document.Nodes.Count(), 2);
  EXPECT_EQ(document.Nodes.NodeAt(0)->Name, "config");
  // Both roots share a name, so they are told apart by index.
  EXPECT_EQ(document.Nodes.NodeAt(1)->Name, "config");

  document.LoadFromBytes("");
  EXPECT_EQ(document.Nodes.Count(), 2);
}

TEST(Reader, KeepsWindows1251BytesAsTheyAre) {
  TXml document;
  document.LoadFromFile(FixturePath("xml/catalogue_cp1251.xml"));
  const TXmlNode* items = document.Nodes.NodeByName("items");
  ASSERT_NE(items, nullptr);
  const TXmlNode* second = items->Children.NodeAt(1);
  // The node holds the file's single-byte characters, so the expected text is converted to
  // Windows-1251 before comparing.
  EXPECT_EQ(second->Attribute.Value, "Щит «Ёж» №2"_cp1251);
  EXPECT_EQ(AsInteger(second->Children.NodeByName("crystals")), 480);
  EXPECT_EQ(AsString(items->Children.NodeByName("note")), "Цена в тысячах; ёмкость — 300"_cp1251);
}

TEST(Reader, FileFailuresLeaveTheDocumentAsItWas) {
  ScratchFolder folder;
  TXml document;
  // Starting with content makes it visible if a failed load clears or alters the tree.
  document.LoadFromBytes("<keep>1</keep>");
  const std::string missing = folder.File("missing.xml");
  EXPECT_THAT([&] { document.LoadFromFile(missing); },
              FailsWith("Cannot open file \"" + missing + "\". " + test::NoSuchFileText()));
  const std::string itself = Utf8FromPath(folder.Path());
  EXPECT_THAT([&] { document.LoadFromFile(itself); },
              FailsWith("Cannot open file \"" + itself + "\". " + test::FolderAsFileText()));
  EXPECT_EQ(Outline(document), "keep {1}\n");

  WriteBytes(folder.File("empty.xml"), "");
  // An empty file is no failure: the load succeeds and adds nothing.
  document.LoadFromFile(folder.File("empty.xml"));
  EXPECT_EQ(Outline(document), "keep {1}\n");
}

}  // namespace
}  // namespace tessaly
