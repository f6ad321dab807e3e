// What the development host answers, called as a plug-in would call ACTIONDLL: the record it
// leaves, the document it changes, and who owns which block afterwards.
#include <gtest/gtest.h>

#include <cstring>

#include "devhost/answers.h"
#include "host_fixture.h"
#include "plat/mem.h"

namespace {

using devhost::Datum;
using devhost::Words;
using plat::mem::Form;

class AnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::mem::ClearErrors();
    auto& doc = host.Doc(9);
    doc.Add({.name = "V", .id = 0x10001, .value = 5});
    doc.Add({.name = "T", .id = 0x20002, .kind = 1, .value = Words{6, 1, 2}});
    doc.Add({.name = "S", .id = 0x30003, .value = std::string("abc")});
    doc.At("V").label = "Label of V";
  }
  void TearDown() override {
    devhost::ExpectClean(host);
    plat::mem::ReleaseAll();
  }

  // A call with the record that the caller keeps; the answer's block is freed here.
  int32_t Call(int32_t code, const std::string& name, ValueRec& rec, int32_t handle = 9) {
    int32_t result = host.Dispatch(handle, code, name.c_str(), &rec);
    copy = devhost::RecordCopy::Of(&rec);
    if (rec.data) plat::mem::SharedFree(rec.data, rec.kind == -1 ? Form::Scalar : Form::Array);
    rec = {0, nullptr};
    return result;
  }
  int32_t Read(int32_t code, const std::string& name, int32_t handle = 9) {
    ValueRec rec{0, nullptr};
    return Call(code, name, rec, handle);
  }
  int32_t WriteInt(int32_t code, const std::string& name, int32_t v) {
    ValueRec rec{-1, plat::mem::AllocInt(v)};
    return Call(code, name, rec);
  }
  int32_t WriteBytes(int32_t code, const std::string& name, const std::vector<uint8_t>& bytes) {
    void* block = plat::mem::SharedAlloc(bytes.size(), Form::Array);
    std::memcpy(block, bytes.data(), bytes.size());
    ValueRec rec{int32_t(bytes.size()), block};
    return Call(code, name, rec);
  }

  devhost::Host host;
  devhost::RecordCopy copy;
};

TEST_F(AnswersTest, ValuesAreAnsweredInTheirForm) {
  EXPECT_EQ(Read(fw::ACT_READ_DATA, "V"), 0);
  EXPECT_EQ(copy.kind, -1);
  EXPECT_EQ(copy.Int(), 5);
  EXPECT_EQ(Read(fw::ACT_READ_DATA, "T"), 0);
  EXPECT_EQ(copy.Words(), (std::vector<uint16_t>{6, 1, 2}));
  EXPECT_EQ(Read(fw::ACT_READ_DATA, "S"), 0);
  EXPECT_EQ(copy.kind, 4);
  EXPECT_EQ(copy.Text(), "abc");
}

TEST_F(AnswersTest, AnUnknownNameFailsAndLeavesTheRecordEmpty) {
  for (int32_t code : {fw::ACT_READ_DATA, fw::ACT_DATA_ID, fw::ACT_LABEL_TEXT, fw::ACT_ERROR_CODE,
                       fw::ACT_ERROR_TEXT, fw::ACT_ITEM_TEXT, fw::ACT_READ_USER_INT, fw::ACT_ACTION_TARGET}) {
    EXPECT_EQ(Read(code, "NO_SUCH"), devhost::kUnknownTarget) << code;
    EXPECT_FALSE(copy.hasData) << code;
  }
  // An unknown action or function is answered: with id 0.
  EXPECT_EQ(Read(fw::ACT_ACTION_ID, "NO_SUCH"), 0);
  EXPECT_EQ(copy.Int(), 0);
}

TEST_F(AnswersTest, AWriteIsStoredInTheDatumsFormAndCountsAsAChange) {
  EXPECT_EQ(WriteInt(fw::ACT_WRITE_DATA, "V", -4), 0);
  EXPECT_FALSE(copy.hasData);  // the host keeps (and frees) what was written
  EXPECT_EQ(WriteBytes(fw::ACT_WRITE_DATA, "T", {4, 0, 9, 0}), 0);
  EXPECT_EQ(WriteBytes(fw::ACT_WRITE_DATA, "S", {'x', 'y', 0}), 0);
  auto& doc = host.Doc(9);
  EXPECT_EQ(std::get<int32_t>(doc.At("V").value), -4);
  EXPECT_EQ(std::get<Words>(doc.At("T").value), (Words{4, 9}));
  EXPECT_EQ(std::get<std::string>(doc.At("S").value), "xy");
  EXPECT_EQ(doc.At("V").changeCount, 2);
  doc.At("V").countsChanges = false;
  EXPECT_EQ(WriteInt(fw::ACT_WRITE_DATA, "V", 1), 0);
  EXPECT_EQ(doc.At("V").changeCount, 2);
}

