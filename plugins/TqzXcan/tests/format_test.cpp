// VALXCAN: the bus variables' values and the scale elements of maps they drive in decimal, any
// other value as a hexadecimal word, eight blanks without a session.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "xcan_fixture.h"

namespace xcantest {
namespace {

constexpr const char* kMap = "MAP_XCAN_GAIN";
constexpr int32_t kMapId = 0x00031400;
constexpr int32_t kBusVariableId = 0x00021311;

int32_t Cell(int32_t row, int32_t column) { return int32_t(uint32_t(row & 0xFFFF) << 16 | uint32_t(column & 0xFFFF)); }

class FormatTest : public XcanTest {
 protected:
  void SetUp() override {
    XcanTest::SetUp();
    devhost::Document& doc = Loaded({});
    devhost::Datum map;
    map.name = kMap;
    map.id = kMapId;
    map.kind = 2;
    map.flags = devhost::kFlagsPlain;
    doc.Add(map);
  }
  devhost::Datum& Map() { return host.Doc(kLive).At(kMap); }
};

TEST_F(FormatTest, AnyOtherDatumIsAHexadecimalWord) {
  EXPECT_EQ(Format(kLive, kSentVariableId, 0x1234), "  0x1234");
  EXPECT_EQ(Format(kLive, kSentVariableId, 0x00AB, 1), "  0x00AB");
  EXPECT_EQ(Format(kLive, 0x00029999, 0xFFFF), "  0xFFFF");
}

TEST_F(FormatTest, ABusVariableIsDecimalAndRelativeToTheMiddleOfTheWord) {
  EXPECT_EQ(Format(kLive, kBusVariableId, 0x8010), "   32784");
  EXPECT_EQ(Format(kLive, kBusVariableId, 0x8010, 1), "     +16");
  EXPECT_EQ(Format(kLive, kBusVariableId, 0x7FF0, 1), "     -16");
  EXPECT_EQ(Format(kLive, kBusVariableId, 0), "       0");
}

struct ScaleCase {
  const char* what;
  int32_t row;
  int32_t column;
  bool horizontalInputIsBus;  // else the vertical one
  bool edited;                // the host edits the map: its edit inputs count
  std::string text;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.what; }

class ScaleFormatTest : public FormatTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleFormatTest, AScaleElementFollowsItsScalesInput) {
  const ScaleCase& c = GetParam();
  Map().cellPosition = Cell(c.row, c.column);
  Map().editState = c.edited ? 1 : 0;
  // The inputs that count hold the bus variable where the case says and another datum on the
  // other scale; the inputs that do not count hold them the other way round.
  const int32_t h = c.horizontalInputIsBus ? kBusVariableId : kSentVariableId;
  const int32_t v = c.horizontalInputIsBus ? kSentVariableId : kBusVariableId;
  Map().editHorizontalInput = c.edited ? h : v;
  Map().editVerticalInput = c.edited ? v : h;
  Map().horizontalInput = c.edited ? v : h;
  Map().verticalInput = c.edited ? h : v;
  EXPECT_EQ(Format(kLive, kMapId, 0x0020), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ScaleFormatTest,
    ::testing::Values(ScaleCase{"horizontal scale", 3, -1, true, false, "      32"},
                      ScaleCase{"horizontal scale under edit", 3, -1, true, true, "      32"},
                      ScaleCase{"vertical scale", -1, 2, false, false, "      32"},
                      ScaleCase{"vertical scale under edit", -1, 2, false, true, "      32"},
                      ScaleCase{"a cell", 3, 2, true, false, "  0x0020"},
                      ScaleCase{"no position", -1, -1, true, false, "  0x0020"},
                      ScaleCase{"horizontal scale of a vertical bus input", 3, -1, false, false, "  0x0020"},
                      ScaleCase{"vertical scale of a horizontal bus input", -1, 2, true, true, "  0x0020"}));

TEST_F(FormatTest, AScaleWithoutInputOrAnUnreadableOneIsHexadecimal) {
  Map().cellPosition = Cell(3, -1);
  EXPECT_EQ(Format(kLive, kMapId, 0x0020), "  0x0020");
  Map().horizontalInput = kBusVariableId;
  host.Inject(Failing(fw::ACT_GET_MAP_HINPUT, kMap));
  EXPECT_EQ(Format(kLive, kMapId, 0x0020), "  0x0020");
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(FormatTest, AHandleWithoutASessionGetsEightBlanks) {
  EXPECT_EQ(Format(5, kBusVariableId, 0x8010), "        ");
  EXPECT_EQ(Format(1024, kBusVariableId, 0x8010), "        ");
}

TEST_F(FormatTest, AClosedSettingKnowsNoBusVariable) {
  Close();
  EXPECT_EQ(Format(kLive, kBusVariableId, 0x8010), "  0x8010");
}

}  // namespace
}  // namespace xcantest
