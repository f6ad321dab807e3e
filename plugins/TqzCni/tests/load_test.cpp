// The selection action through DEBSETCNI: its dialog, the pack files it loads or refuses, the pack
// table written, checked and transmitted, and the end of the action.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "cni_fixture.h"
#include "fw/host_api.h"
#include "plat/text.h"
#include "plat/ui/wnd.h"

namespace cnitest {
namespace {

namespace step = plat::ui::test;

const Words kTime = Map(1, 1, 7);   // 12 words
const Words kWait = Map(2, 2, 50);  // 17 words
const Words kOtherTime = Map(2, 1, 300);
const Words kOtherWait = Map(1, 2, 400);
const std::string kSelectionTitle = std::string("Injectors configuration ") + kMachine;

// The document's pack, and a sound pack file of other maps.
Words DocumentPack() { return PackTable(kTime, kWait, {0x5453, 0x434F, 0x004B}); }  // "STOCK"
Bytes GoodFile(int32_t version = 1) {
  return Enciphered(Image(version, "stored name", Chunk(kOtherTime), Chunk(kOtherWait)));
}
// The pack table the good file gives when it is named INJ_A.
Words LoadedPack() { return PackTable(kOtherTime, kOtherWait, {0x4E49, 0x5F4A, 0x0041}); }

using LoadTest = CniTest;

TEST_F(LoadTest, TheDialogShowsItsTitleAndNoteAndCannotBeClosedWithOk) {
  Install(DocumentPack());
  Loaded();
  std::u16string caption, note;
  bool okEnabled = true;
  Select({step::Inspect([&](plat::ui::Wnd& w) {
            caption = w.GetText();
            note = w.Child(1090)->GetText();
            okEnabled = w.Child(plat::ui::IDOK)->IsEnabled();
          }),
          step::Enter(), step::PressCancel()});
  EXPECT_EQ(plat::text::ToUtf8(caption), kSelectionTitle);
  EXPECT_EQ(plat::text::ToUtf8(note),
            "The ECU needs injectors operation tables to drive them correctly.\nThese tables are injector type "
            "specific and must precisely match with the injectors set on the engine.\nSelect the table that fits "
            "with your injectors.");
  EXPECT_FALSE(okEnabled);
  // Enter did nothing: the dialog stayed open for Cancel, which ends the action.
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, AGoodFileGivesThePackTableNamedAfterTheFile) {
  Install(DocumentPack());
  Loaded();
  host.settings.changeNotices = devhost::Delivery::Queued;
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false));

  auto dialogs = step::Journal::Instance().Of("file-dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(dialogs[0].text), std::string(kMachine) + " - Read injectors configuration file");
  EXPECT_EQ(dialogs[0].items[0], u"open");
  EXPECT_EQ(plat::text::ToUtf8(dialogs[0].items[1]),
            "Diesel injectors configuration (*.TlmCni)|*.TlmCni|All Files (*.*)|*.*||");
  EXPECT_EQ(plat::text::ToUtf8(dialogs[0].items[2]), folder.string());
  EXPECT_EQ(dialogs[0].items[4], u"");

  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
  EXPECT_EQ(LoadedPack().back(), 0x0041);
  // The change notice checked the new pack: its maps and the name of its file.
  EXPECT_EQ(TextOf(kPackName), "INJ_A");
  EXPECT_EQ(WordsOf(kTimeMap), kOtherTime);
  EXPECT_EQ(WordsOf(kWaitMap), kOtherWait);
  // No machine on handle 1: the action ends at once.
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(LoadTest, OnALiveMachineThePackIsTransmittedAndTheActionEndsAtItsEnd) {
  Live(DocumentPack());
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false), kLive);
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kPackTable});
  EXPECT_TRUE(EndKeys().empty());

  // The host's change notice comes while the transmission runs: checked at once.
  Verb("VALSETCNI", kPackTable, kLive);
  EXPECT_EQ(TextOf(kPackName, kLive), "INJ_A");
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  // The RST that answered it ended the action: a new one may begin.
  Select({step::PressCancel()}, kLive, "DEB_AGAIN");
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kActionKey, "DEB_AGAIN"}));
}

TEST_F(LoadTest, ALiveMachineWithoutLinkGetsNothingTransmitted) {
  Live(DocumentPack());
  Doc(kLive).link = -1;
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false), kLive);
  EXPECT_EQ(TablesWritten(kPackTable).size(), 1u);
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, VersionZeroLoadsLikeVersionOne) {
  Install(DocumentPack(), 3);
  Loaded(3);
  PutFile("INJ_A.TlmCni", GoodFile(0));
  Select(LoadSteps("INJ_A.TlmCni", false), 3);
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, AWaitMapOfTheLargestWordCountLoads) {
  Install(DocumentPack(), 1, int32_t(kOtherWait.size()));
  Loaded();
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false));
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
}