TEST_F(AnswersTest, AnIntSentInAnotherFormIsRefusedAndChangesNothing) {
  host.settings.functions["F"] = {};
  host.Doc(9).At("V").cellTexts[1] = "cell";
  // Four bytes of a table are not an int, whatever they hold.
  for (int32_t code : {fw::ACT_ENABLE_DATA, fw::ACT_SET_DATA_ERROR, fw::ACT_SET_DATA_STATUS, fw::ACT_CELL_TEXT,
                       fw::ACT_TRANSMIT}) {
    EXPECT_EQ(WriteBytes(code, "V", {0, 0, 0, 0}), devhost::kBadRecord) << code;
    EXPECT_EQ(copy.kind, 4) << code;  // the record stays as it was sent
  }
  EXPECT_EQ(WriteBytes(fw::ACT_ENABLE_FUNCTION, "F", {0, 0, 0, 0}), devhost::kBadRecord);
  EXPECT_EQ(WriteBytes(fw::ACT_DATA_NAME, "", {1, 0, 1, 0}), devhost::kBadRecord);
  // Nor is an int record without its block.
  ValueRec noBlock{-1, nullptr};
  EXPECT_EQ(Call(fw::ACT_ACCESS_LEVEL, "", noBlock), devhost::kBadRecord);
  const Datum& v = host.Doc(9).At("V");
  EXPECT_EQ(v.enabled, 1);
  EXPECT_FALSE(v.errorMark);
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(host.settings.functions["F"].enabled, 1);
  EXPECT_TRUE(host.Transmissions().empty());
}

TEST_F(AnswersTest, AFailedWriteLeavesTheBlockWithTheWriter) {
  ValueRec rec{-1, plat::mem::AllocInt(3)};
  void* sent = rec.data;
  EXPECT_EQ(host.Dispatch(9, fw::ACT_WRITE_DATA, "NO_SUCH", &rec), devhost::kUnknownTarget);
  EXPECT_EQ(rec.data, sent);
  plat::mem::SharedFree(rec.data, Form::Scalar);
}

TEST_F(AnswersTest, TheLabelIsAReadOrAQueryByWhatWasSent) {
  EXPECT_EQ(Read(fw::ACT_LABEL_TEXT, "V"), 0);
  EXPECT_EQ(copy.Text(), "Label of V");
  // Sent with int 0: the host takes the input and answers in its place.
  ValueRec rec{-1, plat::mem::AllocInt(0)};
  EXPECT_EQ(Call(fw::ACT_LABEL_TEXT, "V", rec), 0);
  EXPECT_EQ(copy.Text(), "Label of V");
  EXPECT_TRUE(host.Problems().empty());
}

TEST_F(AnswersTest, HandlesBelowEightNeverHaveAMachine) {
  host.Doc(3).link = 5;
  host.Doc(8).link = 5;
  EXPECT_EQ(Read(fw::ACT_MACHINE_LINK, "", 3), 0);
  EXPECT_EQ(copy.Int(), -1);
  EXPECT_EQ(Read(fw::ACT_MACHINE_LINK, "", 8), 0);
  EXPECT_EQ(copy.Int(), 5);
}

TEST_F(AnswersTest, TheAccessLevelIsTheDocumentsOwnOrTheHosts) {
  ValueRec rec{-1, plat::mem::AllocInt(5)};
  EXPECT_EQ(Call(fw::ACT_ACCESS_LEVEL, "", rec), 0);
  EXPECT_EQ(copy.Int(), 4);
  host.Doc(9).accessLevel = 6;
  rec = {-1, plat::mem::AllocInt(5)};
  EXPECT_EQ(Call(fw::ACT_ACCESS_LEVEL, "", rec), 0);
  EXPECT_EQ(copy.Int(), 6);
}

TEST_F(AnswersTest, NamesAreListedInTheDocumentsOrder) {
  EXPECT_EQ(Read(fw::ACT_LIST_DATA_NAMES, ""), 0);
  EXPECT_EQ(copy.kind, 6);
  EXPECT_EQ(copy.Names(), (std::vector<std::string>{"V", "T", "S"}));
  // An empty document has nothing to list: no block at all.
  EXPECT_EQ(Read(fw::ACT_LIST_DATA_NAMES, "", 2), 0);
  EXPECT_FALSE(copy.hasData);
}

