#include "devhost/files/document_file.h"

#include <algorithm>

namespace devhost::files {
namespace {

int32_t DatumKind(Fields& f) {
  const Json* v = f.Any("kind");
  if (!v) return 0;
  if (v->is_string()) {
    const std::string& k = v->get_ref<const std::string&>();
    if (k == "variable") return 0;
    if (k == "table") return 1;
    if (k == "map") return 2;
    f.Fail(f.PlaceOf("kind"), "expected \"variable\", \"table\" or \"map\", found \"" + k + "\"");
  }
  return IntValue(*v, f.PlaceOf("kind"), f.File());
}

Words ToWords(const std::vector<int32_t>& values, Fields& f, const char* key) {
  Words out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < -0x8000 || values[i] > 0xFFFF)
      f.Fail(f.PlaceOf(key) + "/" + std::to_string(i), "a table word must fit 16 bits");
    out.push_back(uint16_t(values[i]));
  }
  return out;
}

// The values a map takes at each reshape, in turn: objects holding one value in a datum's forms.
std::vector<Value> ReadReshapes(Fields& f) {
  std::vector<Value> out;
  const Json* forms = f.Array("reshapes");
  if (!forms) return out;
  for (std::size_t i = 0; i < forms->size(); ++i) {
    Fields form((*forms)[i], f.PlaceOf("reshapes") + "/" + std::to_string(i), f.File());
    std::optional<Value> shape = ReadValue(form);
    form.Done();
    out.push_back(shape ? std::move(*shape) : Value{});
  }
  return out;
}

std::map<int32_t, std::string> ReadTextMap(Fields& f, const char* key) {
  std::map<int32_t, std::string> out;
  const Json* m = f.Object(key);
  if (!m) return out;
  for (auto it = m->begin(); it != m->end(); ++it) {
    std::string place = f.PlaceOf(key) + "/" + it.key();
    if (!it->is_string()) f.Fail(place, "expected a text");
    out[IntValue(Json(it.key()), place, f.File())] = it->get<std::string>();
  }
  return out;
}

// An export name, or an array of them; none when the field is absent.
Names ReadNoticeExports(Fields& f, const char* key) {
  Names names;
  if (const Json* n = f.Any(key)) {
    if (n->is_string()) names.push_back(n->get<std::string>());
    else if (n->is_array() && std::all_of(n->begin(), n->end(), [](const Json& e) { return e.is_string(); }))
      names = n->get<Names>();
    else f.Fail(f.PlaceOf(key), "expected an export name or an array of them");
  }
  return names;
}

Datum ReadDatum(const Json& json, const std::string& place, const std::string& file) {
  Fields f(json, place, file);
  Datum d;
  d.name = f.RequiredText("name");
  d.id = f.RequiredInt("id");
  d.kind = DatumKind(f);
  if (auto v = ReadValue(f)) d.value = std::move(*v);
  f.Read("flags", d.flags);
  f.Read("errorMark", d.errorMark);
  f.Read("enabled", d.enabled);
  f.Read("available", d.available);
  f.Read("listable", d.listable);
  f.Read("category", d.category);
  if (auto r = f.IntArray("range")) {
    if (r->size() != 2) f.Fail(f.PlaceOf("range"), "expected [min, max]");
    d.rangeMin = (*r)[0];
    d.rangeMax = (*r)[1];
  }
  f.Read("label", d.label);
  f.Read("comment", d.comment);
  f.Read("titles", d.titles);
  f.Read("helpTexts", d.helpTexts);
  f.Read("changeCount", d.changeCount);
  f.Read("countsChanges", d.countsChanges);
  f.Read("watchA", d.watchA);
  f.Read("watchB", d.watchB);
  f.Read("status", d.status);
  f.Read("verticalInput", d.verticalInput);
  f.Read("horizontalInput", d.horizontalInput);
  f.Read("editState", d.editState);
  if (auto w = f.IntArray("editData")) d.editData = ToWords(*w, f, "editData");
  f.Read("editVerticalInput", d.editVerticalInput);
  f.Read("editHorizontalInput", d.editHorizontalInput);
  d.reshapes = ReadReshapes(f);
  f.Read("cellPosition", d.cellPosition);
  f.Read("attr27", d.attr27);
  f.Read("attr28", d.attr28);
  f.Read("itemText", d.itemText);
  d.valueTexts = ReadTextMap(f, "valueTexts");
  d.textsOfValues = ReadTextMap(f, "textsOfValues");
  f.Read("valueFormat", d.valueFormat);
  d.cellTexts = ReadTextMap(f, "cellTexts");
  f.Read("errorCode", d.errorCode);
  f.Read("errorText", d.errorText);
  // The host's configuration names the notice exports of a datum, those of its writes, of its
  // label and of the writes of its title texts, help texts and status; a datum it names none for
  // gets no notice.
  d.notices = ReadNoticeExports(f, "notice");
  d.titleNotices = ReadNoticeExports(f, "titleNotice");
  d.titleTextNotices = ReadNoticeExports(f, "titleTextNotice");
  d.helpTextNotices = ReadNoticeExports(f, "helpTextNotice");
  d.statusNotices = ReadNoticeExports(f, "statusNotice");
  f.Done();
  return d;
}

