// A large document takes its file's bytes and its nodes in blocks on huge-page boundaries, mapped
// apart from the allocator, and gives every one of them back when it is released.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "io/byte_block.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

std::string Catalogue(int items) {
  std::string text = "<?xml version=\"1.0\"?>\r\n<items>\r\n";
  for (int i = 0; i < items; ++i) {
    text += "  <item name=\"" + std::to_string(i) + "\">\r\n    <price>" + std::to_string(i) +
            "</price>\r\n  </item>\r\n";
  }
  return text + "</items>\r\n";
}

TEST(LargeDocument, ReadsInMappedBlocksAndGivesThemBack) {
  const std::size_t before = MappedBlockBytes();
  const std::string bytes = Catalogue(100000);  // about 6 MB of file, 40 MB of nodes
  auto document = std::make_unique<TXml>();
  document->LoadFromBytes(bytes);

  const TXmlNodeList& items = document->Nodes.NodeAt(0)->Children;
  ASSERT_EQ(items.Count(), 100000);
  EXPECT_EQ(items.NodeAt(99999)->Attribute.Value.View(), "99999");
  EXPECT_TRUE(document->SaveToString() == bytes);  // no diff of megabytes on a failure
  EXPECT_GT(MappedBlockBytes(), before + bytes.size());
  EXPECT_EQ((MappedBlockBytes() - before) % kHugePageSize, 0u);

  document.reset();
  EXPECT_EQ(MappedBlockBytes(), before);
}

TEST(ByteBlocks, AlignedAsAskedAndWritableToTheirEnd) {
  struct Case {
    std::size_t size;
    std::size_t alignment;
    std::size_t alignedTo;
  };
  for (const Case& c :
       {Case{.size = 100, .alignment = 16, .alignedTo = 16},
        Case{.size = 1 << 16, .alignment = 1 << 16, .alignedTo = 1 << 16},
        Case{.size = kHugePageSize, .alignment = kHugePageSize, .alignedTo = kHugePageSize},
        Case{.size = 3 * kHugePageSize + 1, .alignment = 16, .alignedTo = kHugePageSize}}) {
    SCOPED_TRACE(c.size);
    const ByteBlock block = NewByteBlock(c.size, c.alignment);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.get()) % c.alignedTo, 0u);
    std::memset(block.get(), 'x', c.size);
    EXPECT_EQ(block[c.size - 1], 'x');
  }
}

}  // namespace
}  // namespace tessaly
