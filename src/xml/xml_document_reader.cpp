// The reader: file, bytes with any line ends, text with CR LF line ends, tags and text runs.
#include <algorithm>
#include <vector>

#include "base/failure.h"
#include "io/read_file.h"
#include "xml/escaping.h"
#include "xml/xml_document.h"
#include "xml/xml_store.h"
#include "xml/xml_text.h"

namespace tessaly {
namespace {

// Where the next CR and the next LF lie, each searched again only once passed, so that a
// file with one kind of line end is not searched to its end for the other at every line.
class LineEndFinder {
 public:
  explicit LineEndFinder(std::string_view bytes)
      : bytes_(bytes), nextCr_(Find('\r', 0)), nextLf_(Find('\n', 0)) {}

  // The first CR or LF at or after position, or the end of the bytes.
  std::size_t NextFrom(std::size_t position) {
    if (nextCr_ < position) nextCr_ = Find('\r', position);
    if (nextLf_ < position) nextLf_ = Find('\n', position);
    return std::min(nextCr_, nextLf_);
  }

 private:
  std::size_t Find(char c, std::size_t position) const {
    const std::size_t found = bytes_.find(c, position);
    return found == std::string_view::npos ? bytes_.size() : found;
  }
  std::string_view bytes_;
  std::size_t nextCr_;
  std::size_t nextLf_;
};

// The bytes up to the first NUL, split into lines at CR LF, a lone CR or a lone LF, and joined
// again with CR LF after every line, the last one too. Bytes already in that form (as the
// writer leaves them) are not copied: `text` stays empty and the result is the bytes themselves.
std::string_view WithUniformLineEnds(std::string_view bytes, std::string& text) {
  bytes = bytes.substr(0, bytes.find('\0'));
  LineEndFinder lineEnds(bytes);
  // Lines that already end in CR LF are copied together, up to the next line end to change.
  std::size_t copyFrom = 0;
  std::size_t lineStart = 0;
  while (lineStart < bytes.size()) {
    const std::size_t lineEnd = lineEnds.NextFrom(lineStart);
    if (lineEnd == bytes.size()) break;
    if (bytes[lineEnd] == '\r' && bytes.substr(lineEnd + 1).starts_with('\n')) {
      lineStart = lineEnd + 2;
      continue;
    }
    // Room for the rest with LF line ends in lines of 16 bytes; more only where they are shorter.
    if (text.empty()) text.reserve(bytes.size() + (bytes.size() - lineEnd) / 16 + 2);
    text.append(bytes.substr(copyFrom, lineEnd - copyFrom));
    text.append("\r\n");
    lineStart = copyFrom = lineEnd + 1;
  }
  if (copyFrom == 0 && lineStart == bytes.size()) return bytes;  // every line ended in CR LF
  if (text.empty()) text.reserve(bytes.size() + 2);
  text.append(bytes.substr(copyFrom));
  if (lineStart < bytes.size()) text.append("\r\n");  // the last line had no line end
  return text;
}

}  // namespace

// What a load may change in a document that already holds elements, kept so that a load that
// fails (for want of memory) leaves the document as it was: the top-level list, and the open
// elements, whose child lists and texts the load extends and replaces.
class ListSnapshot {
 public:
  ListSnapshot(TXmlNodeList& topLevel, XmlStore& store) : topLevel_(topLevel) {
    topCount_ = topLevel.count_;
    topCurrent_ = topLevel.Current;
    for (TXmlNode* open = topLevel.Current; open != nullptr; open = open->Parent) {
      // A text of a heap block of its own would be freed when the load replaces it.
      if (XmlStore::IsOwned(open->Text)) XmlStore::Show(open->Text, store.Copy(open->Text));
      open_.push_back({open, open->Children.count_, open->Text});
    }
  }

  void Restore() {
    for (const OpenElement& element : open_) {
      element.node->Children.count_ = element.count;
      XmlStore::Show(element.node->Text, element.text);
    }
    topLevel_.count_ = topCount_;
    topLevel_.Current = topCurrent_;
  }

 private:
  struct OpenElement {
    TXmlNode* node;
    std::uint32_t count;
    std::string_view text;
  };
  TXmlNodeList& topLevel_;
  std::uint32_t topCount_;
  TXmlNode* topCurrent_;
  std::vector<OpenElement> open_;
};

namespace {

// The text run of an element, escaped as SetText stores it: a view of the run itself unless
// escaping changes it.
void StoreRun(XmlString& text, std::string_view run, XmlStore& store) {
  XmlStore::Show(text, NeedsEscaping(run) ? store.Copy(EscapeText(run)) : run);
}

}  // namespace

void TXml::LoadFromFile(const std::string& fileName) {
  FileBytes file = ReadWholeFile(fileName);
  std::string changed;
  const std::string_view text = WithUniformLineEnds(file.View(), changed);
  if (text.empty()) return;
  Parse(changed.empty() ? store_.Keep(file.Release(), text.size())
                        : store_.Keep(std::move(changed)));
}

void TXml::LoadFromBytes(std::string_view bytes) {
  std::string changed;
  const std::string_view text = WithUniformLineEnds(bytes, changed);
  if (text.empty()) return;
  Parse(changed.empty() ? store_.Copy(text) : store_.Keep(std::move(changed)));
}

void TXml::ParseText(std::string_view text) {
  if (text.empty()) return;
  Parse(store_.Copy(text));
}

void TXml::Parse(std::string_view text) {
  // An empty text holds nothing to parse.
  if (text.empty()) return;
  ListSnapshot before(Nodes, store_);
  try {
    ParseHeld(text);
  } catch (...) {
    before.Restore();
    throw;
  }
}

void TXml::ParseHeld(std::string_view text) {
  // The last character, the line feed of the final line end, is never taken as text; a text
  // without it simply loses its last character.
  const std::size_t last = text.size() - 1;
  std::size_t position = 0;
  while (position < last) {
    if (text[position] == '<') {
      // Quotes do not protect a greater-than sign: the first one ends the tag.
      const std::size_t tagEnd = text.find('>', position + 1);
      if (tagEnd == std::string_view::npos) break;  // an unfinished tag is dropped
      const std::string_view tag = text.substr(position, tagEnd - position + 1);
      if (tag[1] == '/') {
        Nodes.CloseCurrent();  // whatever name it carries
      } else if (tag[1] != '?') {
        Nodes.AddTag(tag, store_);
      }
      position = tagEnd + 1;
    } else {
      const std::size_t runEnd = std::min(text.find('<', position), last);
      if (Nodes.Current != nullptr) {
        StoreRun(Nodes.Current->Text, text.substr(position, runEnd - position), store_);
      }
      position = runEnd;
    }
  }
}

}  // namespace tessaly
