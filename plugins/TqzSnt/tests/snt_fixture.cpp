#include "snt_fixture.h"

#include "fw/host_api.h"

namespace snttest {

void SntTest::SetUp() {
  HostTest::SetUp();
  plugin = &LoadPlugin("TqzSnt");
  plugin->Handshake("TQZSNT100");
  host.ClearLog();
}

devhost::Document& SntTest::Write(const SntDocument& document, uint32_t h) {
  devhost::Document& doc = document.WriteTo(host, int32_t(h));
  host.ClearLog();
  return doc;
}

devhost::Document& SntTest::Loaded(const SntDocument& document, uint32_t h) {
  devhost::Document& doc = Write(document, h);
  Run(h);
  host.ClearLog();
  plat::ui::test::Journal::Instance().Clear();
  return doc;
}

void SntTest::Verb(const std::string& verb, uint32_t h, const std::string& key) {
  plugin->Verb(verb + "SETSNT", h, key);
}

bool SntTest::Save(uint32_t h) { return plugin->Save("SAVSETSNT", h, kRunKey); }

void SntTest::Changed(devhost::Document& doc, std::size_t track, const std::string& verb, uint32_t h) {
  doc.At(kTracks[track]).changeCount++;
  Verb(verb, h, kTracks[track]);
}

devhost::Document& SntTest::OpenSensorDialog(std::span<const Measure> measures, int32_t sensorDialog,
                                             const devhost::Words& track, std::vector<plat::ui::test::Step> inSensor,
                                             std::vector<plat::ui::test::Step> inTrack, uint32_t h,
                                             std::vector<plat::ui::test::Step> inSensorAgain) {
  namespace step = plat::ui::test;
  SntDocument draft;
  draft.tracks[0] = track;
  devhost::Ints list = {0, kMeasureId, 0x800, kMeasureMapId};
  for (const Measure& m : measures) list.insert(list.end(), {m.id, m.kind, m.mapId});
  list[0] = int32_t(list.size() * 4);
  draft.measureList = list;
  devhost::Document& doc = Write(draft, h);
  doc.At(kMeasureMap).value = kExistingMap;
  for (const Measure& m : measures) {
    devhost::Datum d;
    d.name = m.name;
    d.id = m.id;
    d.flags = devhost::kFlagsPlain;
    d.label = m.label;
    d.value = int32_t(0);
    doc.Add(d);
    if (m.mapId == 0) continue;
    devhost::Datum map;
    map.name = m.map;
    map.id = m.mapId;
    map.kind = 2;
    map.flags = devhost::kFlagsPlain;
    map.value = kExistingMap;
    map.label = std::string("Map of ") + m.label;
    doc.Add(map);
  }
  Run(h);
  host.ClearLog();
  step::Journal::Instance().Clear();
  std::vector<step::Step> trackSteps = {step::Click(kConfigure)};
  trackSteps.insert(trackSteps.end(), inTrack.begin(), inTrack.end());
  if (inTrack.empty()) trackSteps.push_back(step::PressCancel());
  Person(std::move(trackSteps));
  step::Script::Instance().OnDialog(step::DialogMatch::Template(sensorDialog), std::move(inSensor));
  if (!inSensorAgain.empty())
    step::Script::Instance().OnDialog(step::DialogMatch::Template(sensorDialog), std::move(inSensorAgain));
  Begin(0, h);
  return doc;
}

void SntTest::Person(std::vector<plat::ui::test::Step> steps) {
  plat::ui::test::Script::Instance().OnDialog(plat::ui::test::DialogMatch::Template(kTrackDialog), std::move(steps));
}

void SntTest::ExpectBox(const std::string& text) { plat::ui::test::Script::Instance().Box(text); }

std::vector<std::string> SntTest::ReportRows() {
  return devhost::ListRows(plat::ui::test::Desktop::FindByTitle(kReportTitle), 1001);
}

bool SntTest::ReportShown() { return devhost::WindowShown(plat::ui::test::Desktop::FindByTitle(kReportTitle)); }

std::vector<devhost::Words> SntTest::WrittenTables(const std::string& name) {
  std::vector<devhost::Words> tables;
  for (const auto& c : host.CallsOf(fw::ACT_WRITE_DATA))
    if (c.name == name && c.sent.kind > 0) tables.push_back(c.sent.Words());
  return tables;
}

}  // namespace snttest
