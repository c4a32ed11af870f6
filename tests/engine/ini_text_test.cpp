// Reading and writing INI text: what counts as an entry, and writes that touch nothing else.
#include "engine/ini_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace bonbonia {
namespace {

// Parses small INI texts and compares what is read, what a write leaves behind and what is listed
// for a section. An IniText is built from a whole text; value and entries read from it, set
// changes it, and text gives the result back, so the write tests can compare complete files. A
// missing entry is nullopt, which differs from an entry whose value is empty, as k="" shows.
struct ReadCase {
  const char* text;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(IniText, ReadsEntriesWithOrWithoutQuotesAndIgnoresEverythingElse) {
  const ReadCase cases[] = {
      {"[s]\nk=v", "s", "k", "v"},
      {"[s]\nk=\"v\"", "s", "k", "v"},
      {"[s]\r\n  k  =  \" a b \"  \r\n", "s", "k", " a b "},
      {"[s]\nk = two words ", "s", "k", "two words"},
      {"[s]\nk=\"\"", "s", "k", ""},
      {"[s]\nk=\"v", "s", "k", "\"v"},             // one quote is part of the value
      {"[s]\nk=a=b", "s", "k", "a=b"},             // the first "=" splits
      {"[s]\nk=1\nk=2", "s", "k", "2"},            // the later duplicate counts
      {"[s]\nk=1\n[t]\n[s]\nk=3", "s", "k", "3"},  // a section may come back
      {"k=top\n[s]", "", "k", "top"},              // before any header
      {"[ s ]\nk=v", "s", "k", "v"},
      {"[s]\n;k=v\n#k=w", "s", "k", std::nullopt},  // comments
      {"[s]\njust text\n=v", "s", "", std::nullopt},
      {"[s\nk=v", "", "k", "v"},  // an unclosed header is not a header
      {"[s]\nk=v", "t", "k", std::nullopt},
      {"[s]\nK=v", "s", "k", std::nullopt},  // keys are case-sensitive
      {"", "s", "k", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(IniText(c.text).value(c.section, c.key), c.expected) << c.text;
  }
}

struct WriteCase {
  const char* before;
  const char* after;
};

TEST(IniText, WriteChangesOnlyItsOwnLine) {
  // The same write, level = 4 in settings, is applied to each text. A new key goes after the last
  // entry of its section and before the blank line that follows; a missing section is added at the
  // end. The line ending in use is kept, and a text without a final line break still has none
  // afterwards.
  const WriteCase cases[] = {
      {"", "[settings]\nlevel=\"4\"\n"},
      {"; kept\n[settings]\nlevel=\"1\"\ncoins=x\n", "; kept\n[settings]\nlevel=\"4\"\ncoins=x\n"},
      {"[settings]\r\nlevel=1\r\n", "[settings]\r\nlevel=\"4\"\r\n"},
      {"[settings]\ncoins=x\n\n[other]\na=b", "[settings]\ncoins=x\nlevel=\"4\"\n\n[other]\na=b"},
      {"[other]\na=b", "[other]\na=b\n[settings]\nlevel=\"4\""},
      {"[other]\na=b\n", "[other]\na=b\n[settings]\nlevel=\"4\"\n"},
  };
  for (const WriteCase& c : cases) {
    IniText ini(c.before);
    ini.set("settings", "level", "4");
    EXPECT_EQ(ini.text(), c.after) << c.before;
  }
}

TEST(IniText, TextIsReproducedByteForByte) {
  // Broken headers, stray quotes and mixed line ends are no entries, yet they have to survive,
  // since a file is written back whole.
  for (const char* text : {"", "\n", "[a]\r\nx = 1\r\n\r\n", "junk\n[\n]\n=\n;;\n\"\"", "no end"}) {
    EXPECT_EQ(IniText(text).text(), text);
  }
}

TEST(IniText, AWrittenValueReadsBackExactlyOnOneLine) {
  IniText ini("[settings]\nlevel=1\n");
  for (const std::string value : {"\"quoted\"", "  spaced  ", "a;b#c", "", "=", "two\nlines\r"}) {
    // The same text is written again and again, so each value replaces the one before it, whatever
    // characters that one held.
    ini.set("settings", "level", value);
    std::string expected = value;
    // A line break inside a value would split the entry, so each becomes a space: "two\nlines\r"
    // reads back as "two lines " with a space at the end.
    for (char& c : expected) c = (c == '\n' || c == '\r') ? ' ' : c;
    EXPECT_EQ(IniText(ini.text()).value("settings", "level"), expected);
  }
}

TEST(IniText, EntriesListsASectionInFileOrder) {
  const IniText ini("[settings]\nlevel=\"2\"\n[x]\nq=1\n[settings]\ncoins=5\n");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // The section appears twice with another between; its entries come out as one list, without the
  // quotes.
  EXPECT_EQ(ini.entries("settings"), (Entries{{"level", "2"}, {"coins", "5"}}));
}

}  // namespace
}  // namespace bonbonia