// An object of named entries ({"NAME": {...}, ...}), each read by `read` into its entry.
template <class Entry, class Read>
void ReadEntries(Fields& f, const char* key, std::map<std::string, Entry>& into, Read read) {
  const Json* entries = f.Object(key);
  if (!entries) return;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    Fields e(*it, f.PlaceOf(key) + "/" + it.key(), f.File());
    read(e, into[it.key()]);
    e.Done();
  }
}

void ReadHost(Fields& top, HostSettings& s) {
  const Json* host = top.Object("host");
  if (!host) return;
  Fields f(*host, top.PlaceOf("host"), top.File());
  f.Read("version", s.version);
  f.Read("language", s.language);
  f.Read("accessLevel", s.accessLevel);
  s.changeNotices = ReadDelivery(f, "changeNotices", s.changeNotices);
  s.endActions = ReadDelivery(f, "endActions", s.endActions);
  ReadEntries(f, "routes", s.routes, [](Fields& r, Route& route) {
    r.Read("RST", route.rst);
    r.Read("FEM", route.fem);
    r.Read("ERR", route.err);
  });
  if (const Json* users = f.Object("userValues")) {
    for (auto it = users->begin(); it != users->end(); ++it)
      s.userValues[it.key()] = IntValue(*it, f.PlaceOf("userValues") + "/" + it.key(), f.File());
  }
  ReadEntries(f, "functions", s.functions, [](Fields& fn, HostFunction& hf) {
    fn.Read("id", hf.id);
    fn.Read("enabled", hf.enabled);
  });
  ReadEntries(f, "actions", s.actions, [](Fields& a, HostAction& ha) {
    a.Read("id", ha.id);
    a.Read("enabled", ha.enabled);
    a.Read("target", ha.target);
    a.Read("editRight", ha.editRight);
  });
  f.Done();
}

}  // namespace

Delivery ReadDelivery(Fields& f, const char* key, Delivery fallback) {
  auto v = f.Text(key);
  if (!v) return fallback;
  if (*v == "never") return Delivery::Never;
  if (*v == "queued") return Delivery::Queued;
  if (*v == "atOnce") return Delivery::AtOnce;
  if (*v == "held") return Delivery::Held;
  f.Fail(f.PlaceOf(key), "expected \"never\", \"queued\", \"atOnce\" or \"held\", found \"" + *v + "\"");
}

// The value in one of its forms. "table" and "intTable" give the words after word 0, which is
// then the byte size; "words" and "ints" give every word as it stands (to make malformed tables).
std::optional<Value> ReadValue(Fields& f) {
  std::optional<Value> value;
  int forms = 0;
  auto give = [&](Value v) {
    value = std::move(v);
    ++forms;
  };
  if (auto v = f.Int("int")) give(*v);
  if (auto v = f.IntArray("table")) {
    Words w = ToWords(*v, f, "table");
    w.insert(w.begin(), uint16_t((w.size() + 1) * 2));
    give(w);
  }
  if (auto v = f.IntArray("words")) give(ToWords(*v, f, "words"));
  if (auto v = f.IntArray("intTable")) {
    Ints w = *v;
    w.insert(w.begin(), int32_t((w.size() + 1) * 4));
    give(w);
  }
  if (auto v = f.IntArray("ints")) give(*v);
  if (auto v = f.Text("text")) give(*v);
  if (auto v = f.TextArray("names")) give(*v);
  if (forms > 1) f.Fail(f.Place(), "one value only, in one of its forms: int, table, words, intTable, ints, text or names");
  return value;
}

DocumentFile ParseDocument(const Json& json, const std::string& file) {
  Fields f(json, "", file);
  DocumentFile out;
  Document& doc = out.document;
  f.Read("handle", out.handle);
  if (out.handle < 0 || out.handle > 1023) f.Fail(f.PlaceOf("handle"), "a document handle is 0 to 1023");
  f.Read("machine", doc.machineName);
  f.Read("hostLevel", doc.hostLevel);
  f.Read("link", doc.link);
  f.Read("dataFolder", doc.dataFolder);
  f.Read("headerText", doc.headerText);
  f.Read("clock", doc.clockMs);
  ReadHost(f, out.settings);
  if (const Json* data = f.Array("data")) {
    for (std::size_t i = 0; i < data->size(); ++i) {
      std::string place = f.PlaceOf("data") + "/" + std::to_string(i);
      Datum d = ReadDatum((*data)[i], place, file);
      if (doc.Find(d.name)) throw FileError(file, place, "a second datum named \"" + d.name + "\"");
      doc.Add(std::move(d));
    }
  }
  f.Done();
  return out;
}

DocumentFile ReadDocumentFile(const std::string& path) { return ParseDocument(ReadJsonFile(path), path); }

}  // namespace devhost::files
