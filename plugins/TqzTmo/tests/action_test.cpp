// What refuses the test action before its dialog opens, and what the plug-in does with the datum
// the machine sends back while no test runs.
#include <gtest/gtest.h>

#include "fw/host_api.h"
#include "tmo_fixture.h"

namespace tmotest {
namespace {

namespace step = plat::ui::test;
using devhost::TransmitOutcome;

// ---- Refusals ----

struct RefusalCase {
  const char* what;
  TmoDocument document;
  uint32_t handle;
  void (*spoil)(devhost::Host& host);
  const char* box;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class RefusalTest : public TmoTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ShowsItsBoxAndEndsTheActionWithoutADialog) {
  const RefusalCase& c = GetParam();
  Loaded(c.document, c.handle);
  if (c.spoil) c.spoil(host);
  ExpectBox(Boxed(c.box));
  Begin(c.handle);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{Boxed(c.box)});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(plat::ui::test::Journal::Instance().Of("dialog-open").empty());
  // Refused, the action is over: the next request is served.
  host.ClearLog();
  ExpectBox(Boxed(c.box));
  Begin(c.handle, "ACT_SETTMO_2");
  EXPECT_EQ(EndKeys(), std::vector<std::string>{"ACT_SETTMO_2"});
}

TmoDocument WithLink(int32_t link) {
  TmoDocument d;
  d.link = link;
  return d;
}

TmoDocument WithDatum(devhost::Words datum, int32_t flags = devhost::kFlagsMarked) {
  TmoDocument d;
  d.datum = std::move(datum);
  d.datumFlags = flags;
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"NoLiveMachine", WithLink(-1), kLive, nullptr, kLinkOff},
        RefusalCase{"LinkNotAnswered", {}, kLive,
                    [](devhost::Host& host) { host.Inject(Failing(fw::ACT_MACHINE_LINK, "", false)); }, kLinkOff},
        RefusalCase{"HandleWithoutMachine", {}, kOffline, nullptr, kLinkOff},
        // The link is tested before the check state: a live machine is needed to say anything more.
        RefusalCase{"NoLinkBeforeAWrongDatum", [] {
                      TmoDocument d = WithDatum({10, 0, 0, 0, 0});
                      d.link = -1;
                      return d;
                    }(), kLive, nullptr, kLinkOff},
        RefusalCase{"NotReceived", WithDatum(Normal(), 0), kLive, nullptr, kNotReceived},
        RefusalCase{"FormatUnknown", WithDatum({10, 0, 0, 0, 0}), kLive, nullptr, kFormatUnknown}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TmoTest, ASettingThatFailedRefusesTheActionWithTheMajorError) {
  Write(TmoDocument{.channelCount = 0});
  ExpectBox(Boxed(kMajorError));
  Run();
  host.ClearLog();
  ExpectBox(Boxed(kMajorError));
  Begin();
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kAction});
  EXPECT_EQ(CallCount(fw::ACT_MACHINE_LINK), 0u);
}

// ---- Busy ----

struct BusyCase {
  const char* what;
  const char* key;
  std::vector<std::string> ends;  // while the dialog is open
};

void PrintTo(const BusyCase& c, std::ostream* os) { *os << c.what; }

class BusyTest : public TmoTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyTest, TheRequestIsRefusedAndTheRunningTestGoesOn) {
  const BusyCase& c = GetParam();
  Loaded(WithDatum(TestMode()));
  std::vector<std::string> endsMeanwhile;
  std::string caption;
  Person({step::Click(kFirstRadio + 1), step::Click(kRunStop), step::Host([&] {
            ExpectBox(Boxed(kAnotherAction));
            Begin(kLive, c.key);
            endsMeanwhile = EndKeys();
          }),
          step::Inspect([&](plat::ui::Wnd& d) { caption = devhost::ControlText(d, kRunStop); }),
          step::Click(kRunStop), step::PressOK()});
  Begin();
  EXPECT_EQ(endsMeanwhile, c.ends);
  EXPECT_EQ(caption, "STOP test injection B");
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{TestMode(), Running(1), TestMode(), Normal()}));
}

