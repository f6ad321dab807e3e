// The report window: a modeless dialog with one single-column list, one finding line a row.
#include "fw/report.h"

#include "fw/list_repaint.h"
#include "fw/messages.h"
#include "fw/setting_session.h"
#include "plat/module.h"
#include "plat/text.h"
#include "plat/ui/controls.h"
#include "plat/ui/dialog.h"
#include "plat/ui/notify.h"
#include "plat/ui/styles.h"

namespace fw {

namespace ui = plat::ui;

namespace {

// Grid lines, full-row select and one-click activate.
constexpr uint32_t kListExStyle = ui::LVS_EX_GRIDLINES | ui::LVS_EX_FULLROWSELECT | ui::LVS_EX_ONECLICKACTIVATE;
constexpr int32_t kColumnWidth = 1000;

// Rows at every line break; a final line break gives a final empty row.
void AppendLines(const std::u16string& text, std::vector<std::u16string>& rows) {
  std::size_t start = 0;
  for (std::size_t nl = text.find(u'\n'); nl != std::u16string::npos; nl = text.find(u'\n', start)) {
    rows.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  rows.push_back(text.substr(start));
}

}  // namespace

class ReportWindow : public ui::Dialog {
 public:
  ReportWindow(CSettingSession& session, const ReportLayout& layout, const std::u16string& title)
      : Dialog(layout.dialogId), session_(session), listId_(layout.listId), title_(title) {
    RepaintListAfterScroll(*this, listId_, session_);
  }

  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetWindowText(title_);
    ui::ListView list(Item(listId_));
    list.SetExStyle(kListExStyle);
    list.InsertColumn(0, u"", ui::LVCFMT_LEFT, kColumnWidth);
    return true;
  }

  // Close and the close box only hide the report; its owners destroy it.
  void OnOK() override { Hide(); }
  void OnCancel() override { Hide(); }

  void Fill(const std::vector<std::u16string>& rows) {
    ui::ListView list(Item(listId_));
    list.DeleteAll();
    for (const auto& row : rows) list.InsertItem(list.Count(), row);
  }

  void ShowEnabled(bool show) {
    if (!Exists()) return;
    if (!show) {
      Hide();
      return;
    }
    GetWnd()->Show(true);
    GetWnd()->Enable(true);
  }

  std::vector<std::u16string> Rows() const {
    ui::Wnd* list = FindItem(listId_);
    return list ? ui::ListView(*list).Rows() : std::vector<std::u16string>{};
  }

 private:
  void Hide() {
    if (Exists()) GetWnd()->Show(false);
  }

