// Reading a whole file into memory.
#pragma once

#include <string>
#include <string_view>

#include "io/byte_block.h"

namespace tessaly {

// A file's bytes, in a buffer left uninitialised before the read: files can be large. A NUL
// follows the last byte, so that a reader may walk the bytes to a NUL without counting them.
class FileBytes {
 public:
  std::string_view View() const { return {data_.get(), size_}; }
  ByteBlock Release() { return std::move(data_); }  // the bytes, for a new owner

 private:
  friend FileBytes ReadWholeFile(const std::string& fileName);
  ByteBlock data_;
  std::size_t size_ = 0;
};

// Throws FileOpenError when the file cannot be opened or read, or is a folder.
FileBytes ReadWholeFile(const std::string& fileName);

}  // namespace tessaly
