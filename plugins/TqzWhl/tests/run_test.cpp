// The handshake, RUN and what a failed RUN leaves: its box, its end of action, the refused save
// with the major error in the report; CLS and SAV of a loaded setting.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "whl_fixture.h"

namespace whltest {
namespace {

using plat::ui::test::Script;

class RunTest : public WhlTest {};

TEST_F(RunTest, TheHandshakeAnswersVersionOnePointOneAndRegisters) {
  host.settings.language = 1033;
  const devhost::HandshakeAnswer a = plugin->Handshake("TQZWHL100");
  EXPECT_EQ(a.kind, 8);
  EXPECT_EQ(a.version, 0x00010001);
  EXPECT_EQ(a.language, 1033);
  ASSERT_EQ(host.Registrations().size(), 1u);
  EXPECT_EQ(host.Registrations()[0].first, "TQZWHL");
}

TEST_F(RunTest, AGoodRunEndsNoActionAndChecks) {
  WhlDocument draft;
  draft.mask = 0x041;
  Write(draft);
  Run();
  EXPECT_TRUE(EndKeys().empty());
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0x8003});
  EXPECT_FALSE(Save());
}

struct RunFailure {
  const char* what;
  void (*change)(devhost::Host&, devhost::Document&);
};

void PrintTo(const RunFailure& c, std::ostream* os) { *os << c.what; }

class RunFailureTest : public WhlTest, public ::testing::WithParamInterface<RunFailure> {};

TEST_P(RunFailureTest, ShowsTheMajorErrorEndsTheRunAndRefusesTheSave) {
  devhost::Document& doc = Write(WhlDocument());
  GetParam().change(host, doc);
  Script::Instance().AllowBoxes();  // the host error box of a failed read comes first
  Run();
  Script::Instance().AllowBoxes(false);
  ASSERT_FALSE(BoxTexts().empty());
  EXPECT_EQ(BoxTexts().back(), Boxed(kMajorError));
  EXPECT_EQ(EndKeys(), Keys{kRunKey});
  // Nothing of a check was sent.
  EXPECT_EQ(CallCount(fw::ACT_WRITE_DATA), 0u);
  EXPECT_EQ(CallCount(fw::ACT_SET_DATA_ERROR), 0u);
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
  EXPECT_TRUE(ReportShown());
  // Editing a setting that failed to load is refused the same way.
  ExpectBox(Boxed(kMajorError));
  Deb();
  EXPECT_EQ(EndKeys(), (Keys{kRunKey, kSetKey}));
}

void Descriptor(devhost::Document& doc, devhost::Ints words) { doc.At(kRunKey).value = std::move(words); }

INSTANTIATE_TEST_SUITE_P(
    Failures, RunFailureTest,
    ::testing::Values(
        RunFailure{"NineWords",
                   [](devhost::Host&, devhost::Document& doc) {
                     Descriptor(doc, {36, kCommandWordId, kSensorsId, kMaskId, kDrivingAId, kDrivingBId,
                                      kNonDrivingAId, kNonDrivingBId, kEngineMapId});
                   }},
        RunFailure{"ElevenWords",
                   [](devhost::Host&, devhost::Document& doc) {
                     Descriptor(doc, {44, kCommandWordId, kSensorsId, kMaskId, kDrivingAId, kDrivingBId,
                                      kNonDrivingAId, kNonDrivingBId, kEngineMapId, kCalculatedMapId, 0});
                   }},
        RunFailure{"UnreadableDescriptor",
                   [](devhost::Host&, devhost::Document& doc) { doc.At(kRunKey).value = std::monostate(); }},
        RunFailure{"UnknownCommandWord",
                   [](devhost::Host&, devhost::Document& doc) {
                     std::get<devhost::Ints>(doc.At(kRunKey).value)[1] = 0x00019999;
                   }},
        RunFailure{"UnknownSensorTable",
                   [](devhost::Host&, devhost::Document& doc) {
                     std::get<devhost::Ints>(doc.At(kRunKey).value)[2] = 0x00019999;
                   }},
        RunFailure{"UnreadableSensorTable",
                   [](devhost::Host& host, devhost::Document&) {
                     host.Inject(devhost::Failing(fw::ACT_READ_DATA, kSensors));
                   }},
        RunFailure{"UnknownMask",
                   [](devhost::Host&, devhost::Document& doc) {
                     std::get<devhost::Ints>(doc.At(kRunKey).value)[3] = 0x00019999;
                   }},
        RunFailure{"UnreadableMask",
                   [](devhost::Host& host, devhost::Document&) {
                     host.Inject(devhost::Failing(fw::ACT_READ_DATA, kMask));
                   }},
        RunFailure{"UnknownDrivingDatum",
                   [](devhost::Host&, devhost::Document& doc) {
                     std::get<devhost::Ints>(doc.At(kRunKey).value)[4] = 0x00019999;
                   }},
        RunFailure{"UnknownCalculatedMap",
                   [](devhost::Host&, devhost::Document& doc) {
                     std::get<devhost::Ints>(doc.At(kRunKey).value)[9] = 0x00019999;
                   }},
        RunFailure{"NoRearRightWheel",
                   [](devhost::Host&, devhost::Document& doc) { std::erase_if(doc.data, [](auto& d) { return d.name == kRearRight; }); }},
        RunFailure{"UnknownWheelSpeedAction",
                   [](devhost::Host& host, devhost::Document&) { host.settings.actions[kWheelAction].id = 0; }}),
    [](const auto& info) { return std::string(info.param.what); });

// Every fixed input must exist: each one missing alone fails the RUN.
TEST_F(RunTest, EachFixedInputIsNeeded) {
  for (const char* name : {kFrontLeft, kFrontRight, kRearLeft, kRearRight, kVehicleSpeed, kGearPosition}) {
    SCOPED_TRACE(name);
    devhost::Document& doc = Write(WhlDocument(), 20);
    std::erase_if(doc.data, [&](auto& d) { return d.name == name; });
    ExpectBox(Boxed(kMajorError));
    Run(20);
    EXPECT_EQ(EndKeys(), Keys{kRunKey});
    host.Doc(20) = devhost::Document();
  }
}

TEST_F(RunTest, ARunOfALoadedSettingDoesNothing) {
  Load(WhlDocument());
  Run();
  EXPECT_TRUE(host.Calls().empty());
}

TEST_F(RunTest, CloseOfAFaultySettingKeepsTheSaveRefused) {
  WhlDocument draft;
  draft.mask = 0x011;
  Load(draft);
  EXPECT_TRUE(Save());
  Call("CLSSETWHL", kRunKey);
  EXPECT_FALSE(ReportShown());
  EXPECT_TRUE(Save());
  EXPECT_EQ(ReportRows(), devhost::Lines(kMajorError));
}

TEST_F(RunTest, CloseOfAGoodSettingLetsTheSaveThroughAndARunLoadsItAgain) {
  Load(WhlDocument());
  Call("CLSSETWHL", kRunKey);
  EXPECT_FALSE(Save());
  Call("CLSSETWHL", "OTHER_KEY");
  Run();
  EXPECT_EQ(Written(kCommandWord), std::vector<int32_t>{0});
  EXPECT_FALSE(Save());
}

}  // namespace
}  // namespace whltest
