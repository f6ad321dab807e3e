// The eight value formatters through their exports, on one loaded document: a sensor with a
// valid hysteresis map, a duty-cycle PWM input, an input from a calculation and one whose map
// was never received.
#include <gtest/gtest.h>

#include "sen_fixture.h"

namespace sentest {
namespace {

constexpr const char* kBlanks = "        ";
// A cell on the vertical scale of the average map of input 0 (row -1, column 3).
constexpr int32_t kScaleCell = int32_t(0xFFFF0003u);

struct FormatCase {
  const char* exportName;
  int32_t datumId;
  int32_t raw;
  int32_t relative;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.exportName << " " << std::hex << c.datumId << " " << c.raw << (c.relative ? " relative" : "");
}

class FormatterTest : public SenTest, public ::testing::WithParamInterface<FormatCase> {
 protected:
  void SetUp() override {
    SenTest::SetUp();
    SenDocument draft(4);
    MapDraft hysteresis;
    hysteresis.hysteresis = true;
    hysteresis.cells = {0, 1};
    draft.inputs[0].conversionMap = hysteresis;
    draft.channels.push_back({0xA00, "PWM 1", "Pwm pin"});
    draft.inputs[1].channelCode = 0xA00;
    draft.inputs[1].allowedKinds = 0x200;
    draft.inputs[1].options = 0xA0;  // duty cycle, rising edge
    draft.inputs[2].channelCode = 0xFFFD;
    draft.inputs[2].allowedKinds = 0x2000;
    draft.inputs[2].recordTail = {uint16_t(kAverageVariableId & 0xFFFF), uint16_t(kAverageVariableId >> 16), 0, 0, 0, 0, 0, 0};
    devhost::Document& doc = Write(draft);
    doc.At(kAverageVariable).valueFormat = "%d rpm";
    doc.At(ConversionMap(3)).flags = devhost::kFlagsPlain;  // never judged: stays not received
    Loaded();
    doc.At(AverageMap(0)).verticalInput = MeasurementId(0);
    doc.At(AverageMap(0)).cellPosition = kScaleCell;
    doc.At(AverageMap(1)).verticalInput = ValueDatumId(1);
    doc.At(AverageMap(1)).horizontalInput = ValueDatumId(2);
    doc.At(AverageMap(1)).cellPosition = int32_t(0x0002FFFFu);  // on the horizontal scale
    doc.At(AverageMap(2)).verticalInput = MeasurementId(0);
    doc.At(AverageMap(2)).cellPosition = 0x00020003;  // a value cell
  }
};

TEST_P(FormatterTest, ShowsTheValue) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(plugin->Format(c.exportName, kLive, c.datumId, c.raw, c.relative), c.text);
  EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatterTest,
    ::testing::Values(
        FormatCase{"VALAUXSEN", MeasurementId(0), 0, 0, "     OFF"},
        FormatCase{"VALAUXSEN", MeasurementId(0), 5, 0, "      ON"},
        FormatCase{"VALAUXSEN", AverageMapId(0), 5, 0, " UNKNOWN"},
        FormatCase{"VALAUXSEN", AverageMapId(0), 1, 0, "      ON"},
        FormatCase{"VALAUXSEN", AverageMapId(2), 1, 0, kBlanks},
        FormatCase{"VALAUXSEN", MeasurementId(0), 0x8000, 1, "->STABLE"},
        FormatCase{"VALSPESEN", MeasurementId(0), 0x8001, 1, "    ->ON"},
        FormatCase{"VALAUXSEN", MeasurementId(0), 0x7FFF, 1, "   ->OFF"},
        FormatCase{"VALAUXSEN", MeasurementId(1), 0x8005, 0, "      +5"},
        FormatCase{"VALSPESEN", MeasurementId(1), 0x8005, 1, "   32773"},
        FormatCase{"VALAUXSEN", 0x00027777, 0, 0, kBlanks},
        FormatCase{"VALADCSEN", ValueDatumId(1), 0x4000, 0, "0.500000"},
        FormatCase{"VALADCSEN", ValueDatumId(1), 0x7FFF, 0, "0.999969"},
        FormatCase{"VALADCSEN", ValueDatumId(1), 0, 1, "-1.00000"},
        FormatCase{"VALADCSEN", ValueDatumId(1), 0xC000, 1, "+0.50000"},
        FormatCase{"VALADCSEN", ConversionMapId(1), 0xFFFF, 0, "1.999969"},
        FormatCase{"VALADCSEN", ValueDatumId(0), 7, 0, "       7"},
        FormatCase{"VALADCSEN", ValueDatumId(0), 0x8003, 1, "      +3"},
        FormatCase{"VALADCSEN", ValueDatumId(2), 42, 0, "42 rpm"},
        FormatCase{"VALADCSEN", AverageMapId(1), 42, 0, "42 rpm"},
        FormatCase{"VALADCSEN", AverageMapId(2), 42, 0, kBlanks},
        FormatCase{"MAPAUXSEN", ConversionMapId(0), 1, 0, "      ON"},
        FormatCase{"MAPSPESEN", ConversionMapId(0), 2, 0, " UNKNOWN"},
        FormatCase{"MAPAUXSEN", ConversionMapId(0), 0x8000, 1, "->STABLE"},
        FormatCase{"MAPAUXSEN", ConversionMapId(1), 0x8002, 0, "      +2"},
        FormatCase{"MAPSPESEN", ConversionMapId(1), 7, 1, "       7"},
        FormatCase{"MAPAUXSEN", ConversionMapId(3), 1, 0, kBlanks},
        FormatCase{"VALMPCREF", 0, 0, 0, "NOT USED"},
        FormatCase{"VALMPCREF", 0, 0x8003, 1, "      +3"},
        FormatCase{"VALMPCUNS", 0, 5, 0, "       5"},
        FormatCase{"VALMPCSIG", 0, 5, 0, "  -32763"}),
    [](const auto& info) { return std::string(info.param.exportName) + "_" + std::to_string(info.index); });

const char* const kFormatters[] = {"VALADCSEN", "VALAUXSEN", "VALSPESEN", "MAPAUXSEN",
                                   "MAPSPESEN", "VALMPCUNS", "VALMPCSIG", "VALMPCREF"};

class FormatterWithoutSessionTest : public SenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FormatterWithoutSessionTest, ShowsEightBlanks) {
  Write(SenDocument(1));
  Loaded();
  for (uint32_t handle : {1024u, 0xFFFFFFFFu, kOffline})
    EXPECT_EQ(plugin->Format(GetParam(), handle, MeasurementId(0), 0, 0), kBlanks) << handle;
  EXPECT_TRUE(host.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryFormatter, FormatterWithoutSessionTest, ::testing::ValuesIn(kFormatters));

TEST_F(SenTest, ACalculationTextThatCannotBeReadFallsBackToTheNumberSilently) {
  SenDocument draft(1);
  draft.inputs[0].channelCode = 0xFFFD;
  draft.inputs[0].allowedKinds = 0x2000;
  draft.inputs[0].recordTail = {uint16_t(kAverageVariableId & 0xFFFF), uint16_t(kAverageVariableId >> 16), 0, 0, 0, 0, 0, 0};
  Write(draft);
  Loaded();
  host.Inject(Failing(fw::ACT_VALUE_TEXT));
  EXPECT_EQ(plugin->Format("VALADCSEN", kLive, ValueDatumId(0), 0x8004, 1), "      +4");
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
}  // namespace sentest
