// Documents for the plug-in's tests: a consistent auxiliary outputs configuration (three outputs,
// each valid), which each test changes in the one place its case is about.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devhost/host.h"

namespace cmdtest {

inline constexpr const char* kRunKey = "CMD_DESCRIPTOR";
inline constexpr const char* kListTable = "TAB_CMDLIST";
inline constexpr const char* kSensorTable = "TAB_SENSORCONFIG";
inline constexpr const char* kScript = "TXT_CMDSCRIPT";
inline constexpr const char* kEngineTable = "TAB_CNFVLM";
inline constexpr int32_t kListTableId = 0x00010002;
inline constexpr int32_t kSensorTableId = 0x00010003;
inline constexpr int32_t kScriptId = 0x00010004;
// An id that names no datum of the document.
inline constexpr int32_t kUnknownId = 0x00017777;

// A 20-word configuration of the known layout.
std::vector<uint16_t> Config(uint16_t number, uint16_t mode = 0, uint16_t parameter = 0);

struct OutputSetup {
  std::string configName;
  int32_t configId = 0;
  std::string label;
  devhost::Words config;  // as the host answers it, word 0 included
  uint32_t modeMask = 0;
  std::array<uint32_t, 8> familyMasks{};
  uint32_t twin = 0xFFFF;
  std::string textName;
  int32_t textId = 0;
  int32_t pilotMapId = 0, secondMapId = 0, pilotVarId = 0, secondVarId = 0;
  // The maps and variables installed for the ids above (none when empty).
  std::string pilotMapName, secondMapName, pilotVarName, secondVarName;
};

struct CommandDocument {
  std::vector<OutputSetup> outputs;
  int32_t scriptId = kUnknownId;  // no script
  int32_t listTableId = kListTableId;
  int32_t sensorTableId = kSensorTableId;
  // Peak and Hold bounds: word 17 highest and lowest, word 18 highest, word 19 highest, lowest of
  // both, step.
  std::array<int32_t, 6> peakHold{1000, 10, 500, 800, 20, 10};
  // Descriptor words as sent; empty: built from the fields above.
  std::vector<int32_t> descriptorOverride;

  std::vector<int32_t> DescriptorWords() const;
  // The descriptor, the outputs' configurations and texts, the command list and sensor tables
  // into `doc`; the list masks the plug-in needs into the host's user values.
  void Install(devhost::Host& host, devhost::Document& doc) const;
};

// Output i of a document: configuration "CFG_AUX_<i>" labelled "Auxiliary output <i+1>", with its
// description text, allowed numbers and configuration as given.
OutputSetup Output(std::size_t i, devhost::Words config);

// Output i given its pilot and second maps "MAP_PILOT_<i>", "MAP_SECOND_<i>" (maps of 2 x 2
// cells) and their variables "VAR_PILOT_<i>", "VAR_SECOND_<i>" (plain variables of class 2).
OutputSetup& WithMaps(OutputSetup& o, std::size_t i);
// A valid map table of nx x ny cells, all `cell`.
devhost::Words MapTable(uint16_t nx, uint16_t ny, uint16_t cell);

// Three outputs that pass every check: an On-Off programmable command (4097), a PWM command
// (8192, 250 Hz) and an engine synchronous command (16384, 4 pulses per cycle).
CommandDocument ThreeOutputs();

// ThreeOutputs with outputs 0 and 1 both on the main fuel pump command 8198 (100 Hz): each passes
// on its own, the set does not.
CommandDocument TwoMainPumps();

// A TAB_CNFVLM of 17 words with the high byte of word 1 and word 6 as given, and phase sensors:
// slot s (0 to 3) holds a sensor of kind kinds[s] (0 bank 1 intake, 1 bank 1 exhaust, 2 bank 2
// intake, 3 bank 2 exhaust) when kinds[s] is 0 to 3.
devhost::Words EngineTable(uint16_t highByteOfWord1, uint16_t word6,
                           std::array<int32_t, 4> kinds = {-1, -1, -1, -1});

}  // namespace cmdtest
