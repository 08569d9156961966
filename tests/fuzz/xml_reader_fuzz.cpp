// The reader on arbitrary bytes, and the writer's output of every input read back again.
//
// A first save may normalise what the dialect cannot say (a lone CR or LF becomes CR LF); from
// then on every cycle of reading and saving must leave the document as it is, so nothing grows
// or drifts from one close of the program to the next.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tree_compare.h"
#include "xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  TXml read;
  read.LoadFromBytes({reinterpret_cast<const char*>(data), size});

  TXml first;
  first.LoadFromBytes(read.SaveToString());
  const std::string saved = first.SaveToString();
  TXml second;
  second.LoadFromBytes(saved);
  if (!SameWrittenTree(first.Nodes, second.Nodes)) std::abort();
  if (second.SaveToString() != saved) std::abort();
  return 0;
}