INSTANTIATE_TEST_SUITE_P(Keys, BusyTest,
                         ::testing::Values(BusyCase{"AnotherKeyIsEnded", "ACT_SETTMO_2", {"ACT_SETTMO_2"}},
                                           BusyCase{"TheRunningKeyIsNotEnded", kAction, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- The machine sends the datum back while no test runs ----

struct EchoCase {
  const char* what;
  devhost::Words stored;
  devhost::Words received;
  std::vector<devhost::Words> written;  // and transmitted, one each
  std::vector<std::string> rows;        // of the report afterwards
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.what; }

class EchoTest : public TmoTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(EchoTest, AGoodIdleDatumIsPutBackElseTheReceivedOneIsChecked) {
  const EchoCase& c = GetParam();
  devhost::Document& doc = Loaded(WithDatum(c.stored));
  Received(doc, c.received);
  EXPECT_EQ(Written(), c.written);
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>(c.written.size(), kDatum));
  EXPECT_EQ(ReportRows(), c.rows);
  EXPECT_TRUE(EndKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoTest,
    ::testing::Values(
        EchoCase{"TestModeAgainstNormal", Normal(), TestMode(), {Normal()}, {}},
        EchoCase{"NormalAgainstTestMode", TestMode(), Normal(), {TestMode()}, {}},
        EchoCase{"AWrongOneAgainstNormal", Normal(), Running(2), {Normal()}, {}},
        EchoCase{"ARunningTestIsNeverSentBack", Running(1), TestMode(), {}, {}},
        EchoCase{"ARunningTestIsNeverSentBackAndTheEchoIsChecked", Running(1), Running(3), {}, {kConfigError}},
        EchoCase{"TheSameIsCheckedOnly", Normal(), Normal(), {}, {}},
        EchoCase{"InErrorTheEchoIsOnlyChecked", Running(2), TestMode(), {}, {}},
        EchoCase{"InErrorAWrongEchoIsReported", {8, 0x0100, 0, 0}, Running(2), {}, {kConfigError}},
        EchoCase{"OfUnknownFormatTheEchoIsOnlyChecked", {10, 0, 0, 0, 0}, Normal(), {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TmoTest, AnEchoPutBackKeepsTheSessionOnItsOwnCopy) {
  devhost::Document& doc = Loaded();
  Received(doc, TestMode());
  EXPECT_EQ(DatumOf(doc), Normal());
  // The machine insists: the copy is put back again.
  Received(doc, TestMode());
  EXPECT_EQ(Written(), (std::vector<devhost::Words>{Normal(), Normal()}));
}

TEST_F(TmoTest, AnUnreadableEchoShowsTheHostErrorAndChangesNothing) {
  devhost::Document& doc = Loaded();
  host.Inject(Failing(fw::ACT_READ_DATA, kDatum));
  ExpectBox(Boxed("Action canceled\nDll data error"));
  Received(doc, TestMode());
  EXPECT_TRUE(Written().empty());
  EXPECT_TRUE(MarksSent(kDatum).empty());
}

TEST_F(TmoTest, AnEchoOfAnotherDatumOrWithoutASettingIsIgnored) {
  devhost::Document& doc = Loaded();
  Verb("REC", kLive, kRunKey);
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
  Verb("CLS", kLive, kRunKey);
  Received(doc, TestMode());
  EXPECT_EQ(CallCount(fw::ACT_READ_DATA), 0u);
}

// ---- Transmission ends with no action ----

TEST_F(TmoTest, AFemOrErrWithoutATestDoesNothing) {
  devhost::Document& doc = Loaded();
  Received(doc, TestMode());
  host.ClearLog();
  doc.At(kDatum).errorCode = 3;
  Verb("FEM", kLive, kDatum);
  Verb("ERR", kLive, kDatum);
  EXPECT_TRUE(host.Calls().empty());
}

}  // namespace
}  // namespace tmotest
