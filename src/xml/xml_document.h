// An XML document: the top-level elements, the reader that fills them and the writer that saves
// them in the line layout that the reader reads back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/xml_node.h"
#include "xml/xml_store.h"

namespace tessaly {

// The writer indents no deeper than this many levels. A run of self-closing tags nests as deep
// as the file is long, and two blanks more at every level would make the saved file grow with
// the square of that depth: a 4 MB chain would take a terabyte and could never be saved. Real
// files nest a few levels, and the reader ignores indentation, so no tree changes.
inline constexpr int kDeepestIndentedLevel = 64;

// The nodes that the reader makes live in the document's store, which the document holds as a
// base so that it outlives them (xml_store.h).
class TXml : private HoldsXmlStore {
 public:
  TXml();
  TXml(const TXml&) = delete;
  TXml& operator=(const TXml&) = delete;

  // "TXml v0.13", with the given decimal separator. Writing it changes nothing.
  std::string About(char decimalSeparator = '.') const;
  void SetAbout(std::string_view) {}

  bool AutoIndent = true;
  std::string Encoding;
  bool IncludeHeader = true;

  TXmlNodeList Nodes;
  std::vector<std::string> Lines;  // the writer's output of the last BuildText

  // Reader. None of these empties the document first: loading adds to it.
  void LoadFromFile(const std::string& fileName);  // throws FileOpenError
  void LoadFromBytes(std::string_view bytes);      // a stream's bytes from its position
  void ParseText(std::string_view text);           // lines ending in CR LF, the last one too

  // Writer.
  std::string BuildText(bool decode);
  std::string SaveToString();                    // SaveToStream into memory
  void SaveToFile(const std::string& fileName);  // atomic replace; throws FileCreateError
  std::string EncodingPart() const;
  std::string IndentFor(int depth) const;

 private:
  // Walks bytes that live in the store; all or nothing. A loaded file's bytes end in a NUL.
  void Parse(std::string_view bytes, bool loaded);
};

}  // namespace tessaly
