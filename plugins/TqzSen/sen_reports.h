// The three report windows of a measurement inputs session, one item per input each: the inputs
// configuration (with a general text), the conversion maps and the average maps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fw/report.h"

namespace fw {
class CSettingSession;
}

namespace tqzsen {

// Headed by the inputs' measurements; setting the general text empties every input's text.
class CZelRepCnf : public fw::CZelReport {
 public:
  CZelRepCnf(fw::CSettingSession& session, const std::vector<std::string>& measurementNames);
  static fw::ReportLayout Layout();
};

// Headed by the inputs' conversion maps; an input without a map has no heading and no text.
class CZelRepCnv : public fw::CZelReport {
 public:
  CZelRepCnv(fw::CSettingSession& session, const std::vector<std::string>& mapNames);
  static fw::ReportLayout Layout();
};

// Headed by the inputs' average configurations; an input without one has no heading and no text.
class CZelRepCnm : public fw::CZelReport {
 public:
  CZelRepCnm(fw::CSettingSession& session, const std::vector<std::string>& averageConfigNames);
  static fw::ReportLayout Layout();
};

// Builds a report and creates its modeless window, invisible until a text arrives.
template <class Report>
std::unique_ptr<Report> CreateReport(fw::CSettingSession& session, const std::vector<std::string>& itemNames);

// Closes the window and deletes the report.
template <class Report>
void DestroyReport(std::unique_ptr<Report>& report) {
  if (!report) return;
  report->DestroyWindow();
  report.reset();
}

// The finding lines of one item, one a line.
std::u16string JoinFindings(const std::vector<std::u16string>& findings);

}  // namespace tqzsen