TEST_F(AnswersTest, AValueTextNeedsAPositionAndAValue) {
  EXPECT_EQ(WriteBytes(fw::ACT_VALUE_TEXT, "V", {1, 0, 0, 0}), devhost::kBadRecord);
  EXPECT_EQ(WriteBytes(fw::ACT_VALUE_TEXT, "V", {0, 0, 1, 0, 42, 0, 0, 0}), 0);
  EXPECT_EQ(copy.Text(), "42");
}

TEST_F(AnswersTest, AValueTextIsThePositionsTextThenTheValuesThenTheFormat) {
  devhost::Datum& v = host.Doc(9).At("V");
  v.valueTexts[0x10000] = "at row 1";
  v.textsOfValues[2] = "ON";
  v.valueFormat = "%d mV";
  const struct {
    std::vector<uint8_t> sent;
    const char* text;
  } cases[] = {
      {{0, 0, 1, 0, 2, 0, 0, 0}, "at row 1"},  // row 1, column 0, value 2
      {{0, 0, 0, 0, 2, 0, 0, 0}, "ON"},
      {{0, 0, 0, 0, 3, 0, 0, 0}, "3 mV"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteBytes(fw::ACT_VALUE_TEXT, "V", c.sent), 0);
    EXPECT_EQ(copy.Text(), c.text);
  }
}

TEST_F(AnswersTest, AResetIsCountedAndEveryTransmissionRecorded) {
  EXPECT_EQ(WriteInt(fw::ACT_TRANSMIT, "VSYS_RSTMAC", -1), 0);
  EXPECT_EQ(WriteInt(fw::ACT_TRANSMIT, "T", 3), 0);
  EXPECT_EQ(WriteInt(fw::ACT_TRANSMIT, "NO_SUCH", -1), devhost::kUnknownTarget);
  EXPECT_EQ(host.Doc(9).machineResets, 1);
  ASSERT_EQ(host.Transmissions().size(), 2u);
  EXPECT_EQ(host.Transmissions()[1].name, "T");
  EXPECT_EQ(host.Transmissions()[1].mode, 3);
  EXPECT_FALSE(host.Transmissions()[1].AwaitsAnswer());  // a request is not answered by FEM
}

TEST_F(AnswersTest, ErrorMarksAndSwitchesAreStored) {
  host.settings.functions["F"] = {};
  EXPECT_EQ(WriteInt(fw::ACT_SET_DATA_ERROR, "V", 1), 0);
  EXPECT_EQ(WriteInt(fw::ACT_ENABLE_DATA, "V", 0), 0);
  EXPECT_EQ(WriteInt(fw::ACT_ENABLE_FUNCTION, "F", 0), 0);
  EXPECT_EQ(WriteInt(fw::ACT_ENABLE_ACTION, "NO_SUCH", 0), devhost::kUnknownTarget);
  EXPECT_TRUE(host.Doc(9).At("V").errorMark);
  EXPECT_EQ(host.Doc(9).At("V").enabled, 0);
  EXPECT_EQ(host.settings.functions["F"].enabled, 0);
}

TEST_F(AnswersTest, AReshapeGivesTheMapItsNextFormUntilTheyAreUsedUp) {
  auto& t = host.Doc(9).At("T");
  t.reshapes = {Words{4, 1}, Words{2}};
  const std::vector<uint8_t> inputs{7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};  // {7, -1}
  const Words expected[] = {{4, 1}, {2}, {2}};
  for (std::size_t n = 0; n < std::size(expected); ++n) {
    EXPECT_EQ(WriteBytes(fw::ACT_MAP_RESHAPE, "T", inputs), 0) << n;
    EXPECT_EQ(std::get<Words>(t.value), expected[n]) << n;
  }
  EXPECT_EQ(t.verticalInput, 7);
  EXPECT_EQ(t.horizontalInput, -1);
  EXPECT_EQ(t.changeCount, 3);  // the two reshapes that changed the map
  // Without forms the map stays, and a record that is not two ints is refused.
  auto& v = host.Doc(9).At("V");
  EXPECT_EQ(WriteBytes(fw::ACT_MAP_RESHAPE, "V", inputs), 0);
  EXPECT_EQ(std::get<int32_t>(v.value), 5);
  EXPECT_EQ(v.changeCount, 1);
  EXPECT_EQ(WriteBytes(fw::ACT_MAP_RESHAPE, "T", {1, 0, 0, 0}), devhost::kBadRecord);
}

}  // namespace
