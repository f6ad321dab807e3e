// The modeless dialog of a reference tuning: a slider over the 720 degrees of the engine cycle and
// two spins (whole degrees, tenths), every change written at once. The top-dead-centre dialog also
// fixes the machine's injection phase while the mark is tuned.
#pragma once

#include <cstdint>
#include <string>

#include "cal_dialog.h"
#include "fw/color_static.h"
#include "plat/ui/dialog.h"
#include "reference_tuning.h"

namespace tqzcal {

class CCalSession;

class CReferenceDialog : public plat::ui::Dialog, public CCalDialog {
 public:
  ~CReferenceDialog() override;

  void TimerStep() override {}
  void ShowLiveValue(int32_t /*value*/) override {}
  void Dismiss() override;

 protected:
  CReferenceDialog(const ReferenceTuning& tuning, const void* parent, CCalSession& session, std::u16string title,
                   int32_t startRaw);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;
  bool OnHelp(const plat::ui::HelpInfo& info) override;
  // What the top-dead-centre dialog adds at its start and releases at its end: at OK or Cancel
  // whenever its spin was used, at the host's reset only while the phase is still applied.
  virtual void StartFixedPhase() {}
  virtual void ReleaseFixedPhase(bool atReset) { (void)atReset; }

  void OnDegreeSpin(int32_t delta);
  void OnFractionSpin(int32_t delta);
  void OnSliderDraw();
  void ShowAngle();

  const ReferenceTuning* tuning;
  CCalSession* session;
  std::u16string title;
  int32_t rawAngle;
  int32_t ownSliderMove = 0;
  fw::CColorStatic degreeStatic;
  fw::CColorStatic fractionStatic;

 private:
  // The new angle in hundredths, wrapped into the cycle: the raw value, the slider and the texts.
  void SetHundredths(int32_t hundredths, bool moveSlider);
  void PlaceSlider(int32_t hundredths);
};

class CZelCalPmhDialog final : public CReferenceDialog {
 public:
  CZelCalPmhDialog(const void* parent, CCalSession& session, std::u16string title, int32_t startRaw);

 protected:
  bool OnInitDialog() override;
  void PostNcDestroy() override;
  void StartFixedPhase() override;
  void ReleaseFixedPhase(bool atReset) override;

 private:
  void OnFixedPhaseSpin(int32_t delta);
  void ShowFixedPhase();

  int32_t fixedPhase = -1;
  bool fixedPhaseKnown = false;
  // A fixed phase was written since the last release: the machine still runs on it.
  bool fixedPhaseApplied = false;
  fw::CColorStatic fixedStatic;
};

class CZelCalPhaDialog final : public CReferenceDialog {
 public:
  CZelCalPhaDialog(const void* parent, CCalSession& session, std::u16string title, int32_t startRaw)
      : CReferenceDialog(IntakeTuning(), parent, session, std::move(title), startRaw) {}
};

class CZelCalPheDialog final : public CReferenceDialog {
 public:
  CZelCalPheDialog(const void* parent, CCalSession& session, std::u16string title, int32_t startRaw)
      : CReferenceDialog(ExhaustTuning(), parent, session, std::move(title), startRaw) {}
};

}  // namespace tqzcal