TEST_F(LoadTest, AFileThatGivesTheCurrentPackWritesAndTransmitsNothing) {
  Live(LoadedPack());
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false), kLive);
  EXPECT_TRUE(TablesWritten(kPackTable).empty());
  EXPECT_TRUE(TransmittedNames().empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, APackWithErrorsOrOfUnknownStructureCanBeReplaced) {
  Live({16, 1, 1, 0, 0, 0, 0, 0});
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false), kLive);
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
}

TEST_F(LoadTest, CancelInTheFileDialogLeavesTheSelectionOpen) {
  Install(DocumentPack());
  Loaded();
  step::Script::Instance().FileCancel();
  Select({step::Click(kLoadButton), step::PressCancel()});
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

// A file the load refuses: the bare text with the error icon, the dialog open for another choice.
struct Refusal {
  const char* what;
  std::function<Bytes()> file;
  const char* message;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.what; }

Bytes Cut(Bytes clear, std::size_t length) {
  clear.resize(length);
  return Enciphered(clear);
}

class RefusedFileTest : public CniTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFileTest, ShowsTheBareMessageAndLeavesThePackAsItWas) {
  Install(DocumentPack(), 1, int32_t(kOtherWait.size()));
  Loaded();
  PutFile("pack.TlmCni", GetParam().file());
  ExpectBox(GetParam().message);
  Select(LoadSteps("pack.TlmCni", true));
  auto boxes = step::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].text), GetParam().message);
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Error);
  EXPECT_EQ(plat::text::ToUtf8(boxes[0].owner), kSelectionTitle);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

Bytes WithWord(Bytes clear, std::size_t at, uint16_t w) {
  clear[at] = uint8_t(w & 0xFF);
  clear[at + 1] = uint8_t(w >> 8);
  return clear;
}

const Bytes kClear = Image(1, "stored name", Chunk(kOtherTime), Chunk(kOtherWait));
// Where the fields of kClear are: L at 4, the name from 6, A at 18, the time map from 20.
constexpr std::size_t kTimeLength = 18;
const std::size_t kWaitLength = kTimeLength + 2 + 2 * kOtherTime.size();

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    ::testing::Values(
        Refusal{"a file of seven bytes", [] { return Bytes{1, 2, 3, 4, 5, 6, 7}; }, kDamaged},
        Refusal{"version two", [] { return Enciphered(WithWord(kClear, 0, 2)); }, kUnknownVersion},
        Refusal{"a time map whose own size word says more than its length",
                [] {
                  Words time = Map(1, 1);
                  time[0] = 26;
                  return Enciphered(Image(1, "n", Chunk(time), Chunk(kOtherWait)));
                },
                kDamaged},
        Refusal{"an odd time map length",
                [] {
                  Bytes c = Chunk(kOtherTime);
                  c[0] = uint8_t(c[0] - 1);
                  c.pop_back();
                  return Enciphered(Image(1, "n", c, Chunk(kOtherWait)));
                },
                kDamaged},
        Refusal{"a time map whose axis falls",
                [] {
                  Words time = kOtherTime;
                  std::swap(time[9], time[10]);
                  return Enciphered(Image(1, "n", Chunk(time), Chunk(kOtherWait)));
                },
                kDamaged},
        Refusal{"a wait map shorter than a map's header",
                [] { return Enciphered(Image(1, "n", Chunk(kOtherTime), Chunk({16, 1, 1, 0, 0, 0, 0, 0}))); },
                kDamaged},
        Refusal{"a wait map one word larger than allowed",
                [] { return Enciphered(Image(1, "n", Chunk(kOtherTime), Chunk(Map(2, 2)))); }, kLoadWaitTooLarge},
        Refusal{"a name length past the end", [] { return Enciphered(WithWord(kClear, 4, 0xFFF0)); }, kDamaged},
        Refusal{"a time map length past the end", [] { return Enciphered(WithWord(kClear, kTimeLength, 0xFFF0)); },
                kDamaged},
        Refusal{"a wait map length past the end", [] { return Enciphered(WithWord(kClear, kWaitLength, 0xFFF0)); },
                kDamaged},
        Refusal{"a file that ends inside the wait map's length", [] { return Cut(kClear, kWaitLength + 1); },
                kDamaged},
        Refusal{"a file that ends inside the wait map", [] { return Cut(kClear, kClear.size() - 1); }, kDamaged},
        Refusal{"a file longer than any pack", [] { return Bytes(10 + 3 * 65535 + 1, 0); }, kDamaged}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(LoadTest, BytesAfterTheWaitMapAreIgnored) {
  Install(DocumentPack());
  Loaded();
  Bytes clear = kClear;
  clear.insert(clear.end(), {1, 2, 3});
  PutFile("INJ_A.TlmCni", Enciphered(clear));
  Select(LoadSteps("INJ_A.TlmCni", false));
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
}

// A file that cannot be read: the class library's report, no other box, the dialog open.
struct Unreadable {
  const char* what;
  std::function<void(CniTest&)> prepare;
  const char* text;  // after the path
};

class UnreadableFileTest : public CniTest, public ::testing::WithParamInterface<Unreadable> {};

void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.what; }

