// The three pages of the knock calibration dialog, each a child dialog that edits the main
// dialog's copy of the knock table: Configuration (threshold, centre frequency, start angle of
// the window, reaction to a sensor fault), Channels selection (the knock sensor of each cylinder)
// and Cylinders correction (the level coefficients, the live level measurement and the balancing).
#pragma once

#include <array>
#include <cstdint>

#include "fw/color_static.h"
#include "knk_tables.h"
#include "plat/ui/dialog.h"

namespace tqzknk {

class CZelCalKnkDialog;

// What every page shares: the main dialog, its copy of the table, and Enter and Escape handed to
// the main dialog.
class CKnkPage : public plat::ui::Dialog {
 public:
  CKnkPage(int32_t templateId, CZelCalKnkDialog& owner);
  void OnOK() override;
  void OnCancel() override;

 protected:
  uint16_t& Word(std::size_t i);
  // Control `id` enabled or not.
  void EnableItem(int32_t id, bool enable);

  CZelCalKnkDialog& owner_;
};

class CZelCalCnf : public CKnkPage {
 public:
  explicit CZelCalCnf(CZelCalKnkDialog& owner);
  bool OnInitDialog() override;
  void PostNcDestroy() override;
  // The controls enabled and shown by the threshold.
  void Refresh();

 private:
  void OnThresholdSpin(bool up);
  void OnFrequencySpin(uint32_t stepHz, bool up);
  void OnAngleSpin(int32_t step, bool up);
  void OnCalculator();

  fw::CColorStatic threshold_;
  fw::CColorStatic frequency_;
  fw::CColorStatic angle_;
};

class CZelCalChn : public CKnkPage {
 public:
  explicit CZelCalChn(CZelCalKnkDialog& owner);
  bool OnInitDialog() override;
  // The radios of the present cylinders, enabled with the detection and checked by word 12.
  void Refresh();

 private:
  void OnSensor(std::size_t cylinder, bool sensor2);
};

class CZelCalCyl : public CKnkPage {
 public:
  explicit CZelCalCyl(CZelCalKnkDialog& owner);
  bool OnInitDialog() override;
  void PostNcDestroy() override;
  // `created`: the form of the page's creation (the start button's text set); otherwise the form
  // of a page selection (the displays of a table without threshold emptied).
  void Refresh(bool created);

  // A level value of cylinder i arrived (LEV).
  void AddLevelSample(std::size_t cylinder, int32_t value);
  // The machine went away: a running measurement stops.
  void StopMeasurement();
  bool Measuring() const { return measuring_ != 0; }

 private:
  void OnStartStop();
  void StartMeasurement();
  void OnAutomaticCorrection();
  void OnSendCorrection();
  void OnCoefficientSpin(std::size_t cylinder, uint16_t step, bool up);
  void ShowCoefficient(std::size_t cylinder);
  // The buttons that change the coefficients, and the up-downs of the present cylinders.
  void EnableCorrections(bool enable);
  std::size_t Present() const;

  int32_t measuring_ = 0;
  std::array<uint32_t, kMaxCylinders> sampleCounts_{};
  std::array<int64_t, kMaxCylinders> levelSums_{};
  std::array<uint16_t, kMaxCylinders> sentCoefficients_{};
  std::array<fw::CColorStatic, kMaxCylinders> coefficients_;
  std::array<fw::CColorStatic, kMaxCylinders> levels_;
};

}  // namespace tqzknk
