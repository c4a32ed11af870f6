// The whole-file Base64 pair applied to the level file.
#include "data/ini_codec.h"

#include <gtest/gtest.h>

#include "data/data_fixture.h"
#include "engine/base64.h"
#include "engine/debug_log.h"
#include "engine/storage.h"

namespace bonbonia {
namespace {

using testing::read_file;
using testing::TempDir;
using Lines = std::vector<std::string>;

// path() names the writable copy, which is the file both directions rewrite; the shipped folder
// only supplies the text when no copy exists yet.
struct IniCodecTest : ::testing::Test {
  TempDir shipped;
  TempDir writable;
  Storage storage{shipped.path(), writable.path()};
  DebugLog log;
  std::string path() const { return writable.path() + "/levels.ini"; }
};

TEST_F(IniCodecTest, EncodingThenDecodingRestoresTheFileByteForByte) {
  // The last text is built with an explicit length because it contains a zero byte; as a plain C
  // string it would end after "binary".
  const std::string texts[] = {
      "",
      "[9999]\ncodec=visible\n",
      "[1]\r\nlevel_grid = \"7x8\"\r\n\r\n[9999]\r\ncodec=visible",  // no closing line break
      std::string("binary\0\xff\n\n\r", 12),
  };
  for (const std::string& text : texts) {
    shipped.write("levels.ini", text);
    // The previous round left a writable copy that would be read in place of the newly shipped
    // text, so it has to go first.
    storage.remove_writable_copy("levels.ini");
    ASSERT_TRUE(crypt_ini(storage, log, "levels.ini"));
    EXPECT_EQ(read_file(path()), base64_encode(text));  // one line, no line break after it
    ASSERT_TRUE(decrypt_ini(storage, log, "levels.ini"));
    EXPECT_EQ(read_file(path()), text);
  }
  EXPECT_EQ(read_file(shipped.path() + "/levels.ini"), texts[3]);  // the shipped file stays
}

TEST_F(IniCodecTest, LogsEachStep) {
  writable.write("levels.ini", "[1]\n");
  crypt_ini(storage, log, "levels.ini");
  decrypt_ini(storage, log, "levels.ini");
  EXPECT_EQ(log.lines(), (Lines{
                             "Starting the encrypt_file function... file_dir=" + path(),
                             "File closed.",
                             "Encryption successful!",
                             "Starting the decrypt_file function... file_dir=" + path(),
                             "File closed.",
                             "Decryption successful!",
                         }));
}

TEST_F(IniCodecTest, AMissingFileChangesNothing) {
  EXPECT_FALSE(crypt_ini(storage, log, "levels.ini"));
  EXPECT_FALSE(decrypt_ini(storage, log, "levels.ini"));
  EXPECT_FALSE(storage.exists("levels.ini"));
  // Each failing call logs two lines, its start line and this one, so the encoder's message is at
  // index 1 and the decoder's at index 3.
  EXPECT_EQ(log.lines()[1], "File does NOT exists, exiting...");
  EXPECT_EQ(log.lines()[3], "File does NOT exists, exiting...");
  EXPECT_EQ(log.lines().size(), 4u);
}

TEST_F(IniCodecTest, DecodingNeverWritesGarbageOverAFileThatIsNotBase64) {
  // The second text is a well-formed group of four followed by a stray character: a decoder that
  // stopped quietly at the first bad character would still have something to write. The third
  // holds bytes outside the Base64 alphabet, including a zero.
  for (const std::string& text :
       {std::string("[1]\nlevel_moves=5\n"), std::string("Zm9v!"), std::string("\x89PNG\0", 5)}) {
    writable.write("levels.ini", text);
    log.clear();
    EXPECT_FALSE(decrypt_ini(storage, log, "levels.ini"));
    EXPECT_EQ(read_file(path()), text);
    EXPECT_EQ(log.lines().back(), "File is not Base64, left unchanged.");
  }
}

TEST_F(IniCodecTest, DecodingReadsOnlyTheFirstLine) {
  // The line break ends the Base64 text, and its carriage return must not count as a bad
  // character. The text after it is lost, since the decoded bytes replace the whole file.
  writable.write("levels.ini", base64_encode("[1]\n") + "\r\nignored");
  ASSERT_TRUE(decrypt_ini(storage, log, "levels.ini"));
  EXPECT_EQ(read_file(path()), "[1]\n");
}

}  // namespace
}  // namespace bonbonia
