// Base64 with the standard alphabet and "=" padding.
#include "engine/base64.h"

#include <gtest/gtest.h>

namespace bonbonia {
namespace {

// Checks encoding and decoding against fixed pairs, then round trips, then input the decoder
// accepts or refuses. Refusal is an empty optional, which keeps it apart from the empty string
// that "" decodes to.
TEST(Base64, MatchesTheStandardVectorsBothWays) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff\xbf", "+/+/"},
      {"[9999]\r\n", "Wzk5OTldDQo="},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(base64_encode(plain), encoded);
    EXPECT_EQ(base64_decode(encoded), plain);
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string bytes;
  // Since 7 is odd, i * 7 % 256 passes through all 256 values before it repeats.
  for (int i = 0; i < 256 * 3 + 1; ++i) bytes += static_cast<char>(i * 7 % 256);
  // Dropping 0 to 7 bytes gives lengths 769 down to 762, which covers every remainder by 3 and so
  // every padding.
  for (size_t n = 0; n < 8; ++n)
    EXPECT_EQ(base64_decode(base64_encode(bytes.substr(n))), bytes.substr(n));
}

TEST(Base64, AcceptsMissingPaddingAndTrailingLineBreaks) {
  EXPECT_EQ(base64_decode("Zm8"), "fo");
  EXPECT_EQ(base64_decode("Zg"), "f");
  EXPECT_EQ(base64_decode("Zm9v\r\n"), "foo");
}

TEST(Base64, RefusesWhatNoEncoderWrites) {
  for (const char* text : {"Z", "Zm9vY", "Zm9v!", "Zm=v", "Zg===", "Z===", "Zg=", "Zm 9v", "[9999]",
                           "Zm9v\nZm9v", "=", "Zm9v===="}) {
    EXPECT_EQ(base64_decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace bonbonia
