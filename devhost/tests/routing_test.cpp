// Where the host sends its answers: the end of an action to the RST of the object whose verb
// began it (or the plug-in's one RST, or the export a route names), a transmission's end to the
// FEM or ERR of that action, a change notice to the exports the datum names; what has nowhere to
// go is recorded and sent nowhere; and when each is delivered.
#include <gtest/gtest.h>

#include "host_fixture.h"

namespace {

using devhost::Delivery;
using devhost::TransmitOutcome;

constexpr int32_t kLive = 8;
constexpr const char* kTable = "XXX_TABLE";

struct Sent {
  std::string name;
  std::string key;
  bool operator==(const Sent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Sent& s) { return os << s.name << "(\"" << s.key << "\")"; }

class RoutingTest : public devhost::HostTest {
 protected:
  void Use(const std::string& library) {
    plugin = &LoadPlugin(library);
    devhost::Document& doc = host.Doc(kLive);
    doc.link = 1;
    doc.Add({.name = kTable, .id = 0x10001, .kind = 1, .value = devhost::Words{6, 0, 0}});
    doc.Add({.name = "XXX_DESC", .id = 0x10002, .kind = 1, .value = devhost::Ints{8, 0x10001}});
  }

  // The verbs the host sent on its own, in order.
  std::vector<Sent> Answers() const {
    std::vector<Sent> out;
    for (const auto& e : host.Exports())
      if (e.byHost) out.push_back({e.name, e.key});
    return out;
  }
  void Verb(const std::string& name, const std::string& key, int32_t handle = kLive) {
    plugin->Verb(name, uint32_t(handle), key);
  }
  void Tick(int32_t advanceMs) {
    host.Doc(kLive).clockMs += advanceMs;
    Verb("TIMSETXXX", "");
  }
  // A window of the plug-in acting while none of its exports runs.
  void FromWindow(const char* function) {
    reinterpret_cast<void (*)(int32_t)>(plugin->Symbol(function))(kLive);
  }

  devhost::Plugin* plugin = nullptr;
};

TEST_F(RoutingTest, TheLibrarysExportsAreListed) {
  Use("TqzXxx");
  EXPECT_EQ(plugin->ExportsOf("RST"), std::vector<std::string>{"RSTECHXXX"});
  EXPECT_EQ(plugin->ExportsOf("FEM"), std::vector<std::string>{"FEMSETXXX"});
  const auto& all = plugin->Exports();
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_NE(std::find(all.begin(), all.end(), "TQZXXX100"), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), "RSTUSIXXX"), all.end());
}

TEST_F(RoutingTest, AFailedRunIsAnsweredByThePluginsOneRst) {
  Use("TqzXxx");
  Verb("RUNSETXXX", "NO_DESC");
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTECHXXX", "NO_DESC"}}));
  EXPECT_TRUE(host.Unrouted().empty());
}

TEST_F(RoutingTest, TheEndOfATimedActionGoesToTheRstOfTheObjectThatBeganIt) {
  Use("TqzXxx");
  Verb("DEBECHXXX", "PROC");
  Tick(60);
  EXPECT_TRUE(host.EndActions().empty());
  Tick(40);  // the procedure's 100 ms are over: the tick ends it
  ASSERT_EQ(host.EndActions().size(), 1u);
  EXPECT_EQ(host.EndActions()[0].key, "PROC");
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTECHXXX", "PROC"}}));
  EXPECT_EQ(host.Exports().back().depth, 1u);  // after the tick returned
}

struct TransmissionCase {
  const char* what;
  TransmitOutcome outcome;
  std::vector<Sent> answers;
};

class TransmissionRoutingTest : public RoutingTest, public ::testing::WithParamInterface<TransmissionCase> {};

