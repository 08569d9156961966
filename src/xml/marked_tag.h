// An opening tag's text with the places that the reader's walk marked in it, so that the tag is
// taken apart without another search over its bytes.
#pragma once

#include <string_view>

namespace tessaly {

struct MarkedTag {
  // The quotes marked; a tag with more goes to the general splitting.
  static constexpr int kMarkedQuotes = 3;

  std::string_view text;  // from the less-than sign to the greater-than sign
  // The tag holds a code below 33 other than a blank (a line end, a tab): ParseTag's general
  // splitting takes it apart, and the marks below are not used.
  bool general = false;
  const char* nameStart = nullptr;   // the first byte after the less-than sign that is no blank
  const char* firstBlank = nullptr;  // after nameStart
  const char* firstEquals = nullptr;
  const char* equalsAfterBlank = nullptr;  // the first equals sign after firstBlank
  // Left unset past quoteCount: the walk makes a MarkedTag for every tag, and clearing the
  // array each time showed in the profile.
  const char* quotes[kMarkedQuotes];
  int quoteCount = 0;  // all of them, marked or not
};

}  // namespace tessaly