TEST_P(UnreadableFileTest, IsReportedByTheClassLibraryAlone) {
  Install(DocumentPack());
  Loaded();
  GetParam().prepare(*this);
  const std::string path = FileAt("pack.TlmCni").string();
  ExpectBox(GetParam().text);
  Select(LoadSteps("pack.TlmCni", true));
  auto errors = step::Journal::Instance().Of("file-error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(errors[0].detail), path);
  auto boxes = step::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(plat::text::ToUtf8(boxes[0].text).find(path), std::string::npos);
  EXPECT_EQ(boxes[0].icon, plat::ui::Icon::Warning);
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFileTest,
    ::testing::Values(Unreadable{"an empty file", [](CniTest& t) { t.PutFile("pack.TlmCni", {}); },
                                 "An unexpected error occurred while accessing"},
                      Unreadable{"a missing file", [](CniTest&) {}, "was not found."},
                      Unreadable{"a file the device cannot read",
                                 [](CniTest& t) {
                                   t.PutFile("pack.TlmCni", Bytes(64, 1));
                                   step::Script::Instance().FailFileReads(plat::ui::FileErrorCause::HardIO);
                                 },
                                 "The device reported an error"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(LoadTest, APackTableTheHostRefusesEndsTheActionAndLeavesTheDialogOpen) {
  Install(DocumentPack());
  Loaded();
  FailCall(fw::ACT_WRITE_DATA, kPackTable, 3);
  PutFile("INJ_A.TlmCni", GoodFile());
  ExpectBox(Boxed("Action canceled\nDll action error"));
  ExpectBox(kLoadSystemError);
  Select(LoadSteps("INJ_A.TlmCni", true));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Boxed("Action canceled\nDll action error"), kLoadSystemError}));
  // Ended by the refusal, once: the Cancel that closed the dialog sends no second end.
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
  EXPECT_TRUE(TransmittedNames().empty());
}

TEST_F(LoadTest, APackTooLargeForATableIsASystemErrorAndLeavesTheDialogOpen) {
  // Two maps of 20208 words each: a file well within the largest image, a table of 80830 bytes.
  const Words big = Map(100, 199);
  ASSERT_EQ(big.size(), 20208u);
  Install(DocumentPack(), 1, 40000);
  Loaded();
  PutFile("INJ_A.TlmCni", Enciphered(Image(1, "big", Chunk(big), Chunk(big))));
  ExpectBox(kLoadSystemError);
  Select(LoadSteps("INJ_A.TlmCni", true));
  EXPECT_TRUE(host.CallsOf(fw::ACT_WRITE_DATA).empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, AFailedTransmissionShowsItsErrorAndEndsTheAction) {
  Live(DocumentPack());
  PutFile("INJ_A.TlmCni", GoodFile());
  Select(LoadSteps("INJ_A.TlmCni", false), kLive);
  ExpectBox(Boxed("Final transmission error\nLine lost\nAction aborted"));
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Error(4, "Line lost")));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, ARunAfterACloseDuringTheSelectionKeepsTheActionGoing) {
  Live(DocumentPack());
  PutFile("INJ_A.TlmCni", GoodFile());
  std::vector<step::Step> steps{step::Host([&] {
    Verb("CLSSETCNI", kRunKey, kLive);
    Verb("RUNSETCNI", kRunKey, kLive);
  })};
  for (auto& s : LoadSteps("INJ_A.TlmCni", false)) steps.push_back(std::move(s));
  Select(steps, kLive);
  EXPECT_EQ(TablesWritten(kPackTable), std::vector<Words>{LoadedPack()});
  EXPECT_EQ(TransmittedNames(), std::vector<std::string>{kPackTable});
  ASSERT_TRUE(host.AnswerLastTransmission(devhost::TransmitOutcome::Done()));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, ATableNotReceivedIsNotSelected) {
  Install(DocumentPack()).At(kPackTable).flags = devhost::kFlagsPlain;
  Loaded();
  ExpectBox(Boxed(kNotReceived));
  Verb("DEBSETCNI", kActionKey);
  EXPECT_TRUE(step::Journal::Instance().Of("dialog-open").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, AClosedSettingIsNotSelected) {
  Install(DocumentPack());
  Loaded();
  Verb("CLSSETCNI", kRunKey);
  ExpectBox(Boxed(kMajorError));
  Verb("DEBSETCNI", kActionKey);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

TEST_F(LoadTest, TheHostsAbortClosesTheDialogAndRunsTheDeferredCheck) {
  Install(DocumentPack());
  Loaded();
  Select({step::Host([&] {
            Doc().At(kPackTable).value = PackTable(kOtherTime, kOtherWait, {0x5958});
            Verb("VALSETCNI", kPackTable);
            // Deferred while the dialog is open.
            EXPECT_TRUE(TablesWritten(kTimeMap).empty());
            Verb("RSTSETCNI", kActionKey);
          })});
  EXPECT_EQ(TablesWritten(kTimeMap), std::vector<Words>{kOtherTime});
  EXPECT_EQ(TextOf(kPackName), "XY");
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kActionKey});
}

}  // namespace
}  // namespace cnitest
