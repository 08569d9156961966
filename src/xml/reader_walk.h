// The reader's one walk over a loaded file's bytes.
#pragma once

#include <string_view>

namespace tessaly {

class TXmlNodeList;
class XmlStore;

// Reads `bytes`, which live in `store` and are followed by a NUL, into `nodes` as the dialect
// reads a file: the bytes up to the first NUL, in lines that end in CR LF (a lone CR or LF
// becomes one, and one follows the last line), of which the final line feed is never text.
// Each byte is looked at once: the walk finds the tags' ends, marks where a tag's name and
// attribute split, and notes whether a text run needs escaping or new line ends, as it passes.
void WalkLoadedBytes(std::string_view bytes, TXmlNodeList& nodes, XmlStore& store);

}  // namespace tessaly
