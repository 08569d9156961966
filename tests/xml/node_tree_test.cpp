/*
 * Checks the parts a document is made of: node lists with lookup by index and name, the cleaning
 * of attributes, the helpers that read and write a node's text, and depth. Trees are built by hand
 * or loaded from a short text. A node type that counts its live instances shows at the end that
 * releasing a document releases its whole tree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/failure.h"
#include "failure_matcher.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::FailsWith;

// Builds a node with a name under a list, as the reader would.
TXmlNode* AddNamed(TXmlNodeList& list, TXmlNode* parent, const std::string& name) {
  auto node = std::make_unique<TXmlNode>(parent);
  node->Name = name;
  // The pointer is taken before the node moves into the list, which owns it from then on. It stays
  // valid only as long as the node does.
  TXmlNode* added = node.get();
  list.Add(std::move(node));
  return added;
}

TEST(NodeTree, NewNodeAndDocumentStartEmpty) {
  TXmlNode node(nullptr);
  EXPECT_EQ(node.Attribute.Name, "");
  EXPECT_EQ(node.Attribute.Value, "");
  EXPECT_EQ(node.Name, "");
  EXPECT_EQ(node.Text, "");
  EXPECT_EQ(node.Parent, nullptr);
  // A node's own list starts with the node itself as Current, while a document's list starts with
  // null, meaning that no element is open.
  EXPECT_EQ(node.Children.Current, &node);
  EXPECT_EQ(node.Children.Count(), 0);
  EXPECT_TRUE(node.IsLeaf());

  TXml document;
  EXPECT_TRUE(document.AutoIndent);
  EXPECT_TRUE(document.IncludeHeader);
  EXPECT_EQ(document.Encoding, "");
  EXPECT_EQ(document.Nodes.Current, nullptr);
  EXPECT_EQ(document.Nodes.Count(), 0);
}

TEST(NodeTree, AttributeTrimsItsNameAndDropsQuotesFromItsValue) {
  TXmlNodeAttribute attribute;
  attribute.SetName("\t name \r\n");
  attribute.SetValue("  \"a\" b\"\"c  ");
  EXPECT_EQ(attribute.Name, "name");
  EXPECT_EQ(attribute.Value, "a bc");
  // Blanks inside the quotes survive, so trimming has to come before the quotes are dropped.
  attribute.SetValue("\" x \"");
  EXPECT_EQ(attribute.Value, " x ");
}

TEST(NodeTree, NodeByNameFindsTheFirstExactMatchInThisListOnly) {
  TXmlNodeList list;
  EXPECT_EQ(list.NodeByName("config"), nullptr);

  TXmlNode* first = AddNamed(list, nullptr, "price");
  // Names may repeat in a list; the lookup below must give the node added first.
  AddNamed(list, nullptr, "price");
  TXmlNode* upper = AddNamed(list, nullptr, "Config");
  AddNamed(list, nullptr, "config/");
  AddNamed(upper->Children, upper, "config");

  EXPECT_EQ(list.NodeByName("price"), first);
  EXPECT_EQ(list.NodeByName("config"), nullptr);  // neither Config, config/ nor a grandchild
  EXPECT_EQ(list.NodeByName("Config"), upper);
  EXPECT_EQ(list.NodeByName("pric"), nullptr);
  EXPECT_EQ(list.NodeByName(""), nullptr);
}

TEST(NodeTree, NodeAtChecksTheIndex) {
  TXmlNodeList list;
  // An empty list has no valid index, so even 0 fails.
  EXPECT_THAT([&] { list.NodeAt(0); }, FailsWith("List index out of bounds (0)"));
  TXmlNode* a = AddNamed(list, nullptr, "a");
  TXmlNode* b = AddNamed(list, nullptr, "b");
  EXPECT_EQ(list.NodeAt(0), a);
  EXPECT_EQ(list.NodeAt(1), b);
  EXPECT_THAT([&] { list.NodeAt(-1); }, FailsWith("List index out of bounds (-1)"));
  EXPECT_THAT([&] { list.NodeAt(2); }, FailsWith("List index out of bounds (2)"));
}

TEST(NodeTree, AddGivesTheIndex) {
  TXmlNodeList list;
  EXPECT_EQ(list.Add(std::make_unique<TXmlNode>(nullptr)), 0);
  EXPECT_EQ(list.Add(std::make_unique<TXmlNode>(nullptr)), 1);
  EXPECT_EQ(list.Count(), 2);
}

TEST(NodeTree, AsIntegerConvertsTheHeldText) {
  struct Case {
    std::string text;
    std::int32_t value;
  };
  // Leading blanks are skipped, and both $ and 0x introduce hexadecimal digits: $1F is 1 * 16 + 15
  // = 31.
  const Case converted[] = {{"  42", 42},
                            {"$1F", 31},
                            {"0x10", 16},
                            {"-0", 0},
                            {"-2147483648", std::numeric_limits<int32_t>::min()}};
  TXmlNode node(nullptr);
  for (const Case& c : converted) {
    node.Text = c.text;
    EXPECT_EQ(AsInteger(&node), c.value) << c.text;
  }
  // Blanks or line ends after the number are refused, unlike those before it. 2147483648 is one
  // above the largest 32-bit value and must fail rather than wrap. The message quotes the text as
  // held, with its entities undecoded.
  for (const std::string text : {"42 ", "42\r\n", "", "2147483648", "1&amp;2"}) {
    node.Text = text;
    EXPECT_THAT([&] { AsInteger(&node); },
                FailsWith("'" + text + "' is not a valid integer value"));
  }
}

TEST(NodeTree, SetIntegerStoresDecimalDigits) {
  TXmlNode node(nullptr);
  // The smallest value is included because its magnitude does not fit in 32 signed bits, so code
  // that negated it first would overflow.
  for (std::int32_t value : {-5, 0, 1500, std::numeric_limits<int32_t>::min()}) {
    SetInteger(&node, value);
    EXPECT_EQ(node.Text, std::to_string(value));
    EXPECT_EQ(AsInteger(&node), value);
  }
}

TEST(NodeTree, SetTextEscapesAndUnescapedTextGivesItBack) {
  TXmlNode node(nullptr);
  SetText(&node, "a&b<c>d'e\"f");
  EXPECT_EQ(AsString(&node), "a&amp;b&lt;c&gt;d&apos;e&quot;f");
  EXPECT_EQ(UnescapedText(&node), "a&b<c>d'e\"f");

  SetText(&node, "&amp;");  // entities are escaped like any other text
  EXPECT_EQ(AsString(&node), "&amp;amp;");
  EXPECT_EQ(UnescapedText(&node), "&amp;");

  // Decoding makes a single pass: &amp;lt; becomes &lt; and not a bare less-than sign. Numeric
  // references and entities other than the five that SetText writes stay as they are.
  node.Text = "&amp;lt; &#65; &nbsp;";
  EXPECT_EQ(UnescapedText(&node), "&lt; &#65; &nbsp;");
}

TEST(NodeTree, LeafOperationsAcceptAMissingNode) {
  EXPECT_EQ(AsInteger(nullptr), 0);
  EXPECT_EQ(AsString(nullptr), "");
  EXPECT_EQ(UnescapedText(nullptr), "");
  EXPECT_NO_THROW(SetInteger(nullptr, 7));
  EXPECT_NO_THROW(SetText(nullptr, "x"));

  // This is why null is accepted: the result of a lookup can go straight to AsInteger, and an
  // absent element reads as 0.
  TXmlNodeList empty;
  EXPECT_EQ(AsInteger(empty.NodeByName("price")), 0);
}

TEST(NodeTree, AboutNamesTheClassAndVersion) {
  TXml document;
  EXPECT_EQ(document.About(), "TXml v0.13");
  // The argument replaces the point in the version number.
  EXPECT_EQ(document.About(','), "TXml v0,13");
  // SetAbout accepts a text but leaves what About returns unchanged.
  document.SetAbout("something else");
  EXPECT_EQ(document.About(), "TXml v0.13");
}

TEST(NodeTree, DepthCountsParentLinks) {
  TXml document;
  document.LoadFromBytes("<a><b><c>1</c></b></a>");
  TXmlNode* a = document.Nodes.NodeAt(0);
  TXmlNode* b = a->Children.NodeAt(0);
  TXmlNode* c = b->Children.NodeAt(0);
  EXPECT_EQ(a->Depth(), 0);
  EXPECT_EQ(b->Depth(), 1);
  EXPECT_EQ(c->Depth(), 2);
  EXPECT_FALSE(b->IsLeaf());
  EXPECT_TRUE(c->IsLeaf());
}

// Counts the nodes alive, to see that freeing a document frees the whole tree.
class CountedNode : public TXmlNode {
 public:
  explicit CountedNode(TXmlNode* parent) : TXmlNode(parent) { ++alive; }
  // The lists hold these nodes as TXmlNode, so the count falls only because the base destructor is
  // virtual.
  ~CountedNode() override { --alive; }
  static inline int alive = 0;
};

TEST(NodeTree, FreeingADocumentFreesEveryNode) {
  {
    TXml document;
    // Each top node gets four levels, and each level adds two nodes: one that carries the chain on
    // and one leaf. That makes 1 + 4 * 2 = 9 per top node and 27 for the three.
    for (int i = 0; i < 3; ++i) {
      auto top = std::make_unique<CountedNode>(nullptr);
      TXmlNode* parent = top.get();
      document.Nodes.Add(std::move(top));
      for (int depth = 0; depth < 4; ++depth) {
        auto child = std::make_unique<CountedNode>(parent);
        TXmlNode* next = child.get();
        parent->Children.Add(std::move(child));
        parent->Children.Add(std::make_unique<CountedNode>(parent));
        parent = next;
      }
    }
    EXPECT_EQ(CountedNode::alive, 27);
  }
  EXPECT_EQ(CountedNode::alive, 0);
}

}  // namespace
}  // namespace tessaly
