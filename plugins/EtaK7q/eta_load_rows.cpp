// The machine list's load calculation and turbo rows: how the engine load is worked out, told by
// the data the document holds, and which turbochargers the configured commands drive.
#include <algorithm>
#include <array>
#include <string>

#include "eta_config_tables.h"
#include "eta_dialog.h"
#include "eta_machine_ids.h"
#include "eta_session.h"
#include "fw/messages.h"

namespace etak7q {

namespace {

// The turbo of each place is told by three bits: a command drives it (t), its speed is measured
// (t << 4), its command is a variable-geometry loop (t << 8).
constexpr int32_t kBank1 = 0x1, kBank2 = 0x2, kSequential = 0x4;
constexpr int32_t kMeasured = 0x010, kVariableGeometry = 0x100;

// The turbos of the configuration as those bits.
int32_t TurboBits(const std::vector<uint16_t>& commands, const std::vector<NamedInput>& inputs) {
  int32_t b = 0;
  if (HasCommandCode(commands, {0x2007, 0x2015, 0x2810})) b |= kBank1;
  if (HasCommandCode(commands, {0x2008, 0x2016, 0x2811})) b |= kBank2;
  if (HasCommandCode(commands, {0x2009, 0x2017, 0x2812})) b |= kSequential;
  if (HasConfiguredInput(inputs, {"TURBO_RPMMES_0"})) b |= kBank1 * kMeasured;
  if (HasConfiguredInput(inputs, {"TURBO_RPMMES_1"})) b |= kBank2 * kMeasured;
  if (HasConfiguredInput(inputs, {"TURBO_RPMMES_2"})) b |= kSequential * kMeasured;
  if (HasCommandCode(commands, {0x2015, 0x2810})) b |= kBank1 * kVariableGeometry;
  if (HasCommandCode(commands, {0x2016, 0x2811})) b |= kBank2 * kVariableGeometry;
  if (HasCommandCode(commands, {0x2017, 0x2812})) b |= kSequential * kVariableGeometry;
  return b;
}

// How fully `bits` describe the turbos of `places`: 3 driven by a VGT loop and measured, 2 by a
// VGT loop, 1 measured, 0 anything else (a measurement without its command among them).
int32_t Grade(int32_t bits, int32_t places) {
  if (bits == places * (1 + kMeasured + kVariableGeometry)) return 3;
  if (bits == places * (1 + kVariableGeometry)) return 2;
  if (bits == places * (1 + kMeasured)) return 1;
  return 0;
}

using GradeTexts = std::array<int32_t, 4>;
constexpr GradeTexts kOneTurbo{IDS_ONE_TURBO, IDS_ONE_TURBO_RPM, IDS_ONE_VGT, IDS_ONE_VGT_RPM};
constexpr GradeTexts kTwinTurbos{IDS_TWIN_TURBOS, IDS_TWIN_TURBOS_RPM, IDS_TWIN_VGT, IDS_TWIN_VGT_RPM};
constexpr GradeTexts kBaseTurbo{IDS_BASE_TURBO, IDS_BASE_TURBO_RPM, IDS_BASE_VGT, IDS_BASE_VGT_RPM};
constexpr GradeTexts kSequentialTurbo{IDS_SEQUENTIAL_TURBO, IDS_SEQUENTIAL_TURBO_RPM, IDS_SEQUENTIAL_VGT,
                                      IDS_SEQUENTIAL_VGT_RPM};

// The bits of the turbos of `places` alone.
int32_t BitsOf(int32_t b, int32_t places) { return b & (places * (1 + kMeasured + kVariableGeometry)); }

}  // namespace

void CZelCalEtaDialog::AddLoadRows() {
  const std::u16string suffix = HasCommandCode(session_.commandTable, {0x2808})
                                    ? u" (" + fw::LoadResString(IDS_ONE_FLY_BY_WIRE) + u")"
                                    : u"";
  // Without an airflow meter or an intake pressure the load is the throttle's, and no turbo counts.
  int32_t load = IDS_LOAD_THROTTLE;
  if (session_.DataExists("AFL_INTAKE_0"))
    load = IDS_LOAD_AIRFLOW;
  else if (session_.DataExists("PRS_INTAKE_0"))
    load = IDS_LOAD_INTAKE_PRESSURE;
  AddRow(IDS_LOAD, fw::LoadResString(load) + suffix);
  if (load != IDS_LOAD_THROTTLE) AddTurboRows();
  AddBlankRow();
}

void CZelCalEtaDialog::AddTurboRows() {
  const int32_t b = TurboBits(session_.commandTable, Inputs());
  const auto turboRow = [this](const GradeTexts& texts, int32_t grade) { AddRow(u"", fw::LoadResString(texts[grade])); };
  const int32_t places = b & (kBank1 | kBank2 | kSequential);
  switch (places) {
    case 0:
      AddRow(u"", fw::LoadResString(IDS_NO_TURBO));
      return;
    case kBank1:
    case kBank2:
    case kSequential:
      // The whole set is compared: a speed measured elsewhere lowers the turbo to a plain one.
      turboRow(kOneTurbo, Grade(b, places));
      break;
    case kBank1 | kBank2:
      turboRow(kTwinTurbos, Grade(b, kBank1 | kBank2));
      break;
    case kBank1 | kSequential:
    case kBank2 | kSequential:
      // The base turbo is either bank's: the better described of the two.
      turboRow(kBaseTurbo, std::max(Grade(BitsOf(b, kBank1), kBank1), Grade(BitsOf(b, kBank2), kBank2)));
      turboRow(kSequentialTurbo, Grade(BitsOf(b, kSequential), kSequential));
      break;
    default:
      turboRow(kTwinTurbos, Grade(BitsOf(b, kBank1 | kBank2), kBank1 | kBank2));
      turboRow(kSequentialTurbo, Grade(BitsOf(b, kSequential), kSequential));
      break;
  }
  AddBangBangRow();
}

void CZelCalEtaDialog::AddBangBangRow() {
  if (!session_.DataExists("TIMMAX_BANG")) return;
  // A value that cannot be read (its box shown) counts as disabled.
  int32_t bangBang = 0;
  const bool enabled = session_.ReadDataInt("TIMMAX_BANG", bangBang) && bangBang != 0;
  AddRow(u"", fw::LoadResString(enabled ? IDS_BANG_BANG_ON : IDS_BANG_BANG_OFF));
}

}  // namespace etak7q
