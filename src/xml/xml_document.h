// An XML document: the top-level elements, the reader that fills them and the writer that saves
// them in the line layout that the reader reads back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/xml_node.h"

namespace tessaly {

class TXml {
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
};

}  // namespace tessaly