TEST_P(TransmissionRoutingTest, TheActionsTransmissionIsAnsweredByThePluginsOneFemOrErr) {
  Use("TqzXxx");
  Verb("DEBECHXXX", "TX_1");
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].beganBy, "DEBECHXXX");
  EXPECT_EQ(host.Transmissions()[0].object, "ECHXXX");
  ASSERT_TRUE(host.AnswerLastTransmission(GetParam().outcome));
  EXPECT_EQ(Answers(), GetParam().answers);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TransmissionRoutingTest,
    ::testing::Values(TransmissionCase{"done", TransmitOutcome::Done(), {{"FEMSETXXX", kTable}, {"RSTECHXXX", "TX_1"}}},
                      TransmissionCase{"failed", TransmitOutcome::Error(5, "Link lost"),
                                       {{"ERRSETXXX", kTable}, {"RSTECHXXX", "TX_1"}}},
                      // Error code 0 leaves the action open: no end, no RST.
                      TransmissionCase{"error_code_0", TransmitOutcome::Error(0), {{"ERRSETXXX", kTable}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoutingTest, WithTwoRstExportsOnlyARouteTellsWhichEndsARequest) {
  Use("TqzXxxUsi");
  Verb("USIXXXXXX", "U1");
  EXPECT_TRUE(Answers().empty());
  ASSERT_EQ(host.Unrouted().size(), 1u);
  EXPECT_EQ(host.Unrouted()[0].verb, "RST");
  EXPECT_EQ(host.Unrouted()[0].key, "U1");
  EXPECT_NE(host.Unrouted()[0].why.find("more than one RST"), std::string::npos) << host.Unrouted()[0].why;

  host.ClearLog();
  host.settings.routes["USIXXXXXX"].rst = "RSTUSIXXX";
  Verb("USIXXXXXX", "U2");
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTUSIXXX", "U2"}}));
  EXPECT_TRUE(host.Unrouted().empty());

  // A route to an export the plug-in lacks sends nothing.
  host.ClearLog();
  host.settings.routes["USIXXXXXX"].rst = "RSTNONXXX";
  Verb("USIXXXXXX", "U3");
  EXPECT_TRUE(Answers().empty());
  ASSERT_EQ(host.Unrouted().size(), 1u);
  EXPECT_NE(host.Unrouted()[0].why.find("RSTNONXXX"), std::string::npos);
}

TEST_F(RoutingTest, ACallWhileNoExportRunsBelongsToTheActionItsHandleRuns) {
  Use("TqzXxx");
  Verb("DEBECHXXX", "PROC");
  FromWindow("xxx_window_transmits");
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].beganBy, "DEBECHXXX");
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"FEMSETXXX", kTable}, {"RSTECHXXX", "PROC"}}));

  // An end of action from the window: posted, and delivered at the host's next idle point.
  host.ClearLog();
  Verb("DEBECHXXX", "PROC2");
  FromWindow("xxx_window_ends_action");
  EXPECT_EQ(host.EndActions().size(), 1u);
  EXPECT_TRUE(Answers().empty());
  host.DeliverPosted();
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTECHXXX", "PROC2"}}));
}

// A tick carries on the action its handle runs; a notice does its own work, whatever runs.
TEST_F(RoutingTest, ATicksTransmissionBelongsToTheActionANoticesToTheNotice) {
  Use("TqzXxx");
  host.Doc(kLive).Add({.name = "XXX_MIRROR", .id = 0x10003, .value = 0, .notices = devhost::Names{"MODSETXXX"}});
  Verb("DEBECHXXX", "TIMED_TX_1");
  host.Change(kLive, "XXX_MIRROR", 5);
  Tick(100);
  ASSERT_EQ(host.Transmissions().size(), 2u);
  EXPECT_EQ(host.Transmissions()[0].name, "XXX_MIRROR");
  EXPECT_EQ(host.Transmissions()[0].beganBy, "MODSETXXX");
  EXPECT_EQ(host.Transmissions()[1].name, kTable);
  EXPECT_EQ(host.Transmissions()[1].beganBy, "DEBECHXXX");
  ASSERT_TRUE(host.AnswerLastTransmission(TransmitOutcome::Done()));
  EXPECT_EQ(Answers().back(), (Sent{"RSTECHXXX", "TIMED_TX_1"}));
}

// What an action sends after its end has gone, while its RST has not come (a release from a
// tick, a disconnection), is still its own; once the RST came, a call of the plug-in belongs to
// no action.
TEST_F(RoutingTest, ATransmissionBetweenTheEndOfAnActionAndItsRstBelongsToTheAction) {
  Use("TqzXxx");
  host.settings.endActions = Delivery::Held;
  Verb("DEBECHXXX", "PROC");
  FromWindow("xxx_window_ends_then_transmits");
  ASSERT_EQ(host.Transmissions().size(), 1u);
  EXPECT_EQ(host.Transmissions()[0].beganBy, "DEBECHXXX");
  EXPECT_TRUE(host.Unrouted().empty());
  host.ReleaseHeld();
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTECHXXX", "PROC"}}));
}

TEST_F(RoutingTest, APostedAnswerComesBeforeTheNextExport) {
  Use("TqzXxx");
  Verb("DEBECHXXX", "PROC");
  FromWindow("xxx_window_ends_action");
  Tick(0);
  ASSERT_GE(host.Exports().size(), 3u);
  EXPECT_EQ(host.Exports()[1].name, "RSTECHXXX");
  EXPECT_EQ(host.Exports()[2].name, "TIMSETXXX");
}

