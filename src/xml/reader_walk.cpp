#include "xml/reader_walk.h"

#include <string>

#include "xml/char_classes.h"
#include "xml/marked_tag.h"
#include "xml/xml_node.h"
#include "xml/xml_store.h"
#include "xml/xml_text.h"

namespace tessaly {
namespace {

using char_class::kInRun;
using char_class::kInSkippedTag;
using char_class::kInTag;

// A span with every lone CR or LF made CR LF, then escaped when asked: a span never begins with
// the LF of a pair nor ends with the CR of one, since tags and runs end at < and >.
std::string Changed(std::string_view span, bool escape) {
  std::string text;
  text.reserve(span.size() + span.size() / 8 + 2);
  for (std::size_t i = 0; i < span.size(); ++i) {
    if (span[i] == '\r' || span[i] == '\n') {
      text += "\r\n";
      if (span[i] == '\r' && i + 1 < span.size() && span[i + 1] == '\n') ++i;
    } else {
      text += span[i];
    }
  }
  return escape ? EscapeText(text) : text;
}

class Walk {
 public:
  Walk(std::string_view bytes, TXmlNodeList& nodes, XmlStore& store)
      : begin_(bytes.data()), at_(begin_), nodes_(nodes), store_(store) {
    store_.ExpectInput(begin_, &at_, begin_ + bytes.size());
  }
  ~Walk() { store_.EndOfInput(); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  void Run() {
    const char* p = begin_;
    for (;;) {
      if (*p == '<') {
        at_ = p;
        p = Tag(p);
        if (p == nullptr) return;  // the input ended inside the tag, which is dropped
        continue;
      }
      const TextRun run = ScanRun(p);
      if (*run.end == '\0') return LastRun(p, run);
      if (nodes_.Current != nullptr) StoreRun(p, run);
      p = run.end;
    }
  }

 private:
  // A text run as the walk crossed it: where it ends (at a less-than sign, or at the NUL that
  // ends the input) and what storing it changes.
  struct TextRun {
    const char* end;
    bool escape = false;
    bool lineEnds = false;  // a lone CR or LF, which becomes CR LF
  };

  static TextRun ScanRun(const char* p) {
    TextRun run;
    for (;; ++p) {
      p = char_class::NextOf<kInRun>(p);
      const char c = *p;
      if (c == '<' || c == '\0') break;
      if (c == '\r') {
        if (p[1] == '\n') {
          ++p;  // a CR LF pair, as it stays
        } else {
          run.lineEnds = true;
        }
      } else if (c == '\n') {
        run.lineEnds = true;  // a lone LF: the LF of a pair was passed with its CR
      } else {
        run.escape = true;
      }
    }
    run.end = p;
    return run;
  }

  // The tag at p, which is at a less-than sign; gives the byte after it, or null when the input
  // ends inside it. Quotes do not protect a greater-than sign: the first one ends the tag.
  const char* Tag(const char* p) {
    const char kind = p[1];
    if (kind != '/' && kind != '?') return OpeningTag(p);
    const char* end = char_class::NextOf<kInSkippedTag>(p + 2);
    if (*end == '\0') return nullptr;
    if (kind == '/') nodes_.CloseCurrent();  // whatever name it carries
    return end + 1;
  }

  // An element opens; its name and attribute split where the walk marks the tag.
  const char* OpeningTag(const char* p) {
    MarkedTag tag;
    const char* q = p + 1;
    while (*q == ' ') ++q;
    tag.nameStart = q;
    bool lineEnds = false;
    for (;; ++q) {
      q = char_class::NextOf<kInTag>(q);
      const char c = *q;
      if (c == '>') break;
      if (c == '"') {
        if (tag.quoteCount < MarkedTag::kMarkedQuotes) tag.quotes[tag.quoteCount] = q;
        ++tag.quoteCount;
      } else if (c == '=') {
        if (tag.firstEquals == nullptr) tag.firstEquals = q;
        if (tag.firstBlank != nullptr && tag.equalsAfterBlank == nullptr) {
          tag.equalsAfterBlank = q;
        }
      } else if (c == ' ') {
        if (tag.firstBlank == nullptr) tag.firstBlank = q;
      } else if (c == '\0') {
        return nullptr;
      } else {
        tag.general = true;
        if (c == '\n' || (c == '\r' && q[1] != '\n')) lineEnds = true;
        if (c == '\r' && q[1] == '\n') ++q;
      }
    }
    tag.text = {p, std::size_t(q + 1 - p)};
    if (lineEnds) tag.text = store_.Copy(Changed(tag.text, false));
    nodes_.AddTag(tag, store_);
    return q + 1;
  }

  // A run between tags becomes the open element's text, escaped as SetText stores it.
  void StoreRun(const char* start, const TextRun& run) {
    std::string_view text(start, std::size_t(run.end - start));
    if (run.escape || run.lineEnds) text = store_.Copy(Changed(text, run.escape));
    XmlStore::Show(nodes_.Current->Text, text);
  }

  // The run that the end of the input ends. The input's last line ends in CR LF, whose LF is
  // never text: the run ends in a CR, its own or one added.
  void LastRun(const char* start, const TextRun& run) {
    if (run.end == begin_ || nodes_.Current == nullptr) return;  // no input, or no open element
    const std::string_view text(start, std::size_t(run.end - start));
    if (!run.escape && !run.lineEnds && text.ends_with("\r\n")) {
      XmlStore::Show(nodes_.Current->Text, text.substr(0, text.size() - 1));
      return;
    }
    std::string changed = Changed(text, run.escape);
    if (changed.ends_with("\r\n")) {
      changed.pop_back();
    } else {
      changed += '\r';
    }
    XmlStore::Show(nodes_.Current->Text, store_.Copy(changed));
  }

  const char* const begin_;
  const char* at_;  // the tag reached, for the store's sizing of its regions
  TXmlNodeList& nodes_;
  XmlStore& store_;
};

}  // namespace

void WalkLoadedBytes(std::string_view bytes, TXmlNodeList& nodes, XmlStore& store) {
  Walk(bytes, nodes, store).Run();
}

}  // namespace tessaly
