// A self-closing tag stays open, so a run of them nests one element in the next: a file can
// nest as deep as it is long. Reading, writing and freeing must not recurse over that depth.
#include <gtest/gtest.h>

#include "xml/XmlParser.h"
#include "xml_test_support.h"

namespace tessaly {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

std::string Chain(int length) {
  std::string bytes;
  bytes.reserve(4 * static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) bytes += "<a/>";
  return bytes;
}

int ChainLength(const TXml& document) {
  int length = 0;
  for (const TXmlNode* node = document.Nodes.Count() ? document.Nodes.NodeAt(0) : nullptr;
       node != nullptr; node = node->IsLeaf() ? nullptr : node->Children.NodeAt(0)) {
    ++length;
  }
  return length;
}

TEST(DeepChain, AMillionNestedElementsLoadSaveAndFree) {
  constexpr int kLength = 1'000'000;
  ScratchFolder folder;
  const std::string file = folder.File("chain.xml");
  WriteBytes(file, Chain(kLength));
  {
    TXml document;
    document.LoadFromFile(file);
    EXPECT_EQ(ChainLength(document), kLength);
    EXPECT_EQ(document.Nodes.Current->Depth(), kLength - 1);

    // Indented, the lines would hold a trillion blanks; unindented the output grows linearly.
    document.AutoIndent = false;
    document.SaveToFile(file);
    EXPECT_EQ(document.Lines.size(), 2u * kLength);
    EXPECT_EQ(document.Lines[1], "<a/>");
    // The innermost element keeps the carriage return of the final line end as its text.
    EXPECT_EQ(document.Lines[kLength], "<a/>\r</a/>");
    EXPECT_EQ(document.Lines.back(), "</a/>");
  }
  const std::size_t header = 21 + 2, opening = 4 + 2, closing = 5 + 2, innermost = 10 + 2;
  const std::size_t expectedSize = header + (kLength - 1) * (opening + closing) + innermost;
  const std::string saved = ReadBytes(file);
  EXPECT_EQ(saved.size(), expectedSize);

  TXml reread;
  reread.LoadFromBytes(saved);
  EXPECT_EQ(ChainLength(reread), kLength);
  EXPECT_EQ(reread.Nodes.Current, nullptr);  // the saved file is balanced
}

TEST(DeepChain, IndentationFollowsTheDepth) {
  constexpr int kLength = 2000;
  TXml document;
  document.LoadFromBytes(Chain(kLength));
  document.BuildText(false);
  for (int depth : {0, 1, 7, kLength - 1}) {
    EXPECT_EQ(document.Lines[1 + depth],
              std::string(2 * depth, ' ') + (depth == kLength - 1 ? "<a/>\r</a/>" : "<a/>"));
  }
  EXPECT_EQ(document.Lines.back(), "</a/>");
  EXPECT_EQ(document.Lines[kLength + 1], std::string(2 * (kLength - 2), ' ') + "</a/>");
}

}  // namespace
}  // namespace tessaly
