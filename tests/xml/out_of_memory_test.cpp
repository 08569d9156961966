// A load that runs out of memory part of the way leaves the document as it was, in the manner
// of pugixml's allocation-failure checks: every allocation of a document below a huge page goes
// through the functions below, which can be told to fail after a number of successful ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "xml/XmlParser.h"

namespace {

// Allocations left before they fail; negative while no failure is wanted.
long gAllocationsLeft = -1;

void* Allocated(void* block) {
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void* Allocate(std::size_t size) {
  if (gAllocationsLeft == 0) throw std::bad_alloc();
  if (gAllocationsLeft > 0) --gAllocationsLeft;
  return Allocated(std::malloc(size == 0 ? 1 : size));
}

// An aligned block is cut from a larger one whose address it keeps just before itself: neither
// aligned_alloc nor its free is in every C runtime (MinGW's has neither).
void* AllocateAligned(std::size_t size, std::size_t alignment) {
  char* whole = static_cast<char*>(Allocate(size + alignment + sizeof(void*)));
  const auto start = reinterpret_cast<std::uintptr_t>(whole + sizeof(void*));
  const std::uintptr_t aligned = (start + alignment - 1) & ~(alignment - 1);
  reinterpret_cast<void**>(aligned)[-1] = whole;
  return reinterpret_cast<void*>(aligned);
}

void FreeAligned(void* block) {
  if (block != nullptr) std::free(static_cast<void**>(block)[-1]);
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  FreeAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  FreeAligned(block);
}

namespace tessaly {
namespace {

// Everything a load can change: every node's name, attribute and text, the nesting, and which
// element is open.
std::string Image(const TXml& document) {
  std::string image;
  auto describe = [&](auto& self, const TXmlNodeList& list, int depth) -> void {
    for (int i = 0; i < list.Count(); ++i) {
      const TXmlNode& node = *list.NodeAt(i);
      image += std::string(depth, ' ') + node.Name + " [" + node.Attribute.Name + "=" +
               node.Attribute.Value + "] {" + node.Text + "}";
      if (&node == document.Nodes.Current) image += " <open>";
      image += "\n";
      self(self, node.Children, depth + 1);
    }
  };
  describe(describe, document.Nodes, 0);
  return image;
}

// A catalogue large enough to fill several of the store's chunks, with texts that escaping and
// quote removal change, so that a failure can strike at every kind of allocation of a load.
std::string Catalogue() {
  std::string text = "<?xml version=\"1.0\"?>\n<items>\n";
  for (int i = 0; i < 2000; ++i) {
    text += "  <item name=\"a \"" + std::to_string(i) + "\"\">\n    <price>" + std::to_string(i) +
            " & more</price>\n  </item>\n";
  }
  return text + "</items>\n";
}

TEST(OutOfMemory, AFailedLoadLeavesTheDocumentAsItWas) {
  const std::string bytes = Catalogue();
  const struct {
    const char* name;
    const char* before;  // what the document holds before the load
  } cases[] = {
      {"empty", ""},
      {"balanced", "<a x=\"1\"><b>2</b></a>\r\n<c>3</c>\r\n"},
      // Left open, so that the load adds to the open element and replaces its text.
      {"open element", "<a><b>old text\r\n"},
  };
  for (const auto& c : cases) {
    int failures = 0;
    for (long budget = 0;; ++budget) {
      TXml document;
      document.LoadFromBytes(c.before);
      SetText(document.Nodes.Current, "set & held");  // a text set after loading, if one is open
      const std::string before = Image(document);
      gAllocationsLeft = budget;
      try {
        document.LoadFromBytes(bytes);
        gAllocationsLeft = -1;
        break;
      } catch (const std::bad_alloc&) {
        gAllocationsLeft = -1;
        ++failures;
        ASSERT_EQ(Image(document), before) << c.name << ", failing after " << budget;
      }
    }
    EXPECT_GE(failures, 5) << c.name;  // the load failed at several points before it went through
  }
}

}  // namespace
}  // namespace tessaly
