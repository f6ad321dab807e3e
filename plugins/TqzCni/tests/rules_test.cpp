// The plug-in's rules without a host: name words, the default map, the check's size rule that no
// host record can reach, the image of a pack file and its chunks.
#include <gtest/gtest.h>

#include "fw/check_state.h"
#include "fw/map_table.h"
#include "pack_image.h"
#include "pack_table.h"

namespace tqzcni {
namespace {

using Words = std::vector<uint16_t>;

struct NameCase {
  std::string name;
  Words words;
};

TEST(PackName, TwoCharactersToAWordTheLowByteFirst) {
  const NameCase cases[] = {
      {"", {}}, {"A", {0x0041}}, {"AB", {0x4241}}, {"ABC", {0x4241, 0x0043}}, {"INJ_A", {0x4E49, 0x5F4A, 0x0041}}};
  for (const auto& c : cases) {
    EXPECT_EQ(PackNameWords(c.name), c.words) << c.name;
    EXPECT_EQ(PackNameOf(c.words), c.name) << c.name;
  }
  // Zero bytes stand for no character, wherever they are.
  EXPECT_EQ(PackNameOf(Words{0x4100}), "A");
  EXPECT_EQ(PackNameOf(Words{0, 0x0042, 0x4300}), "BC");
}

TEST(PackTable, TheDefaultMapIsAValidOneByOneMap) {
  const Words map = BuildDefaultMap();
  EXPECT_EQ(map, (Words{24, 1, 1, 0, 0, 0, 0, 0, 0xFFFF, 0, 0, 0}));
  EXPECT_TRUE(fw::IsValidMapTable(map));
}

// A sound table: a 1 x 1 time map, a 1 x 1 wait map and the name "AB".
Words Sound() { return {48, 1, 1, 0, 0, 0, 0, 0, 0, 5, 6, 7, 1, 1, 0, 0, 0, 0, 0, 0, 8, 9, 10, 0x4241}; }

TEST(PackTable, AnOddByteSizeOneAboveTwiceTheCountPassesTheSizeTest) {
  Words t = Sound();
  ASSERT_EQ(t[0], 2 * t.size());
  EXPECT_EQ(CheckPackTable(t, 12, true).state, fw::CHECK_OK);
  t[0] = uint16_t(t[0] + 1);
  EXPECT_EQ(CheckPackTable(t, 12, true).state, fw::CHECK_OK);
  t[0] = uint16_t(t[0] + 1);
  const PackFindings f = CheckPackTable(t, 12, true);
  EXPECT_EQ(f.state, fw::CHECK_UNKNOWN_FORMAT);
  EXPECT_EQ(f.timeMap, BuildDefaultMap());
  EXPECT_EQ(CheckPackTable(Words{}, 12, true).state, fw::CHECK_UNKNOWN_FORMAT);
}

TEST(PackTable, ALoadedPackIsBothMapsWithoutSizeWordsAndTheName) {
  const Words time{24, 1, 1, 0, 0, 0, 0, 0, 0, 5, 6, 7};
  const Words wait{24, 1, 1, 0, 0, 0, 0, 0, 0, 8, 9, 10};
  EXPECT_EQ(BuildPackTable(time, wait, "AB"), Sound());
  // Nothing larger than a 16-bit byte size can state.
  EXPECT_FALSE(BuildPackTable(time, wait, std::string(2 * (0x7FFF - 23) + 1, 'x')).has_value());
  EXPECT_TRUE(BuildPackTable(time, wait, std::string(2 * (0x7FFF - 23), 'x')).has_value());
}

TEST(PackImage, ANameOfThreeAndTwoMapsOfTwelveWordsMakeSixtyTwoBytes) {
  const Words time{24, 1, 1, 0, 0, 0, 0, 0, 0, 5, 6, 0x0107};
  const Words wait{24, 1, 1, 0, 0, 0, 0, 0, 0, 8, 9, 10};
  const auto image = BuildPackImage("ABC", time, wait);
  ASSERT_TRUE(image.has_value());
  ASSERT_EQ(image->size(), 62u);
  // Version 1, L = 4, "ABC" and its zero, A = 24, the time map low bytes first, B = 24.
  EXPECT_EQ(std::vector<uint8_t>(image->begin(), image->begin() + 14),
            (std::vector<uint8_t>{1, 0, 0, 0, 4, 0, 'A', 'B', 'C', 0, 24, 0, 24, 0}));
  EXPECT_EQ((*image)[34], 0x07);
  EXPECT_EQ((*image)[35], 0x01);
  EXPECT_EQ((*image)[36], 24);
  EXPECT_EQ((*image)[37], 0);
  const PackMaps back = ReadPackImage(*image, 12);
  EXPECT_EQ(back.fault, PackFault::None);
  EXPECT_EQ(back.timeMap, time);
  EXPECT_EQ(back.waitMap, wait);
}

TEST(PackImage, AFieldLongerThanItsLengthCanSayIsNotBuilt) {
  const Words map{24, 1, 1, 0, 0, 0, 0, 0, 0, 5, 6, 7};
  EXPECT_FALSE(BuildPackImage(std::string(0xFFFF, 'n'), map, map).has_value());
  EXPECT_TRUE(BuildPackImage(std::string(0xFFFE, 'n'), map, map).has_value());
  EXPECT_FALSE(BuildPackImage("A", Words(0x8000, 0), map).has_value());
}

TEST(PackImage, AChunkIsItsLengthAndTheBytesBehindItWithinTheImage) {
  const std::vector<uint8_t> image{9, 9, 3, 0, 'a', 'b', 'c', 1};
  const auto c = ReadChunk(image, 2);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(c->next, 7u);
  EXPECT_FALSE(ReadChunk(image, 7).has_value());  // the length field is cut short
  EXPECT_FALSE(ReadChunk(image, 8).has_value());  // nothing left
  EXPECT_FALSE(ReadChunk(image, 9).has_value());  // past the end
  const std::vector<uint8_t> cut{4, 0, 'a', 'b', 'c'};
  EXPECT_FALSE(ReadChunk(cut, 0).has_value());  // the bytes are cut short
  const std::vector<uint8_t> empty{0, 0};
  ASSERT_TRUE(ReadChunk(empty, 0).has_value());
  EXPECT_TRUE(ReadChunk(empty, 0)->bytes.empty());
}

}  // namespace
}  // namespace tqzcni
