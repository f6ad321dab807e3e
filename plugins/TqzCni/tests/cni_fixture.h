// The scene of the plug-in's end-to-end tests: TqzCni loaded and greeted in the development host,
// an injectors document on a handle (its descriptor, pack table, pack name and two command maps),
// pack files in a folder of the test's own, and what a person sees.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "plat/ui/test.h"

namespace cnitest {

using devhost::Boxed;
using devhost::kMachine;
inline constexpr const char* kRunKey = "CNI_DESCRIPTOR";
inline constexpr const char* kPackTable = "TAB_CNIPACK";
inline constexpr const char* kPackName = "TXT_CNIPACKNAME";
inline constexpr const char* kTimeMap = "MAP_CNITIME";
inline constexpr const char* kWaitMap = "MAP_CNIWAIT";
inline constexpr const char* kActionKey = "DEB_CNIPACK";
inline constexpr const char* kSaveKey = "USI_CNIPACK";
inline constexpr const char* kKeyText = "Lantern Orchid 7";
inline constexpr uint32_t kLive = 8;
inline constexpr int32_t kSelectionDialog = 1019;
inline constexpr int32_t kLoadButton = 1087;

inline constexpr const char* kUnknownStructure =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nUnknown command configuration structure";
inline constexpr const char* kNotSelected =
    "The injectors are not configured : the ECU cannot work\nSelect an injectors pack configuration";
inline constexpr const char* kNoPackName = "INJECTORS PACK CONFIGURATION NOT SELECTED";
inline constexpr const char* kMajorError =
    "MAPFOLIO MAJOR ERROR\nThis Mapfolio cannot be used and cannot be saved:\nHomogeneity control of injectors "
    "configurations aborted.\nContact Velqor";
inline constexpr const char* kBusy = "This function can not be executed\nAn other action is running on this machine";
inline constexpr const char* kNotReceived =
    "The data to be tuned have not been received from the machine\n\nThe setting can not be done yet";
inline constexpr const char* kDamaged = "Impossible to open this injector configuration, damaged file";
inline constexpr const char* kUnknownVersion = "Impossible to open this injector configuration, unknown version";
inline constexpr const char* kLoadWaitTooLarge =
    "Impossible to load this injector configuration, wait time structure too large";
inline constexpr const char* kLoadSystemError = "Impossible to load this injector configuration, system error";

using Words = std::vector<uint16_t>;
using Bytes = std::vector<uint8_t>;

// A valid nx by ny map table, size word first: rising axes, values counting up from `first`.
Words Map(uint16_t nx, uint16_t ny, uint16_t first = 1);
// The 1 x 1 map the plug-in writes where the pack cannot be used.
Words DefaultMap();
// A pack table of two complete maps (their size words left out) and name words.
Words PackTable(const Words& timeMap, const Words& waitMap, const Words& name);

// The clear image of a pack file, field by field, so that a test can make any of them lie.
Bytes Chunk(const Words& words);
Bytes Image(int32_t version, const std::string& name, const Bytes& timeChunk, const Bytes& waitChunk);
// Enciphered as the plug-in's files are, under the plug-in's key; and back.
Bytes Enciphered(Bytes clear);
Bytes Deciphered(Bytes file);

class CniTest : public devhost::HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The injectors document on handle h: its descriptor (with `maxWaitMapWords`), the pack table,
  // the pack name text and the two command maps (empty until written).
  devhost::Document& Install(const Words& pack, uint32_t h = 1, int32_t maxWaitMapWords = 40);
  devhost::Document& Doc(uint32_t h = 1) { return host.Doc(int32_t(h)); }
  // The document on the live handle, linked, loaded; the log and the journal emptied.
  void Live(const Words& pack, int32_t maxWaitMapWords = 40);

  void Verb(const std::string& verb, const std::string& key, uint32_t h = 1);
  void Run(uint32_t h = 1) { Verb("RUNSETCNI", kRunKey, h); }
  bool Save(uint32_t h = 1);
  // RUN, then the log and the journal emptied.
  void Loaded(uint32_t h = 1);

  // What the document holds.
  Words WordsOf(const std::string& name, uint32_t h = 1);
  std::string TextOf(const std::string& name, uint32_t h = 1);
  // The values sent with each write of a datum (the word tables as words), in order.
  std::vector<Words> TablesWritten(const std::string& name);

  // The host fails every call of `code` about `name` ("" for any) with `result`.
  void FailCall(int32_t code, const std::string& name, int32_t result);

  std::vector<std::string> ReportRows();
  bool ReportShown();
  // The pack save (USIPAKCNI, key kSaveKey) answered as the check left the document: with the box
  // `refusal`, or, without one, with the save dialog, which the person cancels.
  void PackSaveAnswers(const std::string& refusal, uint32_t h = 1);
  void ExpectBox(const std::string& text, int answer = plat::ui::IDOK);

 public:
  // Pack files in the test's folder.
  std::filesystem::path FileAt(const std::string& name) const { return folder / name; }
  void PutFile(const std::string& name, const Bytes& bytes) const;
  Bytes GetFile(const std::string& name) const;

 protected:
  // The selection action with the person's steps in its dialog.
  void Select(std::vector<plat::ui::test::Step> steps, uint32_t h = 1, const std::string& key = kActionKey);
  // The steps that load a pack file, chosen in the open dialog, and leave the dialog as the load
  // does (closed by a good pack; a refused one leaves it open, and the person cancels).
  std::vector<plat::ui::test::Step> LoadSteps(const std::string& file, bool refused);

  devhost::Plugin* plugin = nullptr;
  std::filesystem::path folder;
};

}  // namespace cnitest
