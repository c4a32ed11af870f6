// The two storage roots, shadowing, and the atomic replacement of a writable file.
#include "engine/storage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/data_fixture.h"

namespace bonbonia {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;

// Checks file access over two folders: a read prefers the writable copy and falls back to the
// shipped file, while writes go to the writable folder alone. GoogleTest builds a new fixture for
// each test, so no files carry over. Members are constructed in declaration order, so both folders
// must stay above `storage`, which takes their paths.
struct StorageTest : ::testing::Test {
  TempDir shipped;
  TempDir writable;
  Storage storage{shipped.path(), writable.path()};
};

TEST_F(StorageTest, WritableCopyShadowsTheShippedFileUntilItIsRemoved) {
  shipped.write("levels.ini", "shipped");
  EXPECT_EQ(storage.read("levels.ini"), "shipped");
  EXPECT_FALSE(storage.has_writable_copy("levels.ini"));

  ASSERT_TRUE(storage.write("levels.ini", "copy"));
  EXPECT_EQ(storage.read("levels.ini"), "copy");
  EXPECT_EQ(read_file(shipped.path() + "/levels.ini"), "shipped");

  storage.remove_writable_copy("levels.ini");
  EXPECT_EQ(storage.read("levels.ini"), "shipped");
  EXPECT_TRUE(storage.exists("levels.ini"));
  EXPECT_FALSE(storage.exists("settings.ini"));
  // A missing file reads as nullopt, unlike an empty one, which reads as "".
  EXPECT_EQ(storage.read("settings.ini"), std::nullopt);
}

TEST_F(StorageTest, WriteKeepsBytesExactlyAndLeavesNoTemporaryFile) {
  // The length is explicit because the literal holds a zero byte, where a plain conversion would
  // stop after 4 bytes.
  const std::string bytes("a\r\nb\0c\xff", 7);
  ASSERT_TRUE(storage.write("f.bin", bytes));
  EXPECT_EQ(storage.read("f.bin"), bytes);
  ASSERT_TRUE(storage.write("f.bin", ""));
  EXPECT_EQ(storage.read("f.bin"), "");
  // Two writes to one name leave one entry; a leftover temporary file would make it two.
  EXPECT_EQ(std::distance(fs::directory_iterator(writable.path()), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, WriteCreatesAMissingWritableFolder) {
  const Storage nested("", writable.path() + "/a/b");
  ASSERT_TRUE(nested.write("settings.ini", "x"));
  EXPECT_EQ(nested.read("settings.ini"), "x");
}

TEST_F(StorageTest, FailedWriteReportsFailureAndKeepsTheEarlierFile) {
  ASSERT_TRUE(storage.write("settings.ini", "earlier"));
  EXPECT_EQ(storage.writes(), 1u);
  testing::block_writes(writable.path(), "settings.ini");
  EXPECT_FALSE(storage.write("settings.ini", "later"));
  EXPECT_EQ(storage.read("settings.ini"), "earlier");
  // Only successful writes are counted, so the failed one leaves the count at 1.
  EXPECT_EQ(storage.writes(), 1u);  // nothing new to flush
}

TEST(Storage, WithoutFoldersNothingIsReadOrWritten) {
  const Storage none("", "");
  EXPECT_FALSE(none.write("settings.ini", "x"));
  EXPECT_FALSE(none.exists("settings.ini"));
  // With no root the path is empty, not the bare file name, which would point into the working
  // directory.
  EXPECT_EQ(none.writable_path("settings.ini"), "");
  none.remove_writable_copy("settings.ini");
}

TEST_F(StorageTest, ReadLinesDropsBothKindsOfLineBreak) {
  shipped.write("t.txt", "one\r\ntwo\nthree");
  // The last line counts even without a line break after it.
  EXPECT_EQ(storage.read_lines("t.txt"), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(storage.read_lines("missing.txt").empty());
}

}  // namespace
}  // namespace bonbonia
