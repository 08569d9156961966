// The reader: a file's bytes walked once into tags and text runs.
#include <algorithm>
#include <string>
#include <vector>

#include "io/read_file.h"
#include "xml/escaping.h"
#include "xml/reader_walk.h"
#include "xml/xml_document.h"
#include "xml/xml_store.h"
#include "xml/xml_text.h"

namespace tessaly {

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

// ParseText's walk over a text already in the loaded form: its lines end in CR LF, and a NUL in
// it is a character like any other.
void WalkText(std::string_view text, TXmlNodeList& nodes, XmlStore& store) {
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
        nodes.CloseCurrent();  // whatever name it carries
      } else if (tag[1] != '?') {
        nodes.AddTag(tag, store);
      }
      position = tagEnd + 1;
    } else {
      const std::size_t runEnd = std::min(text.find('<', position), last);
      if (nodes.Current != nullptr) {
        StoreRun(nodes.Current->Text, text.substr(position, runEnd - position), store);
      }
      position = runEnd;
    }
  }
}

}  // namespace

void TXml::LoadFromFile(const std::string& fileName) {
  FileBytes file = ReadWholeFile(fileName);
  const std::size_t size = file.View().size();
  if (size == 0) return;
  Parse(store_.Keep(file.Release(), size), true);  // a NUL follows the bytes
}

void TXml::LoadFromBytes(std::string_view bytes) {
  if (bytes.empty()) return;
  Parse(store_.CopyEndingInNul(bytes), true);
}

void TXml::ParseText(std::string_view text) {
  if (text.empty()) return;
  Parse(store_.Copy(text), false);
}

void TXml::Parse(std::string_view bytes, bool loaded) {
  ListSnapshot before(Nodes, store_);
  try {
    if (loaded) {
      WalkLoadedBytes(bytes, Nodes, store_);
    } else {
      WalkText(bytes, Nodes, store_);
    }
  } catch (...) {
    before.Restore();
    throw;
  }
}

}  // namespace tessaly
