/*
 * Writes real files into a scratch folder and checks what a MappedFile shows of them. The first
 * test covers reading, including names that give nothing to map. The second follows one mapping
 * through move construction and move assignment, then deletes the file beneath it.
 */
#include "platform/files/MappedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ScratchFolder.h"

namespace {

using engine::MappedFile;

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(MappedFile, HoldsAFilesBytesAndNothingForWhatCannotBeMapped) {
  testsupport::ScratchFolder folder;
  // The explicit length 7 keeps the zero byte and the two after it, since a plain C string would
  // end at "glyf". With the x's, the file holds 100,007 bytes.
  const std::string bytes = std::string("glyf\0\x01\x02", 7) + std::string(100'000, 'x');
  WriteFile(folder.Path() / "font.ttf", bytes);
  WriteFile(folder.Path() / "empty.ttf", "");
  std::filesystem::create_directory(folder.Path() / "folder.ttf");

  EXPECT_EQ(MappedFile(folder.Path() / "font.ttf").Bytes(), bytes);
  for (const char* unmappable : {"missing.ttf", "empty.ttf", "folder.ttf"}) {
    SCOPED_TRACE(unmappable);
    EXPECT_TRUE(MappedFile(folder.Path() / unmappable).Empty());
  }
}

TEST(MappedFile, MovesItsMappingAndReleasesTheOneItReplaces) {
  testsupport::ScratchFolder folder;
  WriteFile(folder.Path() / "a", "first");
  WriteFile(folder.Path() / "b", "second");
  MappedFile a(folder.Path() / "a");
  MappedFile moved(std::move(a));
  EXPECT_TRUE(a.Empty());  // NOLINT(bugprone-use-after-move): a moved-from file is empty
  EXPECT_EQ(moved.Bytes(), "first");
  moved = MappedFile(folder.Path() / "b");
  EXPECT_EQ(moved.Bytes(), "second");
  // The mapping stays readable after its file is gone.
  std::filesystem::remove(folder.Path() / "b");
  EXPECT_EQ(moved.Bytes(), "second");
}

}  // namespace
