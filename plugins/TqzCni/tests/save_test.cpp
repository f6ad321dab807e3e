// The pack-save action through USIPAKCNI and RSTUSICNI: the refusals, the file it writes (its
// size, its cipher, that it loads back), failed writes and their retry, and how it shares the
// session with the selection action.
#include <gtest/gtest.h>

#include "cni_fixture.h"

#include <filesystem>
#include <span>

#include "pack_cipher.h"
#include "fw/host_api.h"
#include "plat/text.h"

namespace cnitest {
namespace {

namespace step = plat::ui::test;

const Words kTime = Map(1, 1, 7);  // 12 words
const Words kWait = Map(1, 1, 9);  // 12 words
const char* const kFormatUnknown =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nConfig table format unknown\nAction "
    "canceled";
const char* const kSaveTitle = "ECU-1 - Save injectors configuration file";

Words Pack() { return PackTable(kTime, kWait, {0x4241}); }

class SaveTest : public CniTest {
 protected:
  // The document on handle h, loaded, its header text `header`.
  void Ready(const std::string& header = "ABC", uint32_t h = 1, const Words& pack = Pack()) {
    Install(pack, h).headerText = header;
    Loaded(h);
  }
  void PackSave(const std::string& key = kSaveKey, uint32_t h = 1) { Verb("USIPAKCNI", key, h); }
  std::vector<std::string> RstUsiKeys() const {
    std::vector<std::string> keys;
    for (const auto& e : host.Exports())
      if (e.name == "RSTUSICNI") keys.push_back(e.key);
    return keys;
  }
};

TEST_F(SaveTest, AFileOfTheHeaderTextAndBothMapsIsWrittenAndEndsTheAction) {
  Ready("ABC");
  step::Script::Instance().File(FileAt("INJ_B").string());
  PackSave();

  auto dialogs = step::Journal::Instance().Of("file-dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(plat::text::ToUtf8(dialogs[0].text), kSaveTitle);
  EXPECT_EQ(dialogs[0].items, (std::vector<std::u16string>{
                                  u"save", u"Diesel injectors configuration (*.TlmCni)|*.TlmCni|All Files (*.*)|*.*||",
                                  plat::text::FromUtf8(folder.string()), u"TlmCni", u"hide-read-only overwrite-prompt"}));
  // 10 + L + A + B: L = 4 for "ABC", A = B = 24.
  const Bytes file = GetFile("INJ_B.TlmCni");
  ASSERT_EQ(file.size(), 62u);
  EXPECT_EQ(Deciphered(file), Image(1, "ABC", Chunk(kTime), Chunk(kWait)));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
  EXPECT_EQ(RstUsiKeys(), std::vector<std::string>{kSaveKey});
  EXPECT_TRUE(BoxTexts().empty());

  // The file loads back, into the same maps.
  Doc().At(kPackTable).value = PackTable(Map(2, 2), Map(2, 2), {});
  Verb("VALSETCNI", kPackTable);
  Select(LoadSteps("INJ_B.TlmCni", false));
  EXPECT_EQ(WordsOf(kPackTable), PackTable(kTime, kWait, {0x4E49, 0x5F4A, 0x0042}));
}

TEST_F(SaveTest, TheLastEightBytesAreEncipheredBeforeTheWholeBlocks) {
  Ready("ABC");
  step::Script::Instance().File(FileAt("order.TlmCni").string());
  PackSave();
  Bytes file = GetFile("order.TlmCni");
  ASSERT_EQ(file.size(), 62u);
  // Undone the other way round: the seven whole blocks 0 to 55, then bytes 54 to 61.
  const tqzcni::CipherKey key = tqzcni::KeyOfText(kKeyText);
  for (std::size_t b = 0; b < 7; ++b) tqzcni::DecipherBlock(std::span(file).subspan(8 * b).first<8>(), key);
  tqzcni::DecipherBlock(std::span(file).subspan(54).first<8>(), key);
  EXPECT_EQ(file, Image(1, "ABC", Chunk(kTime), Chunk(kWait)));
}

TEST_F(SaveTest, AnImageOfWholeBlocksIsEncipheredBlockByBlock) {
  Ready("ABCDE");
  step::Script::Instance().File(FileAt("blocks.TlmCni").string());
  PackSave();
  Bytes file = GetFile("blocks.TlmCni");
  ASSERT_EQ(file.size(), 64u);
  const tqzcni::CipherKey key = tqzcni::KeyOfText(kKeyText);
  for (std::size_t b = 0; b < 8; ++b) tqzcni::DecipherBlock(std::span(file).subspan(8 * b).first<8>(), key);
  EXPECT_EQ(file, Image(1, "ABCDE", Chunk(kTime), Chunk(kWait)));
}

// The save refused by the check's state: the box, no file dialog, the end of the action.
struct StateRefusal {
  const char* what;
  uint32_t handle;
  Words pack;
  int32_t flags;
  const char* message;
};

class SaveRefusalTest : public SaveTest, public ::testing::WithParamInterface<StateRefusal> {};

void PrintTo(const StateRefusal& c, std::ostream* os) { *os << c.what; }

TEST_P(SaveRefusalTest, ShowsTheBoxAndOffersNoFile) {
  const StateRefusal& c = GetParam();
  Install(c.pack, c.handle).At(kPackTable).flags = c.flags;
  Loaded(c.handle);
  ExpectBox(Boxed(c.message));
  PackSave(kSaveKey, c.handle);
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
  EXPECT_EQ(RstUsiKeys(), std::vector<std::string>{kSaveKey});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRefusalTest,
    ::testing::Values(StateRefusal{"no name on a machine", kLive, PackTable(kTime, kWait, {}), devhost::kFlagsMarked,
                                   kFormatUnknown},
                      StateRefusal{"an unknown structure", 1, {16, 1, 1, 0, 0, 0, 0, 0}, devhost::kFlagsMarked,
                                   kFormatUnknown},
                      StateRefusal{"a table not received", 1, Pack(), devhost::kFlagsPlain, kNotReceived}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SaveTest, AClosedSettingIsNotSaved) {
  Ready();
  Verb("CLSSETCNI", kRunKey);
  ExpectBox(Boxed(kMajorError));
  PackSave();
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, AWaitMapLargerThanAllowedIsNotSaved) {
  Install(Pack(), 1, 12);
  Loaded();
  Doc().At(kWaitMap).value = Map(1, 2);  // 15 words
  ExpectBox(Boxed("Wait time map too large\nImpossible to create the injector configuration"));
  PackSave();
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, AHeaderTextTheHostCannotGiveIsASystemError) {
  Ready();
  FailCall(fw::ACT_HEADER_TEXT, "", 5);
  ExpectBox(Boxed("Action canceled\nDll transfert error"));
  ExpectBox(Boxed("System error\nImpossible to create the injector configuration"));
  PackSave();
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, AMapTheHostCannotGiveOffersNoFile) {
  Ready();
  FailCall(fw::ACT_READ_DATA, kWaitMap, 1);
  ExpectBox(Boxed("Action canceled\nDll data error"));
  PackSave();
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, WithoutTheHostsDataFolderTheDialogOpensWithoutOne) {
  Ready();
  FailCall(fw::ACT_DATA_FOLDER, "", 2);
  ExpectBox(Boxed("Action canceled\nDll target error"));
  step::Script::Instance().File(FileAt("INJ_G").string());
  PackSave();
  auto dialogs = step::Journal::Instance().Of("file-dialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].items[2], u"");
  EXPECT_EQ(GetFile("INJ_G.TlmCni").size(), 62u);
}

TEST_F(SaveTest, CancelInTheSaveDialogWritesNothing) {
  Ready();
  step::Script::Instance().FileCancel();
  PackSave();
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, AWriteThatFailsTwiceThenNoLeavesTheOldFileAsItWas) {
  Ready();
  const Bytes old{'o', 'l', 'd'};
  PutFile("INJ_C.TlmCni", old);
  auto& script = step::Script::Instance();
  script.FailFileWrites(plat::ui::FileErrorCause::DiskFull, 2);
  const std::string path = FileAt("INJ_C.TlmCni").string();
  const std::string question = "Do you want to retry to save INJ_C ?";
  for (int attempt = 0; attempt < 2; ++attempt) {
    script.File(path);
    script.ConfirmOverwrite(true);
    ExpectBox("The disk is full while writing " + path + ".");
    ExpectBox(question, attempt == 0 ? plat::ui::IDYES : plat::ui::IDNO);
  }
  PackSave();

  EXPECT_EQ(step::Journal::Instance().Of("file-error").size(), 2u);
  auto boxes = step::Journal::Instance().Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  for (std::size_t i : {1u, 3u}) {
    EXPECT_EQ(plat::text::ToUtf8(boxes[i].text), question);
    EXPECT_EQ(boxes[i].icon, plat::ui::Icon::Warning);
    EXPECT_EQ(boxes[i].buttons, plat::ui::Buttons::YesNo);
  }
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
  EXPECT_EQ(GetFile("INJ_C.TlmCni"), old);
  // Nothing of the failed writes is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(SaveTest, ARetryWritesTheChosenFileOverTheOldOne) {
  Ready();
  PutFile("INJ_C.TlmCni", {'o', 'l', 'd'});
  auto& script = step::Script::Instance();
  script.FailFileWrites(plat::ui::FileErrorCause::HardIO);
  script.File(FileAt("INJ_C.TlmCni").string());
  script.ConfirmOverwrite(true);
  ExpectBox("The device reported an error");
  ExpectBox("Do you want to retry to save INJ_C ?", plat::ui::IDYES);
  script.File(FileAt("INJ_C.TlmCni").string());
  script.ConfirmOverwrite(true);
  PackSave();
  EXPECT_EQ(GetFile("INJ_C.TlmCni").size(), 62u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, AFileInAFolderThatDoesNotExistIsReportedAndMayBeChosenAgain) {
  Ready();
  auto& script = step::Script::Instance();
  script.File(FileAt("missing/INJ_D.TlmCni").string());
  ExpectBox("contains an incorrect path");
  ExpectBox("Do you want to retry to save INJ_D ?", plat::ui::IDYES);
  script.FileCancel();
  PackSave();
  EXPECT_EQ(step::Journal::Instance().Of("file-dialog").size(), 2u);
  EXPECT_EQ(EndKeys(), std::vector<std::string>{kSaveKey});
}

TEST_F(SaveTest, ASecondPackSaveBeforeItsEndIsRefusedAndEndedOnlyForAnotherKey) {
  Install({16, 1, 1, 0, 0, 0, 0, 0});
  Loaded();
  // While the first save's refusal box is up, the host asks again with another key and with the
  // same one; the RSTUSICNI that answers the other key's end leaves the save running.
  step::Script::Instance().Box(Boxed(kFormatUnknown), plat::ui::IDOK, [&] {
    ExpectBox(Boxed(kBusy));
    ExpectBox(Boxed(kBusy));
    ExpectBox(Boxed(kBusy));
    PackSave("USI_OTHER");
    PackSave(kSaveKey);
    EXPECT_EQ(RstUsiKeys(), std::vector<std::string>{"USI_OTHER"});
    Verb("DEBSETCNI", kActionKey);
  });
  PackSave();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"USI_OTHER", kActionKey, kSaveKey}));
  EXPECT_TRUE(step::Journal::Instance().Of("file-dialog").empty());
  EXPECT_TRUE(step::Journal::Instance().Of("dialog-open").empty());
  EXPECT_EQ(RstUsiKeys(), (std::vector<std::string>{"USI_OTHER", kSaveKey}));
}

TEST_F(SaveTest, APackSaveDuringASelectionIsRefusedAndLeavesNoSaveRunning) {
  Ready();
  Select({step::Host([&] {
            ExpectBox(Boxed(kBusy));
            PackSave("USI_OTHER");
          }),
          step::PressCancel()});
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{"USI_OTHER", kActionKey}));
  EXPECT_EQ(RstUsiKeys(), std::vector<std::string>{"USI_OTHER"});
  // The selection has ended (its RST came): a pack save is accepted now.
  step::Script::Instance().FileCancel();
  PackSave();
  EXPECT_EQ(EndKeys().back(), kSaveKey);
  EXPECT_EQ(step::Journal::Instance().Of("file-dialog").size(), 1u);
}

TEST_F(SaveTest, ASelectionDuringAPackSaveIsRefusedWithTheNewKey) {
  Ready();
  auto& script = step::Script::Instance();
  script.FailFileWrites(plat::ui::FileErrorCause::DiskFull);
  script.File(FileAt("INJ_E.TlmCni").string());
  ExpectBox("The disk is full");
  script.Box("Do you want to retry", plat::ui::IDNO, [&] {
    ExpectBox(Boxed(kBusy));
    Verb("DEBSETCNI", kActionKey);
    EXPECT_TRUE(step::Journal::Instance().Of("dialog-open").empty());
  });
  PackSave();
  EXPECT_EQ(EndKeys(), (std::vector<std::string>{kActionKey, kSaveKey}));
}

}  // namespace
}  // namespace cnitest
