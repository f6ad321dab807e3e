// The modeless report window: the findings of a module's check, one line a row. It shows itself
// while any of its texts is non-empty and hides itself otherwise; Close only hides it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::ui {
class Wnd;
}

namespace fw {

class CSettingSession;

enum class ReportShape {
  Plain,      // one text
  Item,       // one text per item, each under its heading
  Sectioned,  // a general text, then the items
};

// Where the heading of an item comes from.
enum class ReportHeading {
  Label,         // the upper-cased label of the item's datum
  Numbered,      // string `headingId`, a blank and the item's number counted from 1
  NumberInText,  // string `headingId` with its "%1" replaced by the item's number counted from 1
};

// Per plug-in (and per report) ids and rules.
struct ReportLayout {
  int32_t dialogId = 1010;
  int32_t listId = 1001;
  int32_t groupId = 1000;
  int32_t titleId = 17300;
  ReportShape shape = ReportShape::Plain;
  // Sectioned: setting the general text empties every item text.
  bool generalTextReplacesItems = false;
  // Item reports that read no label for an empty name, and refuse texts for items whose heading
  // is empty.
  bool skipEmptyHeadings = false;
  // A heading's label read that answers an empty text is a malformed answer: the box of the
  // host's internal error (17001), and the heading stays empty.
  bool emptyLabelMalformed = false;
  ReportHeading heading = ReportHeading::Label;
  int32_t headingId = 0;
  // The items are as many as the texts set: a text for an item past the last one first appends
  // empty items up to it, and the general text, when it replaces the items, removes them all.
  bool itemsGrow = false;
};

class ReportWindow;  // the dialog behind the report, owned by the report

// The headings of a report's items as the plug-in words them itself (titles of its own), in item
// order: no label is read for them.
struct ItemHeadings {
  std::vector<std::u16string> texts;
};

class CZelReport {
 public:
  // Builds the report; for item and sectioned shapes each item's heading is the upper-cased label
  // of itemNames[i] (a failed label read shows the host error box and leaves it empty; an empty
  // name is not asked for and gives an empty heading), or made of its number (ReportHeading).
  CZelReport(CSettingSession& session, const ReportLayout& layout, std::u16string title,
             const std::vector<std::string>& itemNames = {});
  // Item and sectioned shapes: one item under each of the given headings, as they stand.
  CZelReport(CSettingSession& session, const ReportLayout& layout, std::u16string title, ItemHeadings headings);
  ~CZelReport();
  CZelReport(const CZelReport&) = delete;
  CZelReport& operator=(const CZelReport&) = delete;

  // Creates the modeless window from the template of the current resources: invisible until a
  // text arrives. Texts set before are kept and shown now.
  bool Create(const void* parent);
  // Closes the window; the object stays until deleted.
  void DestroyWindow();
  bool Exists() const;

  // Plain shape: the one text; sectioned shape: the general text. Item and sectioned shapes: item
  // i, or -1 for the general text; any other item does nothing, unless items grow and it lies
  // past the last one. A text is kept also while the window does not exist.
  void SetText(const std::u16string& text);
  void SetText(int32_t item, const std::u16string& text);
  // Shows and enables the window when any text is non-empty, else hides it.
  void ShowByContent();

  // What a person sees.
  const std::u16string& Title() const { return title_; }
  // The list's rows; none while the window does not exist.
  std::vector<std::u16string> Rows() const;
  bool IsVisible() const;
  bool IsEnabled() const;
  const std::vector<std::u16string>& Headers() const { return headers_; }
  const std::u16string& Text() const { return text_; }
  const std::vector<std::u16string>& Items() const { return items_; }
  // The window, for queries on its controls; null when it does not exist.
  const plat::ui::Wnd* Window() const;

 private:
  bool ItemShown(std::size_t i) const;
  // The heading of item i of a numbered kind.
  std::u16string NumberedHeading(std::size_t i) const;
  bool HasContent() const;
  std::vector<std::u16string> ContentRows() const;
  // Rebuilds the rows and shows the window by its content.
  void Refresh();

  CSettingSession& session_;
  ReportLayout layout_;
  std::u16string title_;
  std::u16string text_;
  std::vector<std::u16string> items_;
  std::vector<std::u16string> headers_;
  std::unique_ptr<ReportWindow> window_;
};

// The report a session builds at RUN: the title string, a blank and the machine name, parented to
// the main window, created at once.
std::unique_ptr<CZelReport> CreateSessionReport(CSettingSession& session, const ReportLayout& layout,
                                                const std::vector<std::string>& itemNames = {});
std::unique_ptr<CZelReport> CreateSessionReport(CSettingSession& session, const ReportLayout& layout,
                                                ItemHeadings headings);

}  // namespace fw
