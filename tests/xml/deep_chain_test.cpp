// A self-closing tag stays open, so a run of them nests one element in the next: a file can
// nest as deep as it is long. Reading, writing and freeing must not recurse over that depth.
#include <gtest/gtest.h>

#include <algorithm>

#include "file_bytes.h"
#include "scratch_folder.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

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

// Two blanks of indentation per level down to kDeepestIndentedLevel, and no more below it.
std::string Indent(int depth) {
  return std::string(2 * std::min(depth, kDeepestIndentedLevel), ' ');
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

    // With indentation growing at every level the lines would hold a trillion blanks; as it
    // stops growing, the output grows linearly with the depth.
    document.SaveToFile(file);
    EXPECT_EQ(document.Lines.size(), 2u * kLength);
    EXPECT_EQ(document.Lines[1], "<a/>");
    // The innermost element keeps the carriage return of the final line end as its text.
    EXPECT_EQ(document.Lines[kLength], Indent(kLength - 1) + "<a/>\r</a/>");
    EXPECT_EQ(document.Lines.back(), "</a/>");
  }
  std::size_t expectedSize = 21 + 2;  // the header line
  for (int depth = 0; depth < kLength - 1; ++depth) expectedSize += 2 * Indent(depth).size() + 13;
  expectedSize += Indent(kLength - 1).size() + 12;
  const std::string saved = ReadBytes(file);
  EXPECT_EQ(saved.size(), expectedSize);

  TXml reread;
  reread.LoadFromBytes(saved);
  EXPECT_EQ(ChainLength(reread), kLength);
  EXPECT_EQ(reread.Nodes.Current, nullptr);  // the saved file is balanced
}

TEST(DeepChain, IndentationFollowsTheDepthUpToItsLimit) {
  constexpr int kLength = 2000;
  TXml document;
  document.LoadFromBytes(Chain(kLength));
  document.BuildText(false);
  for (int depth : {0, 1, 7, kDeepestIndentedLevel, kDeepestIndentedLevel + 1, kLength - 1}) {
    EXPECT_EQ(document.Lines[1 + depth],
              Indent(depth) + (depth == kLength - 1 ? "<a/>\r</a/>" : "<a/>"));
  }
  EXPECT_EQ(document.Lines[1 + kDeepestIndentedLevel],
            std::string(2 * kDeepestIndentedLevel, ' ') + "<a/>");
  EXPECT_EQ(document.Lines[1 + kLength - 1].find('<'), 2u * kDeepestIndentedLevel);
  EXPECT_EQ(document.Lines.back(), "</a/>");
  EXPECT_EQ(document.Lines[kLength + 1], Indent(kLength - 2) + "</a/>");
}

}  // namespace
}  // namespace tessaly
