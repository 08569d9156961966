// The writer: one line for a leaf, an opening line, the children and a closing line otherwise.
#include <algorithm>
#include <vector>

#include <cassert>

#include "io/atomic_file.h"
#include "xml/escaping.h"
#include "xml/tag_text.h"
#include "xml/xml_document.h"

namespace tessaly {
namespace {

std::size_t IndentSize(const TXml& document, int depth) {
  if (!document.AutoIndent || depth <= 0) return 0;
  return 2 * static_cast<std::size_t>(std::min(depth, kDeepestIndentedLevel));
}

// Where the writer puts its output: every line into Lines, and the same line with CR LF into the
// joined text, so that millions of lines are not walked a second time to join them.
class LineSink {
 public:
  LineSink(const TXml& document, std::vector<std::string>& lines, std::string& text)
      : document_(document), lines_(lines), text_(text) {}

  void Leaf(const TXmlNode& node, int depth, bool decode) {
    const std::size_t start = Indent(depth);
    AppendOpeningTag(text_, node);
    if (decode) {
      AppendUnescaped(text_, node.Text);
    } else {
      text_ += node.Text.View();
    }
    AppendClosingTag(text_, node);
    EndLine(start);
  }
  void Opening(const TXmlNode& node, int depth) {
    const std::size_t start = Indent(depth);
    AppendOpeningTag(text_, node);
    EndLine(start);
  }
  void Closing(const TXmlNode& node, int depth) {
    const std::size_t start = Indent(depth);
    AppendClosingTag(text_, node);
    EndLine(start);
  }
  void Line(std::string_view line) {
    const std::size_t start = text_.size();
    text_ += line;
    EndLine(start);
  }

 private:
  std::size_t Indent(int depth) {
    const std::size_t start = text_.size();
    text_.append(IndentSize(document_, depth), ' ');
    return start;
  }
  void EndLine(std::size_t start) {
    lines_.emplace_back(text_, start);
    text_ += "\r\n";
  }

  const TXml& document_;
  std::vector<std::string>& lines_;
  std::string& text_;
};

// Visits one top-level element and its descendants in document order: opening(node, depth),
// leaf(node, depth) and closing(node, depth). A file can nest as deep as it is long (a
// self-closing tag stays open), so the walk keeps its own stack instead of recursing, and
// carries every element's depth down instead of counting Parent links at every line.
template <typename Opening, typename Leaf, typename Closing>
void Walk(const TXmlNode& top, Opening opening, Leaf leaf, Closing closing) {
  struct OpenElement {
    const TXmlNode* node;
    int depth;
    int nextChild;
  };
  std::vector<OpenElement> open;
  auto visit = [&](const TXmlNode& node, int depth) {
    if (node.IsLeaf()) {
      leaf(node, depth);
    } else {
      opening(node, depth);
      open.push_back({&node, depth, 0});
    }
  };

  visit(top, top.Depth());
  while (!open.empty()) {
    OpenElement& element = open.back();
    if (element.nextChild < element.node->Children.Count()) {
      const TXmlNode& child = *element.node->Children.NodeAt(element.nextChild++);
      visit(child, element.depth + 1);  // may grow `open`: `element` is not used after this
    } else {
      closing(*element.node, element.depth);
      open.pop_back();
    }
  }
}

// The number of lines and an upper bound of the text's size (decoding only shortens texts),
// so that both are allocated once.
struct OutputSize {
  std::size_t lines = 0;
  std::size_t bytes = 0;
};

void AddSizeOf(const TXml& document, const TXmlNode& top, OutputSize& size) {
  auto line = [&](std::size_t length) {
    ++size.lines;
    size.bytes += length + 2;
  };
  Walk(
      top,
      [&](const TXmlNode& node, int depth) {
        line(IndentSize(document, depth) + TagsSize(node) - node.Name.size() - 3);
      },
      [&](const TXmlNode& node, int depth) {
        line(IndentSize(document, depth) + TagsSize(node) + node.Text.size());
      },
      [&](const TXmlNode& node, int depth) {
        line(IndentSize(document, depth) + node.Name.size() + 3);
      });
}

void WriteTree(const TXmlNode& top, bool decode, LineSink& sink) {
  Walk(
      top, [&](const TXmlNode& node, int depth) { sink.Opening(node, depth); },
      [&](const TXmlNode& node, int depth) { sink.Leaf(node, depth, decode); },
      [&](const TXmlNode& node, int depth) { sink.Closing(node, depth); });
}

}  // namespace

std::string TXml::EncodingPart() const {
  if (Encoding.empty()) return {};
  return " encoding=\"" + Encoding + "\"";
}

std::string TXml::IndentFor(int depth) const {
  return std::string(IndentSize(*this, depth), ' ');
}

std::string TXml::BuildText(bool decode) {
  Lines.clear();
  if (Nodes.Count() == 0) return {};
  const std::string header = "<?xml version=\"1.0\"" + EncodingPart() + "?>";

  OutputSize size;
  if (IncludeHeader) size = {1, header.size() + 2};
  for (int i = 0; i < Nodes.Count(); ++i) AddSizeOf(*this, *Nodes.NodeAt(i), size);
  Lines.reserve(size.lines);
  std::string text;
  text.reserve(size.bytes);

  LineSink sink(*this, Lines, text);
  if (IncludeHeader) sink.Line(header);
  for (int i = 0; i < Nodes.Count(); ++i) WriteTree(*Nodes.NodeAt(i), decode, sink);
  // The count is exact, as decoding only shortens texts: a larger text would have been
  // allocated a second time, a smaller one without decoding means a line went missing.
  assert(Lines.size() == size.lines);
  assert(decode ? text.size() <= size.bytes : text.size() == size.bytes);
  return text;
}

std::string TXml::SaveToString() {
  // Leaf texts are held escaped, as the reader stored them. Written as held, every read and
  // save would escape them once more (a&b, then a&amp;b, then a&amp;amp;b); written decoded,
  // a file's texts come back as they were read.
  return BuildText(true);
}

void TXml::SaveToFile(const std::string& fileName) {
  ReplaceFileContents(fileName, SaveToString());
}

}  // namespace tessaly
