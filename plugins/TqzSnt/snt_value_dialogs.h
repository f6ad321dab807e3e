// The two small value dialogs of the sensor dialogs: the physical values a created conversion map
// holds at a channel's two bounds, and the raw values a ratio sensor sends for 0 % and 100 %.
// Each value has four spin buttons of decreasing steps; OK hands both values to the caller.
#pragma once

#include <array>
#include <cstdint>

#include "fw/color_static.h"
#include "plat/ui/dialog.h"
#include "snt_tables.h"

namespace tqzsnt {

class CSntSession;

class CCnfMap : public plat::ui::Dialog {
 public:
  CCnfMap(const void* parent, CSntSession& session, SntMeasure& measure, uint16_t sensorBits, int32_t* result1,
          int32_t* result2, uint16_t sensorY1, uint16_t sensorY2);

  bool OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;

  CSntSession* session;
  SntMeasure* measure;
  uint16_t sensorBits;
  int32_t* result1;
  int32_t value1 = 0;
  int32_t min1 = 0;
  int32_t max1 = 0;
  uint16_t sensorY1;
  int32_t* result2;
  int32_t value2 = 0;
  int32_t min2 = 0;
  int32_t max2 = 0;
  uint16_t sensorY2;

 private:
  void SetUpKind();
  void ShowValue(int32_t field, int32_t value);
  std::array<fw::CColorStatic, 2> fields_;
};

class CCnfRat : public plat::ui::Dialog {
 public:
  CCnfRat(const void* parent, CSntSession& session, uint16_t sensorBits, uint16_t* resultLow, uint16_t* resultHigh);

  bool OnInitDialog() override;
  void OnOK() override;
  void PostNcDestroy() override;

  CSntSession* session;
  uint16_t sensorBits;
  uint16_t* resultLow;
  int32_t valueLow = 0;
  int32_t minLow = 0;
  int32_t maxLow = 0;
  uint16_t* resultHigh;
  int32_t valueHigh = 0;
  int32_t minHigh = 0;
  int32_t maxHigh = 0;

 private:
  void ShowValues();
  std::array<fw::CColorStatic, 2> fields_;
};

}  // namespace tqzsnt
