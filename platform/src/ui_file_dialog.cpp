// File open and save dialogs answered by the scripted user, and the file error box.
#include <filesystem>

#include "plat/text.h"
#include "plat/ui/file_dialog.h"
#include "plat/ui/msgbox.h"
#include "plat/ui/test.h"
#include "ui_internal.h"

namespace plat::ui {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const std::u16string& s) { return fs::path(text::ToUtf8(s)); }

std::u16string TextOf(const fs::path& p) { return text::FromUtf8(p.string()); }

struct Answer {
  bool ok = false;
  fs::path path;
};

// The overwrite question of a save dialog; true when the person lets the file be replaced.
bool AskOverwrite(const fs::path& path) {
  test::FileStep confirm;
  test::Event e;
  e.kind = "overwrite-question";
  e.text = TextOf(path);
  bool yes = false;
  if (!test::Script::Instance().NextFileStep(confirm) || confirm.kind != test::FileStep::Kind::ConfirmOverwrite) {
    Fail("nobody answered whether " + path.string() + " may be replaced");
  } else {
    yes = confirm.yes;
  }
  e.answer = yes ? IDYES : IDNO;
  test::Journal::Instance().Add(std::move(e));
  return yes;
}

Answer Choose(const FileDialog& d) {
  auto& script = test::Script::Instance();
  for (;;) {
    test::FileStep step;
    if (!script.NextFileStep(step)) {
      Fail("unexpected file dialog \"" + text::ToUtf8(d.title) + "\"");
      return {};
    }
    if (step.kind == test::FileStep::Kind::Cancel) return {};
    if (step.kind == test::FileStep::Kind::ConfirmOverwrite) {
      Fail("an answer to an overwrite question came where a file was to be chosen");
      return {};
    }
    fs::path p = PathOf(step.path);
    if (p.is_relative() && !d.initialDir.empty()) p = PathOf(d.initialDir) / p;
    if (!p.has_extension() && !d.defExt.empty()) {
      p += ".";
      p += text::ToUtf8(d.defExt);
    }
    std::error_code ec;
    if (!d.open && d.overwritePrompt && fs::exists(p, ec) && !AskOverwrite(p)) continue;
    return {true, p};
  }
}

}  // namespace

FileDialogResult FileDialog::Run() const {
  test::Event e;
  e.kind = "file-dialog";
  e.text = title;
  std::u16string options;
  if (hideReadOnly) options += u"hide-read-only ";
  if (overwritePrompt) options += u"overwrite-prompt";
  e.items = {open ? u"open" : u"save", filter, initialDir, defExt, options};
  auto& journal = test::Journal::Instance();
  journal.Add(std::move(e));
  std::size_t entry = journal.Events().size() - 1;

  Answer a = Choose(*this);
  FileDialogResult r;
  if (a.ok) {
    r.ok = true;
    r.path = TextOf(a.path);
    r.fileName = TextOf(a.path.filename());
    r.fileTitle = TextOf(a.path.stem());
  }
  journal.SetAnswer(entry, r.ok ? IDOK : IDCANCEL);
  journal.SetDetail(entry, r.path);
  return r;
}

std::u16string FileErrorText(FileErrorCause cause, const std::u16string& path) {
  const char16_t* pattern = u"An unexpected error occurred while accessing %1.";
  switch (cause) {
    case FileErrorCause::None:
    case FileErrorCause::Generic: break;
    case FileErrorCause::FileNotFound: pattern = u"%1 was not found."; break;
    case FileErrorCause::BadPath: pattern = u"%1 contains an incorrect path."; break;
    case FileErrorCause::TooManyOpenFiles: pattern = u"%1 could not be opened: too many files are open."; break;
    case FileErrorCause::AccessDenied: pattern = u"Access to %1 was denied."; break;
    case FileErrorCause::InvalidFile: pattern = u"%1 is not a usable file."; break;
    case FileErrorCause::RemoveCurrentDir: pattern = u"%1 is the current folder and cannot be removed."; break;
    case FileErrorCause::DirectoryFull: pattern = u"%1 could not be created: the folder is full."; break;
    case FileErrorCause::BadSeek: pattern = u"Moving within %1 failed."; break;
    case FileErrorCause::HardIO: pattern = u"The device reported an error while accessing %1."; break;
    case FileErrorCause::SharingViolation: pattern = u"%1 is in use by another program."; break;
    case FileErrorCause::LockViolation: pattern = u"A part of %1 is locked."; break;
    case FileErrorCause::DiskFull: pattern = u"The disk is full while writing %1."; break;
    case FileErrorCause::EndOfFile: pattern = u"%1 ended before all of it could be read."; break;
  }
  return text::ReplacePlaceholder(pattern, u"%1", path);
}

void ReportFileError(FileErrorCause cause, const std::u16string& path) {
  test::Event e;
  e.kind = "file-error";
  e.text = FileErrorText(cause, path);
  e.detail = path;
  e.id = int32_t(cause);
  test::Journal::Instance().Add(e);
  MessageBox(nullptr, e.text, Icon::Warning, Buttons::Ok);
}

}  // namespace plat::ui