  CSettingSession& session_;
  int32_t listId_;
  std::u16string title_;
};

CZelReport::CZelReport(CSettingSession& session, const ReportLayout& layout, std::u16string title,
                       const std::vector<std::string>& itemNames)
    : session_(session), layout_(layout), title_(std::move(title)) {
  if (layout_.shape == ReportShape::Plain) return;
  items_.resize(itemNames.size());
  headers_.resize(itemNames.size());
  if (layout_.heading != ReportHeading::Label) {
    for (std::size_t i = 0; i < headers_.size(); ++i) headers_[i] = NumberedHeading(i);
    return;
  }
  for (std::size_t i = 0; i < itemNames.size(); ++i) {
    // An item without a datum (the single item of the major error after a failed RUN) has no
    // label to ask the host for.
    if (itemNames[i].empty()) continue;
    std::string label;
    if (!session_.ReadLabelText(itemNames[i], label)) continue;
    if (label.empty() && layout_.emptyLabelMalformed) {
      session_.ShowMessage(IDS_HOST_INTERNAL_ERROR, plat::ui::Icon::Error);
      continue;
    }
    headers_[i] = plat::text::ToUpper(plat::text::Widen1252(label));
  }
}

CZelReport::CZelReport(CSettingSession& session, const ReportLayout& layout, std::u16string title,
                       ItemHeadings headings)
    : session_(session), layout_(layout), title_(std::move(title)) {
  if (layout_.shape == ReportShape::Plain) return;
  headers_ = std::move(headings.texts);
  items_.resize(headers_.size());
}

CZelReport::~CZelReport() { DestroyWindow(); }

bool CZelReport::Create(const void* parent) {
  if (Exists()) return true;
  window_ = std::make_unique<ReportWindow>(session_, layout_, title_);
  if (!window_->Create(parent)) {
    window_.reset();
    return false;
  }
  // Texts set before the window existed are shown now.
  Refresh();
  return true;
}

void CZelReport::DestroyWindow() {
  if (!window_) return;
  window_->DestroyWindow();
  window_.reset();
}

bool CZelReport::Exists() const { return window_ && window_->Exists(); }

std::u16string CZelReport::NumberedHeading(std::size_t i) const {
  const std::u16string number = plat::text::Widen1252(std::to_string(i + 1));
  if (layout_.heading == ReportHeading::NumberInText) return FormatResString(layout_.headingId, number);
  return LoadResString(layout_.headingId) + u" " + number;
}

bool CZelReport::ItemShown(std::size_t i) const {
  return !items_[i].empty() && !(layout_.skipEmptyHeadings && headers_[i].empty());
}

bool CZelReport::HasContent() const {
  if (layout_.shape != ReportShape::Item && !text_.empty()) return true;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (ItemShown(i)) return true;
  return false;
}

std::vector<std::u16string> CZelReport::ContentRows() const {
  std::vector<std::u16string> rows;
  if (layout_.shape == ReportShape::Plain) {
    if (!text_.empty()) AppendLines(text_, rows);
    return rows;
  }
  if (layout_.shape == ReportShape::Sectioned && !text_.empty()) AppendLines(text_ + u"\n", rows);
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (ItemShown(i)) AppendLines(headers_[i] + u"\n" + items_[i] + u"\n", rows);
  return rows;
}

void CZelReport::Refresh() {
  if (!Exists()) return;
  window_->Fill(ContentRows());
  window_->ShowEnabled(HasContent());
}

void CZelReport::SetText(const std::u16string& text) {
  if (layout_.shape == ReportShape::Item) return;
  SetText(-1, text);
}

void CZelReport::SetText(int32_t item, const std::u16string& text) {
  if (item == -1 && layout_.shape != ReportShape::Item) {
    text_ = text;
    if (layout_.generalTextReplacesItems && layout_.itemsGrow) {
      items_.clear();
      headers_.clear();
    } else if (layout_.generalTextReplacesItems) {
      for (auto& t : items_) t.clear();
    }
  } else {
    if (item < 0) return;
    if (layout_.itemsGrow && std::size_t(item) >= items_.size()) {
      // Only numbered headings can be made for items nobody named.
      while (items_.size() <= std::size_t(item)) {
        headers_.push_back(layout_.heading != ReportHeading::Label ? NumberedHeading(items_.size()) : u"");
        items_.emplace_back();
      }
    }
    if (std::size_t(item) >= items_.size()) return;
    if (layout_.skipEmptyHeadings && headers_[item].empty()) return;
    items_[item] = text;
  }
  Refresh();
}

void CZelReport::ShowByContent() {
  if (Exists()) window_->ShowEnabled(HasContent());
}

std::vector<std::u16string> CZelReport::Rows() const { return Exists() ? window_->Rows() : std::vector<std::u16string>{}; }

bool CZelReport::IsVisible() const { return Exists() && window_->GetWnd()->IsVisible(); }

bool CZelReport::IsEnabled() const { return Exists() && window_->GetWnd()->IsEnabled(); }

const plat::ui::Wnd* CZelReport::Window() const { return Exists() ? window_->GetWnd() : nullptr; }

namespace {

// Parented to the host's main window, created at once.
std::unique_ptr<CZelReport> Created(std::unique_ptr<CZelReport> report) {
  report->Create(plat::App::MainWindow());
  return report;
}

}  // namespace

std::unique_ptr<CZelReport> CreateSessionReport(CSettingSession& session, const ReportLayout& layout,
                                                const std::vector<std::string>& itemNames) {
  return Created(std::make_unique<CZelReport>(session, layout, session.TitleWithMachine(layout.titleId), itemNames));
}

std::unique_ptr<CZelReport> CreateSessionReport(CSettingSession& session, const ReportLayout& layout,
                                                ItemHeadings headings) {
  return Created(
      std::make_unique<CZelReport>(session, layout, session.TitleWithMachine(layout.titleId), std::move(headings)));
}

}  // namespace fw
