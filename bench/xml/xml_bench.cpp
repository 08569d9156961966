// Reads and writes item catalogues of growing size and prints the throughput of LoadFromFile
// and SaveToFile, beside pugixml parsing the same bytes. The figures are for reading only: the
// program never fails on a time.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pugixml.hpp>
#include <string>

#include "base/cp1251.h"
#include "xml/XmlParser.h"

namespace {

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

}  // namespace

int main() {
  char pattern[] = "/tmp/tessaly-xml-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  const std::string source = (folder / "items.xml").string();
  const std::string target = (folder / "saved.xml").string();

  std::printf("%9s %8s | %10s %10s %10s | %10s %8s\n", "items", "MB", "load MB/s", "build MB/s",
              "save MB/s", "pugi MB/s", "ours/pugi");
  for (int items : {1000, 10000, 100000, 1000000}) {
    const std::string bytes = Catalogue(items);
    std::ofstream(source, std::ios::binary) << bytes;

    std::unique_ptr<TXml> document;
    auto fresh = [&] { document = std::make_unique<TXml>(); };
    auto release = [&] { document.reset(); };
    const double load = Fastest(
        fresh, [&] { document->LoadFromFile(source); }, release);

    fresh();
    document->LoadFromFile(source);
    std::string built;
    const double build = Fastest([] {}, [&] { built = document->SaveToString(); }, [] {});
    if (built != bytes) std::printf("warning: the saved text differs from the catalogue\n");
    const double save = Fastest([] {}, [&] { document->SaveToFile(target); }, [] {});
    release();

    pugi::xml_document pugiDocument;
    const double pugi =
        Fastest([&] { pugiDocument.reset(); },
                [&] { pugiDocument.load_buffer(bytes.data(), bytes.size()); }, [] {});

    std::printf("%9d %8.2f | %10.1f %10.1f %10.1f | %10.1f %8.2f\n", items, bytes.size() / 1e6,
                MegabytesPerSecond(bytes.size(), load), MegabytesPerSecond(bytes.size(), build),
                MegabytesPerSecond(bytes.size(), save), MegabytesPerSecond(bytes.size(), pugi),
                pugi / load);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
