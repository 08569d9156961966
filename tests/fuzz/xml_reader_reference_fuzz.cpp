// The reader on arbitrary bytes against the dialect's rules written plainly
// (reference_reader.h): the same tree, texts and open element, also when the same bytes are
// loaded a second time into the document they left open.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "reference_reader.h"
#include "xml/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TXml document;
  ReferenceDocument reference;
  for (int load = 0; load < 2; ++load) {
    document.LoadFromBytes(bytes);
    reference.Load(bytes);
    if (!SameAsReference(document.Nodes, reference)) std::abort();
  }
  return 0;
}
