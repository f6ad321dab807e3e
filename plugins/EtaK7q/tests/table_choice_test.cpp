// Which sensor and command configuration tables the machine configuration list reads: the first
// table of the document, available and listable, of the category the host's mask names, and only
// when its strict access is 1.
#include <gtest/gtest.h>

#include <functional>

#include "eta_fixture.h"
#include "fw/host_api.h"

namespace etatest {
namespace {

class TableChoiceTest : public EtaTest {
 protected:
  // The data read in full while the machine list was open, in order.
  std::vector<std::string> TablesRead() const {
    std::vector<std::string> names;
    for (const auto& c : host.CallsOf(fw::ACT_READ_DATA)) names.push_back(c.name);
    return names;
  }
  devhost::Datum& Candidate(const std::string& name, int32_t category) {
    devhost::Datum& d = AddTable(Doc(), name, Sized({0, 1, 2}));
    d.category = category;
    return d;
  }
};

struct ChoiceCase {
  const char* what;
  std::function<void(devhost::Document&)> change;  // on the candidates SEN_A, SEN_B, CMD_A
  std::vector<std::string> read;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class ChoiceTest : public TableChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTest, TheListReadsTheChosenTables) {
  Candidate("SEN_A", kSensorCategory);
  Candidate("SEN_B", kSensorCategory);
  Candidate("CMD_A", kCommandCategory);
  GetParam().change(Doc());
  EtaRows();
  EXPECT_EQ(TablesRead(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceTest,
    ::testing::Values(
        ChoiceCase{"the first table of each category", [](devhost::Document&) {}, {"SEN_A", "CMD_A"}},
        ChoiceCase{"a variable of the category is passed over",
                   [](devhost::Document& d) { d.At("SEN_A").kind = kVariableKind; }, {"SEN_B", "CMD_A"}},
        ChoiceCase{"a map of the category is passed over",
                   [](devhost::Document& d) { d.At("SEN_A").kind = kMapKind; }, {"SEN_B", "CMD_A"}},
        ChoiceCase{"an unavailable table is passed over",
                   [](devhost::Document& d) { d.At("SEN_A").available = 0; }, {"SEN_B", "CMD_A"}},
        ChoiceCase{"a table that is not listable is passed over",
                   [](devhost::Document& d) { d.At("CMD_A").listable = 0; }, {"SEN_A"}},
        ChoiceCase{"a table of another category is passed over",
                   [](devhost::Document& d) { d.At("SEN_A").category = 0x1; }, {"SEN_B", "CMD_A"}},
        ChoiceCase{"a chosen table without strict access is not read, nor another in its place",
                   [](devhost::Document& d) { d.At("SEN_A").flags = devhost::kFlagsMarkedStrict; }, {"CMD_A"}},
        ChoiceCase{"a chosen table that is only present is not read",
                   [](devhost::Document& d) { d.At("CMD_A").flags = devhost::kFlagsPresent; }, {"SEN_A"}},
        ChoiceCase{"one table of both categories is both tables",
                   [](devhost::Document& d) { d.At("SEN_A").category = kSensorCategory | kCommandCategory; },
                   {"SEN_A", "SEN_A"}}));

TEST_F(TableChoiceTest, AMissingMaskLooksForNoTable) {
  Candidate("SEN_A", kSensorCategory);
  Candidate("CMD_A", kCommandCategory);
  host.settings.userValues.erase("VALUSER_LSTSEN");
  EtaRows();
  EXPECT_EQ(TablesRead(), std::vector<std::string>{"CMD_A"});
  host.ClearLog();
  host.settings.userValues.erase("VALUSER_LSTCMD");
  EtaRows();
  EXPECT_TRUE(host.CallsOf(fw::ACT_DATA_KIND).empty());
  EXPECT_TRUE(TablesRead().empty());
}

TEST_F(TableChoiceTest, AKindThatCannotBeReadIsBoxedAndPassedOver) {
  Candidate("SEN_A", kSensorCategory);
  Candidate("SEN_B", kSensorCategory);
  host.settings.userValues.erase("VALUSER_LSTCMD");
  host.Inject(devhost::Failing(fw::ACT_DATA_KIND, "SEN_A", false, 3));
  ExpectBox(Boxed("Action canceled\nDll action error"));
  EtaRows();
  EXPECT_EQ(TablesRead(), std::vector<std::string>{"SEN_B"});
}

TEST_F(TableChoiceTest, TheTuningListReadsNoTable) {
  Candidate("SEN_A", kSensorCategory);
  Candidate("CMD_A", kCommandCategory);
  LstRows();
  EXPECT_TRUE(TablesRead().empty());
  EXPECT_EQ(CallCount(fw::ACT_DATA_CATEGORY), 0u);
}

}  // namespace
}  // namespace etatest
