#include "strategy_scene.h"

#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace strategytest {

plat::ui::test::Step LookAtScaleDialog(ScaleDialogSeen& seen, int32_t verticalCombo, int32_t horizontalCombo) {
  return plat::ui::test::Inspect([&seen, verticalCombo, horizontalCombo](plat::ui::Wnd& d) {
    seen.title = plat::text::ToUtf8(d.GetText());
    seen.vertical = devhost::ControlItems(d, verticalCombo);
    seen.horizontal = devhost::ControlItems(d, horizontalCombo);
    seen.verticalSel = d.Control(verticalCombo)->State().curSel;
    seen.horizontalSel = d.Control(horizontalCombo)->State().curSel;
    seen.open = d.IsVisible();
  });
}

void StrategyTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin(scene_.library);
  plugin->Handshake(std::string("TQZ") + scene_.module + "100");
  host.ClearLog();
}

void StrategyTest::ExpectHandshakeRegisters() {
  plugin->Handshake(std::string("TQZ") + scene_.module + "100");
  ASSERT_FALSE(host.Registrations().empty());
  EXPECT_EQ(host.Registrations().back().first, std::string("TQZ") + scene_.module);
}

void StrategyTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SET" + scene_.module, h, key);
}

void StrategyTest::Loaded(uint32_t h) {
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
}

bool StrategyTest::Save(uint32_t h) { return plugin->Save(std::string("SAVSET") + scene_.module, h, scene_.runKey); }

void StrategyTest::ExpectFailedRunRefusals(const std::string& majorError, const std::string& actionKey) {
  EXPECT_EQ(EndKeys(), std::vector<std::string>{scene_.runKey});
  EXPECT_TRUE(Save());
  EXPECT_TRUE(ReportShown());
  EXPECT_EQ(ReportRows(), devhost::Lines(majorError));
  ExpectBox(Boxed(majorError));
  Begin(kLive, actionKey);
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{scene_.runKey, actionKey}));
}

void StrategyTest::ExpectEndAfterOk(const std::string& datum, bool transmitted, const std::string& actionKey) {
  if (!transmitted) {
    EXPECT_TRUE(TransmittedNames().empty());
    EXPECT_EQ(EndKeys(), std::vector<std::string>{actionKey});
    return;
  }
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{datum});
  EXPECT_EQ(SentInts(fw::ACT_TRANSMIT, datum), std::vector<int32_t>{-1});
  EXPECT_TRUE(EndKeys().empty());
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{actionKey});
}

void StrategyTest::InDialog(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(scene_.dialog), std::move(steps));
}

void StrategyTest::ExpectBox(const std::string& text, std::function<void()> whileUp) {
  plat::ui::test::Script::Instance().Box(text, plat::ui::IDOK, std::move(whileUp));
}

void StrategyTest::ExpectHelpPopup(const char* opening, plat::ui::Point at) {
  const auto popups = plat::ui::test::Journal::Instance().Of("help-popup");
  if (!opening) {
    EXPECT_TRUE(popups.empty());
    return;
  }
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(popups[0].text).rfind(opening, 0), 0u);
  EXPECT_EQ(popups[0].x, at.x);
  EXPECT_EQ(popups[0].y, at.y);
}

std::size_t StrategyTest::DialogsOpened() {
  std::size_t n = 0;
  for (const auto& e : plat::ui::test::Journal::Instance().Of("dialog-open"))
    if (e.id == scene_.dialog) ++n;
  return n;
}

namespace {

plat::ui::Wnd* ReportOf(const char* title) {
  return plat::ui::test::Desktop::FindByTitle(std::string(title) + " " + kMachine);
}

}  // namespace

bool StrategyTest::ReportExists() { return ReportOf(scene_.reportTitle) != nullptr; }
void StrategyTest::ExpectCheckReport(const std::vector<std::string>& rows, int32_t reportTemplate) {
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_EQ(ReportTemplate(), reportTemplate);
  EXPECT_EQ(ReportShown(), !rows.empty());
  EXPECT_EQ(ReportRows(), rows);
}

bool StrategyTest::ReportShown() { return devhost::WindowShown(ReportOf(scene_.reportTitle)); }
std::vector<std::string> StrategyTest::ReportRows() {
  return devhost::ListRows(ReportOf(scene_.reportTitle), scene_.reportList);
}
int32_t StrategyTest::ReportTemplate() {
  const plat::ui::Wnd* w = ReportOf(scene_.reportTitle);
  return w ? w->TemplateId() : 0;
}

}  // namespace strategytest
