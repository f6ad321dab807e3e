// The sessions that the two begin-action verbs create, and the rule that one action runs at a time
// until the host resets it.
#include <gtest/gtest.h>

#include "eta_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace etatest {
namespace {

class SessionTest : public EtaTest {
 protected:
  const std::string kBusy = Boxed(kAnotherAction);
};

TEST_F(SessionTest, TheHandshakeAnswersVersionOneAndRegisters) {
  const devhost::HandshakeAnswer a = plugin->Handshake("ETAK7Q100");
  EXPECT_EQ(a.kind, 8);
  EXPECT_EQ(a.version, 0x00010000);
  EXPECT_EQ(a.language, 1033);
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, "ETAK7Q");
}

TEST_F(SessionTest, AHostOfLevelTwoGetsNoListAndNoSessionIsKept) {
  Doc().hostLevel = 2;
  DebEta();
  EXPECT_EQ(Openings(kEtaTemplate), 0u);
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
  // A session left in the slot would not read the level again.
  Doc().hostLevel = 3;
  EtaRows();
  EXPECT_EQ(CallCount(fw::ACT_HOST_LEVEL), 2u);
  EXPECT_EQ(Openings(kEtaTemplate), 1u);
}

TEST_F(SessionTest, AMachineNameThatCannotBeReadEndsTheAction) {
  host.Inject(devhost::Failing(fw::ACT_MACHINE_NAME, "", true));
  // The box reads the name again, and the host answers it then.
  ExpectBox(Boxed("Action canceled\nDll data error"));
  DebLst();
  EXPECT_EQ(Openings(kLstTemplate), 0u);
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
}

TEST_F(SessionTest, AHandleAbove1023IsEndedAtOnce) {
  DebEta(1024);
  EXPECT_EQ(Openings(kEtaTemplate), 0u);
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
}

TEST_F(SessionTest, EachListIsTitledWithTheMachineAndEndsItsActionWhenClosed) {
  struct Case {
    const char* verb;
    const char* key;
    int32_t templateId;
    const char* title;
  };
  for (const Case& c : {Case{"DEBSETETA", kEtaKey, kEtaTemplate, "Machine configuration ECU-1"},
                        Case{"DEBSETLST", kLstKey, kLstTemplate, "Tuning configuration ECU-1"}}) {
    SCOPED_TRACE(c.verb);
    std::string title;
    step::Script::Instance().OnDialog(step::DialogMatch::Template(c.templateId),
                                      {step::Inspect([&](plat::ui::Wnd& w) { title = plat::text::ToUtf8(w.GetText()); }),
                                       step::Escape()});
    Call(c.verb, c.key);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(EndKeys(), Keys{c.key});
    host.ClearLog();
  }
}

TEST_F(SessionTest, ABeginWhileTheMachineListIsOpenIsRefusedAndEndedWithItsOwnKey) {
  // The second request of each case comes while the list is open.
  struct Case {
    const char* verb;
    const char* key;
  };
  for (const Case& c : {Case{"DEBSETLST", kLstKey}, Case{"DEBSETETA", "ACT_SETETA_2"}}) {
    SCOPED_TRACE(c.verb);
    Cells before, after;
    ExpectBox(kBusy);
    OnEta({ReadList(kEtaList, before), step::Host([&] { Call(c.verb, c.key); }), ReadList(kEtaList, after),
           step::PressOK()});
    AddTable(Doc(), "TAB_CNFCYL", {6, 4, 0});
    DebEta();
    EXPECT_EQ(EndKeys(), (Keys{c.key, kEtaKey}));
    EXPECT_EQ(after, before);
    EXPECT_EQ(Openings(kEtaTemplate), 1u);
    EXPECT_EQ(Openings(kLstTemplate), 0u);
    host.ClearLog();
    step::Journal::Instance().Clear();
  }
}

TEST_F(SessionTest, ARepeatedBeginWithTheRunningKeyGetsTheBoxButNoEnd) {
  ExpectBox(kBusy);
  OnLst({step::Host([&] { DebLst(); }), step::PressOK()});
  DebLst();
  // The only end is that of the list's own close.
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
  EXPECT_EQ(Openings(kLstTemplate), 1u);
}

TEST_F(SessionTest, AClosedListStaysBusyUntilItsReset) {
  host.settings.endActions = devhost::Delivery::Never;
  EtaRows();
  ASSERT_EQ(EndKeys(), Keys{kEtaKey});
  host.ClearLog();
  ExpectBox(kBusy);
  DebLst();
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
  EXPECT_EQ(Openings(kLstTemplate), 0u);

  // A reset with another key, or of the other list, changes nothing.
  RstEta(kLive, "ACT_OTHER");
  RstLst(kLive, kEtaKey);
  host.ClearLog();
  ExpectBox(kBusy);
  DebLst();
  EXPECT_EQ(EndKeys(), Keys{kLstKey});

  RstEta();
  host.ClearLog();
  LstRows();
  EXPECT_EQ(Openings(kLstTemplate), 1u);
  EXPECT_EQ(EndKeys(), Keys{kLstKey});
}

TEST_F(SessionTest, TheResetOfAnOpenListClosesItAndEndsTheAction) {
  struct Case {
    const char* begin;
    const char* reset;
    const char* key;
    int32_t templateId;
  };
  for (const Case& c : {Case{"DEBSETETA", "RSTSETETA", kEtaKey, kEtaTemplate},
                        Case{"DEBSETLST", "RSTSETLST", kLstKey, kLstTemplate}}) {
    SCOPED_TRACE(c.begin);
    host.settings.endActions = devhost::Delivery::Never;
    step::Script::Instance().OnDialog(step::DialogMatch::Template(c.templateId),
                                      {step::Host([&] { Call(c.reset, c.key); })});
    Call(c.begin, c.key);
    EXPECT_EQ(EndKeys(), Keys{c.key});
    // The reset has ended the action: the next list opens.
    host.settings.endActions = devhost::Delivery::Queued;
    host.ClearLog();
    EtaRows();
    EXPECT_EQ(EndKeys(), Keys{kEtaKey});
    host.ClearLog();
  }
}

TEST_F(SessionTest, AResetWithAnotherKeyLeavesTheOpenListAlone) {
  Cells after;
  OnEta({step::Host([&] { RstEta(kLive, "ACT_OTHER"); }), ReadList(kEtaList, after), step::PressOK()});
  AddTable(Doc(), "TAB_CNFCYL", {6, 2, 0});
  DebEta();
  EXPECT_EQ(EngineRows(after), (Cells{{"Cylinders #", "2"}, {"", ""}}));
  EXPECT_EQ(EndKeys(), Keys{kEtaKey});
}

TEST_F(SessionTest, TheNotificationsDoNothing) {
  for (const char* verb : {"CONETAK7Q", "DECETAK7Q", "TIMETAK7Q"}) Call(verb, "");
  EXPECT_TRUE(host.CallsOf(fw::ACT_HOST_LEVEL).empty());
  EXPECT_TRUE(EndKeys().empty());
}

}  // namespace
}  // namespace etatest
