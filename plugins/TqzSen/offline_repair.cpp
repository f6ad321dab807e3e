// Offline documents (handles 0 to 7) keep the inputs configuration the plug-in last accepted:
// a change from outside is taken record by record for the inputs it names, and the table the
// check then judges is written back when it differs from what the document holds.
#include "inputs_layout.h"
#include "sen_flags.h"
#include "sensor_config.h"
#include "sen_session.h"

namespace tqzsen {

void CSenSession::RepairOfflineConfig() {
  const std::vector<uint16_t> document = inputsConfig;
  const std::size_t records = document.size() >= 2 ? document[1] / 4 : 0;
  const bool readable = document.size() >= 2 && (document[1] & 3) == 0 && records >= 1 &&
                        InputsConfigShapeValid(document, records);
  if (readable) {
    const std::size_t documentBase = ConfigRecordBase(records);
    for (std::size_t r = 0; r < records; ++r) {
      const auto record = ConfigRecordAt(document, documentBase, r);
      if (!record) continue;
      const int32_t input = InputOfMeasurementId(IdOfWords((*record)[0], (*record)[1]));
      if (input < 0) continue;  // a record of a measurement this setting does not have
      const std::size_t target = std::size_t(recordBase) + kConfigRecordWords * std::size_t(input);
      if (target + kConfigRecordWords > lastWrittenConfig.size()) continue;
      for (std::size_t w = kConfigChannelCode; w < kConfigRecordWords; ++w) lastWrittenConfig[target + w] = (*record)[w];
    }
    if (document == lastWrittenConfig) return;
  }
  inputsConfig = lastWrittenConfig;
  WriteWordTableEchoed(inputsConfigName, inputsConfig, SEN_CONFIG_ECHO);
}

}  // namespace tqzsen