struct EndDeliveryCase {
  const char* what;
  Delivery delivery;
  std::size_t depth;  // of the RST: 2 inside the call that ended the action, 1 after it
};

class EndDeliveryTest : public RoutingTest, public ::testing::WithParamInterface<EndDeliveryCase> {};

TEST_P(EndDeliveryTest, TheRstComesWhenTheHostIsAskedTo) {
  Use("TqzXxx");
  host.settings.endActions = GetParam().delivery;
  Verb("USIXXXXXX", "U1");
  if (GetParam().delivery == Delivery::Held) {
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(host.HeldCount(), 1u);
    host.ReleaseHeld();
    EXPECT_EQ(host.HeldCount(), 0u);
  }
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"RSTECHXXX", "U1"}}));
  EXPECT_EQ(host.Exports().back().depth, GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Deliveries, EndDeliveryTest,
                         ::testing::Values(EndDeliveryCase{"queued", Delivery::Queued, 1},
                                           EndDeliveryCase{"at_once", Delivery::AtOnce, 2},
                                           EndDeliveryCase{"held", Delivery::Held, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

struct NoticeCase {
  const char* what;
  std::optional<devhost::Names> notices;
  std::vector<Sent> answers;
  std::size_t unrouted;
};

class NoticeRoutingTest : public RoutingTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeRoutingTest, AWriteIsFollowedByTheNoticesTheDatumNames) {
  Use("TqzXxx");
  host.Doc(kLive).At(kTable).notices = GetParam().notices;
  host.settings.changeNotices = Delivery::AtOnce;
  Verb("DEBECHXXX", "TX_1");
  std::vector<Sent> notices;
  for (const Sent& s : Answers())
    if (s.key == kTable) notices.push_back(s);
  EXPECT_EQ(notices, GetParam().answers);
  EXPECT_EQ(host.Unrouted().size(), GetParam().unrouted);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, NoticeRoutingTest,
    ::testing::Values(NoticeCase{"named", devhost::Names{"MODSETXXX"}, {{"MODSETXXX", kTable}}, 0},
                      NoticeCase{"none_named", devhost::Names{}, {}, 0},
                      NoticeCase{"named_but_not_exported", devhost::Names{"VALNONXXX"}, {}, 1},
                      // Not configured: the VAL of the writer's object, VALECHXXX, which it lacks.
                      NoticeCase{"not_configured", std::nullopt, {}, 1}),
    [](const auto& info) { return std::string(info.param.what); });

struct TextNoticeCase {
  const char* what;
  Delivery when;
  std::vector<Sent> answers;
  std::size_t unrouted;
};

class TextNoticeTest : public RoutingTest, public ::testing::WithParamInterface<TextNoticeCase> {};

TEST_P(TextNoticeTest, WritesOfTitlesHelpTextsAndStatusAreFollowedByTheNoticesTheDatumNames) {
  Use("TqzXxx");
  devhost::Datum& table = host.Doc(kLive).At(kTable);
  table.titleTextNotices = devhost::Names{"MODSETXXX"};
  // Not configured: no export answers the write.
  table.helpTextNotices = std::nullopt;
  table.statusNotices = devhost::Names{"MODSETXXX", "VALNONXXX"};
  host.settings.changeNotices = GetParam().when;
  FromWindow("xxx_window_writes_texts_and_status");
  EXPECT_EQ(table.titles, devhost::Names{"T"});
  EXPECT_EQ(table.status, 3);
  EXPECT_EQ(Answers(), GetParam().answers);
  EXPECT_EQ(host.Unrouted().size(), GetParam().unrouted);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, TextNoticeTest,
    ::testing::Values(TextNoticeCase{"at_once", Delivery::AtOnce,
                                     {{"MODSETXXX", kTable}, {"MODSETXXX", kTable}}, 1},
                      TextNoticeCase{"never", Delivery::Never, {}, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RoutingTest, AChangeTheHostMakesIsStoredCountedAndNotifiedAtOnce) {
  Use("TqzXxx");
  devhost::Datum& table = host.Doc(kLive).At(kTable);
  table.notices = devhost::Names{"MODSETXXX"};
  table.changeCount = 4;
  host.Change(kLive, kTable, devhost::Words{6, 7, 7});
  EXPECT_EQ(std::get<devhost::Words>(table.value), (devhost::Words{6, 7, 7}));
  EXPECT_EQ(table.changeCount, 5);
  EXPECT_EQ(Answers(), (std::vector<Sent>{{"MODSETXXX", kTable}}));
}

}  // namespace
