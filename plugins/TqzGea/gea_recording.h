// The live recording of the gear positions: the user engages each gear in tab order and presses
// "Record and Next"; the gear potentiometer is averaged over five seconds of the host's ticks per
// gear, and after the last gear every gear's position window is derived from the averages and
// written into the editor's copy of the gearbox table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/ui/dialog.h"

namespace tqzgea {

class CGeaEditor;

class CGeaRecording : public plat::ui::Dialog {
 public:
  CGeaRecording(const void* owner, CGeaEditor& editor, std::u16string title);

  bool OnInitDialog() override;
  // Closes only after the last gear.
  void OnOK() override;

  // One timer tick: the running gear's next sample, its end after five seconds, or the abort of a
  // value above 5 V.
  void Tick();
  // Every gear's window from the averages, into the editor's copy.
  void ComputeGearWindows();

  std::u16string title;
  CGeaEditor* editor;
  int32_t gearCount;
  int32_t gearIndex = 0;
  int32_t done = 0;
  int32_t recording = 0;
  uint32_t sum = 0;
  int32_t samples = 0;
  int32_t startTime = 0;
  std::vector<uint32_t> averages;

 private:
  void OnRecordAndNext();
  // The gear to engage next and "Waiting to record".
  void ShowWaiting();
};

// The recording of each editor: one behaviour, one layout.
class CZelCalRecDialog final : public CGeaRecording {
 public:
  using CGeaRecording::CGeaRecording;
};
class CZelCliRecDialog final : public CGeaRecording {
 public:
  using CGeaRecording::CGeaRecording;
};

}  // namespace tqzgea
