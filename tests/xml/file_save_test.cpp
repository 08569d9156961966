// Saving a document over its file, the same on every system.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_bytes.h"
#include "scratch_folder.h"
#include "xml/XmlParser.h"

namespace tessaly {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

const std::string kOld =
    "<?xml version=\"1.0\"?>\r\n<config>\r\n  <price>1</price>\r\n</config>\r\n";

// Loads kOld and overwrites its price. The declaration makes no node, so node 0 is config. Any
// price other than 1 gives contents that can be told from the old file.
std::unique_ptr<TXml> Document(int price) {
  auto document = std::make_unique<TXml>();
  document->LoadFromBytes(kOld);
  SetInteger(document->Nodes.NodeAt(0)->Children.NodeByName("price"), price);
  return document;
}

TEST(FileSave, ReplacesTheContentsExactly) {
  ScratchFolder folder;
  const std::string file = folder.File("config.xml");
  WriteBytes(file, kOld + std::string(1000, 'x'));
  Document(2)->SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), Document(2)->SaveToString());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});

  TXml empty;
  empty.SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), "");
}

// File names are UTF-8 on every system: a player's folder named in Russian is read and written
// like any other, the file kept whole with its CR LF line ends.
TEST(FileSave, AFolderOfCyrillicNameIsSavedAndLoaded) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.Path("Цены игрока"));
  const std::string file = folder.File("Цены игрока/config.xml");
  for (const std::string& name : {file, folder.File("Цены игрока/новый.xml")}) {
    Document(3)->SaveToFile(name);
    TXml loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(loaded.SaveToString(), Document(3)->SaveToString()) << name;
  }
  EXPECT_EQ(ReadBytes(file).find("\r\n"), kOld.find("\r\n"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path("Цены игрока") / u8"новый.xml"));
}

// The program names its files relative to the working folder; each save replaces the file so.
TEST(FileSave, AFileNamedInTheWorkingFolderIsReplacedAgainAndAgain) {
  ScratchFolder folder;
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  WriteBytes("config.xml", kOld);
  for (int price : {2, 3}) Document(price)->SaveToFile("config.xml");
  const std::string saved = ReadBytes("config.xml");
  std::filesystem::current_path(before);
  EXPECT_EQ(saved, Document(3)->SaveToString());
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"config.xml"});
}

}  // namespace
}  // namespace tessaly
