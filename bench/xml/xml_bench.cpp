// Reads and writes item catalogues of growing size and prints the throughput of loading, beside
// pugixml loading the same bytes in the same way (both given the bytes in memory, and both
// reading the file), of SaveToFile, and the bytes a loaded document holds beside the file's size
// and pugixml's, counted by the allocation functions below and, for the blocks the store maps
// for itself, by the store. The figures are for reading only:
// the program never fails on a time.
//
// Besides the table it prints `figure <key> <value>` lines for bench/run.sh.
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <new>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <string>

#include "base/cp1251.h"
#include "io/byte_block.h"
#include "xml/XmlParser.h"

// The bytes allocated and not yet freed, by every allocation of the program.
std::atomic<long long> gLiveBytes{0};

// The bytes held now: the allocator's and the blocks mapped outside it.
long long HeldBytes() {
  return gLiveBytes + static_cast<long long>(tessaly::MappedBlockBytes());
}

void* Counted(void* block) {
  if (block == nullptr) throw std::bad_alloc();
  gLiveBytes += static_cast<long long>(malloc_usable_size(block));
  return block;
}

void Uncounted(void* block) {
  if (block == nullptr) return;
  gLiveBytes -= static_cast<long long>(malloc_usable_size(block));
  std::free(block);
}

void* operator new(std::size_t size) {
  return Counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment),
                                    (size + static_cast<std::size_t>(alignment) - 1) &
                                        ~(static_cast<std::size_t>(alignment) - 1)));
}
void operator delete(void* block) noexcept {
  Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Uncounted(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  Uncounted(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  Uncounted(block);
}

namespace {

void* PugiAllocate(std::size_t size) {
  return Counted(std::malloc(size));
}

using Clock = std::chrono::steady_clock;
using tessaly::TXml;
using tessaly::operator""_cp1251;

// An items.xml in the writer's layout: items / item name="..." / grade, crystals, price.
std::string Catalogue(int items) {
  const std::string name = "Предмет №"_cp1251;
  const char* grades[] = {"D", "C", "B", "A", "S"};
  std::string text = "<?xml version=\"1.0\"?>\r\n<items>\r\n";
  for (int i = 0; i < items; ++i) {
    text += "  <item name=\"" + name + std::to_string(i) + "\">\r\n";
    text += "    <grade>" + std::string(grades[i % 5]) + "</grade>\r\n";
    text += "    <crystals>" + std::to_string(100 + i % 900) + "</crystals>\r\n";
    text += "    <price>" + std::to_string(1 + i % 5000) + "</price>\r\n";
    text += "  </item>\r\n";
  }
  return text + "</items>\r\n";
}

// Seconds of the fastest run; runs until at least three runs and about a second have passed.
double Fastest(const std::function<void()>& setUp, const std::function<void()>& measured,
               const std::function<void()>& tearDown) {
  double best = 1e30;
  double total = 0;
  for (int run = 0; run < 3 || (total < 1.0 && run < 200); ++run) {
    setUp();
    const auto start = Clock::now();
    measured();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    tearDown();
    best = std::min(best, seconds);
    total += seconds;
  }
  return best;
}

double MegabytesPerSecond(std::size_t bytes, double seconds) {
  return bytes / 1e6 / seconds;
}

void Figure(const char* key, int items, double value) {
  std::printf("figure %s.%d %.2f\n", key, items, value);
}

// Seconds to free what `release` frees.
double Timed(const std::function<void()>& release) {
  const auto start = Clock::now();
  release();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  pugi::set_memory_management_functions(PugiAllocate, Uncounted);
  char pattern[] = "/tmp/tessaly-xml-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  const std::string source = (folder / "items.xml").string();
  const std::string target = (folder / "saved.xml").string();

  std::printf("%9s %8s | %10s %10s %8s | %10s %10s %8s | %10s %10s | %8s %8s %8s %8s | %8s\n",
              "items", "MB", "bytes MB/s", "pugi MB/s", "ratio", "file MB/s", "pugi MB/s", "ratio",
              "build MB/s", "save MB/s", "held MB", "pugi MB", "held/file", "pugi/file", "free ms");
  for (int items : {1000, 10000, 65536, 100000, 1000000}) {
    const std::string bytes = Catalogue(items);
    std::ofstream(source, std::ios::binary) << bytes;

    std::unique_ptr<TXml> document;
    auto fresh = [&] { document = std::make_unique<TXml>(); };
    auto release = [&] { document.reset(); };
    const double load = Fastest(
        fresh, [&] { document->LoadFromFile(source); }, release);
    const double loadBytes = Fastest(
        fresh, [&] { document->LoadFromBytes(bytes); }, release);

    const long long liveBefore = HeldBytes();
    fresh();
    document->LoadFromFile(source);
    const double held = static_cast<double>(HeldBytes() - liveBefore);
    std::string built;
    const double build = Fastest([] {}, [&] { built = document->SaveToString(); }, [] {});
    if (built != bytes) std::printf("warning: the saved text differs from the catalogue\n");
    const double save = Fastest([] {}, [&] { document->SaveToFile(target); }, [] {});
    release();
    fresh();  // freed as the program frees its catalogues: loaded, never saved
    document->LoadFromFile(source);
    const double freeing = Timed(release);

    pugi::xml_document pugiDocument;
    const double pugi =
        Fastest([&] { pugiDocument.reset(); },
                [&] { pugiDocument.load_buffer(bytes.data(), bytes.size()); }, [] {});
    pugiDocument.reset();
    const double pugiFile = Fastest([&] { pugiDocument.reset(); },
                                    [&] { pugiDocument.load_file(source.c_str()); }, [] {});
    pugiDocument.reset();
    const long long pugiBefore = HeldBytes();
    pugiDocument.load_buffer(bytes.data(), bytes.size());
    const double pugiHeld = static_cast<double>(HeldBytes() - pugiBefore);
    pugiDocument.reset();

    const double size = static_cast<double>(bytes.size());
    const auto mbs = [&](double seconds) { return MegabytesPerSecond(bytes.size(), seconds); };
    std::printf(
        "%9d %8.2f | %10.1f %10.1f %8.2f | %10.1f %10.1f %8.2f | %10.1f %10.1f | %8.1f %8.1f %8.2f "
        "%8.2f | %8.2f\n",
        items, size / 1e6, mbs(loadBytes), mbs(pugi), pugi / loadBytes, mbs(load), mbs(pugiFile),
        pugiFile / load, mbs(build), mbs(save), held / 1e6, pugiHeld / 1e6, held / size,
        pugiHeld / size, freeing * 1e3);
    Figure("xml.bytes_load_mbs", items, mbs(loadBytes));
    Figure("xml.pugixml_bytes_mbs", items, mbs(pugi));
    Figure("xml.bytes_load_ratio", items, pugi / loadBytes);
    Figure("xml.load_mbs", items, mbs(load));
    Figure("xml.pugixml_mbs", items, mbs(pugiFile));
    Figure("xml.load_ratio", items, pugiFile / load);
    Figure("xml.build_mbs", items, mbs(build));
    Figure("xml.save_mbs", items, mbs(save));
    Figure("xml.held_mb", items, held / 1e6);
    Figure("xml.pugixml_held_mb", items, pugiHeld / 1e6);
    Figure("xml.file_mb", items, size / 1e6);
    Figure("xml.held_per_file", items, held / size);
    Figure("xml.pugixml_held_per_file", items, pugiHeld / size);
    Figure("xml.held_against_pugixml", items, held / pugiHeld);
    Figure("xml.free_ms", items, freeing * 1e3);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
