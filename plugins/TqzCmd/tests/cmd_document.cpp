#include "cmd_document.h"

namespace cmdtest {

std::vector<uint16_t> Config(uint16_t number, uint16_t mode, uint16_t parameter) {
  std::vector<uint16_t> c(20, 0);
  c[0] = 40;
  c[1] = 4, c[2] = 7, c[3] = 9, c[4] = 11, c[5] = 13;
  c[6] = number;
  c[7] = mode;
  c[16] = parameter;
  return c;
}

OutputSetup Output(std::size_t i, devhost::Words config) {
  OutputSetup o;
  o.configName = "CFG_AUX_" + std::to_string(i);
  o.configId = int32_t(0x00020010 + i);
  o.label = "Auxiliary output " + std::to_string(i + 1);
  o.config = std::move(config);
  o.textName = "TXT_AUX_" + std::to_string(i);
  o.textId = int32_t(0x00040010 + i);
  return o;
}

OutputSetup& WithMaps(OutputSetup& o, std::size_t i) {
  const std::string n = std::to_string(i);
  o.pilotMapId = int32_t(0x00030100 + i), o.pilotMapName = "MAP_PILOT_" + n;
  o.secondMapId = int32_t(0x00030200 + i), o.secondMapName = "MAP_SECOND_" + n;
  o.pilotVarId = int32_t(0x00020300 + i), o.pilotVarName = "VAR_PILOT_" + n;
  o.secondVarId = int32_t(0x00020400 + i), o.secondVarName = "VAR_SECOND_" + n;
  return o;
}

devhost::Words MapTable(uint16_t nx, uint16_t ny, uint16_t cell) {
  devhost::Words w(9, 0);
  w[1] = nx, w[2] = ny;
  for (uint16_t x = 0; x < nx; ++x) w.push_back(uint16_t(100 * (x + 1)));
  for (uint16_t y = 0; y < ny; ++y) w.push_back(uint16_t(10 * (y + 1)));
  w.insert(w.end(), std::size_t(nx) * ny, cell);
  w[0] = uint16_t(w.size() * 2);
  return w;
}

CommandDocument ThreeOutputs() {
  CommandDocument d;
  d.outputs.push_back(Output(0, Config(4097)));
  d.outputs.back().familyMasks[0] = 0x3;  // 4096, 4097
  d.outputs.push_back(Output(1, Config(8192, 0, 250)));
  d.outputs.back().familyMasks[2] = 0x1;  // 8192
  d.outputs.push_back(Output(2, Config(16384, 0, 4)));
  d.outputs.back().familyMasks[6] = 0x1;  // 16384
  return d;
}

std::vector<int32_t> CommandDocument::DescriptorWords() const {
  if (!descriptorOverride.empty()) return descriptorOverride;
  std::vector<int32_t> w{0, scriptId, listTableId, sensorTableId};
  w.insert(w.end(), peakHold.begin(), peakHold.end());
  for (const auto& o : outputs) {
    w.insert(w.end(), {o.configId, o.pilotMapId, o.secondMapId, o.pilotVarId, o.secondVarId, o.textId,
                       int32_t(o.modeMask)});
    for (uint32_t m : o.familyMasks) w.push_back(int32_t(m));
    w.push_back(int32_t(o.twin));
  }
  w[0] = int32_t(w.size() * 4);
  return w;
}

void CommandDocument::Install(devhost::Host& host, devhost::Document& doc) const {
  doc.Add({.name = kRunKey, .id = 0x00010001, .kind = 1, .value = devhost::Ints(DescriptorWords())});
  doc.Add({.name = kListTable, .id = kListTableId, .kind = 1, .value = devhost::Words{2}});
  // One input, connected on a physical channel.
  devhost::Words sensors(17, 0);
  sensors[0] = 34;
  sensors[1] = 0x0050, sensors[2] = 0x0003, sensors[7] = 0x0210;
  doc.Add({.name = kSensorTable, .id = kSensorTableId, .kind = 1, .value = sensors});
  for (const auto& o : outputs) {
    doc.Add({.name = o.configName, .id = o.configId, .kind = 1, .value = o.config, .label = o.label});
    doc.Add({.name = o.textName, .id = o.textId, .kind = 0, .value = std::string("")});
    for (auto [name, id] : {std::pair{o.pilotMapName, o.pilotMapId}, std::pair{o.secondMapName, o.secondMapId}})
      if (!name.empty()) doc.Add({.name = name, .id = id, .kind = 2, .value = MapTable(2, 2, 0x4000)});
    for (auto [name, id] : {std::pair{o.pilotVarName, o.pilotVarId}, std::pair{o.secondVarName, o.secondVarId}})
      if (!name.empty()) doc.Add({.name = name, .id = id, .kind = 0, .value = int32_t(0)});
  }
  for (const char* name : {"VALUSER_LSTSEL", "VALUSER_LSTSXC", "VALUSER_LSTSYC", "VALUSER_LSTSZC",
                           "VALUSER_LSTPIL", "VALUSER_LSTPID"})
    host.settings.userValues[name] = 0x1;
}

CommandDocument TwoMainPumps() {
  CommandDocument d = ThreeOutputs();
  for (std::size_t i : {0u, 1u}) {
    d.outputs[i].familyMasks = {};
    d.outputs[i].familyMasks[2] = 1u << 6;  // 8198
    d.outputs[i].config = Config(8198, 0, 100);
  }
  return d;
}

devhost::Words EngineTable(uint16_t highByteOfWord1, uint16_t word6, std::array<int32_t, 4> kinds) {
  devhost::Words t(17, 0);
  t[0] = 34;
  t[1] = uint16_t((highByteOfWord1 << 8) | 60);
  t[6] = word6;
  for (std::size_t s = 0; s < 4; ++s) {
    if (kinds[s] < 0) continue;
    t[11] = uint16_t(t[11] | (kinds[s] << (8 + 2 * s)));
    t[13 + s] = 1;
  }
  return t;
}

}  // namespace cmdtest
