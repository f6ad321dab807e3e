#include "sen_reports.h"

#include "fw/setting_session.h"
#include "plat/module.h"
#include "sen_messages.h"

namespace tqzsen {
namespace {

fw::ReportLayout SenLayout(int32_t titleId, fw::ReportShape shape) {
  fw::ReportLayout layout;
  layout.dialogId = 1011;
  layout.listId = 1081;
  layout.groupId = 1080;
  layout.titleId = titleId;
  layout.shape = shape;
  return layout;
}

}  // namespace

fw::ReportLayout CZelRepCnf::Layout() {
  fw::ReportLayout layout = SenLayout(IDS_TITLE_INPUTS, fw::ReportShape::Sectioned);
  layout.generalTextReplacesItems = true;
  return layout;
}

fw::ReportLayout CZelRepCnv::Layout() {
  fw::ReportLayout layout = SenLayout(IDS_TITLE_CONVERSION_MAPS, fw::ReportShape::Item);
  layout.skipEmptyHeadings = true;
  return layout;
}

fw::ReportLayout CZelRepCnm::Layout() {
  fw::ReportLayout layout = SenLayout(IDS_TITLE_AVERAGE_MAPS, fw::ReportShape::Item);
  layout.skipEmptyHeadings = true;
  return layout;
}

CZelRepCnf::CZelRepCnf(fw::CSettingSession& session, const std::vector<std::string>& measurementNames)
    : CZelReport(session, Layout(), session.TitleWithMachine(Layout().titleId), measurementNames) {}

CZelRepCnv::CZelRepCnv(fw::CSettingSession& session, const std::vector<std::string>& mapNames)
    : CZelReport(session, Layout(), session.TitleWithMachine(Layout().titleId), mapNames) {}

CZelRepCnm::CZelRepCnm(fw::CSettingSession& session, const std::vector<std::string>& averageConfigNames)
    : CZelReport(session, Layout(), session.TitleWithMachine(Layout().titleId), averageConfigNames) {}

template <class Report>
std::unique_ptr<Report> CreateReport(fw::CSettingSession& session, const std::vector<std::string>& itemNames) {
  auto report = std::make_unique<Report>(session, itemNames);
  report->Create(plat::App::MainWindow());
  return report;
}

template std::unique_ptr<CZelRepCnf> CreateReport(fw::CSettingSession&, const std::vector<std::string>&);
template std::unique_ptr<CZelRepCnv> CreateReport(fw::CSettingSession&, const std::vector<std::string>&);
template std::unique_ptr<CZelRepCnm> CreateReport(fw::CSettingSession&, const std::vector<std::string>&);

std::u16string JoinFindings(const std::vector<std::u16string>& findings) {
  std::u16string text;
  for (const auto& f : findings) {
    if (!text.empty()) text += u"\n";
    text += f;
  }
  return text;
}

}  // namespace tqzsen
