// The tick-over tuning dialog: the tick-over RPM target, the cut-off offset above it and the pedal
// position under which the pedal counts as released, typed or recorded from the live pedal
// position (the highest value seen during five seconds, plus 10).
#pragma once

#include <cstdint>
#include <string>

#include "cal_dialog.h"
#include "fw/color_static.h"
#include "plat/ui/dialog.h"

namespace tqzcal {

class CCalSession;

class CZelCalRacDialog : public plat::ui::Dialog, public CCalDialog {
 public:
  CZelCalRacDialog(const void* parent, CCalSession& session, std::u16string title, int32_t base, int32_t cutoff,
                   int32_t pedal);
  ~CZelCalRacDialog() override;

  bool OnInitDialog() override;
  void DoDataExchange(plat::ui::DX& dx) override;
  void OnOK() override;
  void PostNcDestroy() override;

  // A tick of the action while recording: the highest pedal position so far, and the progress.
  void TimerStep() override;
  // The live pedal position, shown as the host's text of POS_THROTPED_0.
  void ShowLiveValue(int32_t value) override { ShowPedalPosition(value); }
  void ShowPedalPosition(int32_t value);

 private:
  void OnRecord();
  // Edit 1074 shows the target the recording would give now.
  void ShowRecordedTarget();

  CCalSession* session;
  std::u16string title;
  int32_t tickOverBase;
  int32_t cutoffOffset;
  int32_t pedalOffset;
  int32_t pedalPosition = 0;
  uint32_t recordStart = 0;
  int32_t recording = 0;
  fw::CColorStatic valueStatic;
};

}  // namespace tqzcal
