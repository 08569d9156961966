// The reader on arbitrary bytes, and the writer's output of every input read back again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tree_compare.h"
#include "xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  TXml document;
  document.LoadFromBytes({reinterpret_cast<const char*>(data), size});

  const std::string saved = document.SaveToString();
  TXml reread;
  reread.LoadFromBytes(saved);
  if (!SameWrittenTree(document.Nodes, reread.Nodes)) std::abort();
  if (reread.SaveToString() != saved) std::abort();
  return 0;
}
