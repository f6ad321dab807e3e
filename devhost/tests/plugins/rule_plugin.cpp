// TqzRule: a plug-in that breaks one record rule per export, so that the host's refusal of each
// can be seen; GODSETRUL makes the same kinds of call keeping every rule. The key of each verb
// names the datum it sends.
#include "bare_plugin.h"

namespace {

plat::ModuleState state{&state, nullptr, nullptr, nullptr, "TqzRule"};

template <class Body>
void Serve(uint32_t handle, const char* key, Body body) {
  plat::ModuleScope scope(state);
  body(int32_t(handle), key);
}

}  // namespace

extern "C" {

PLAT_EXPORT void HOSTAPI TQZRUL100(ValueRec* io) { bare::Handshake(state, io, "TQZRUL"); }

PLAT_EXPORT void HOSTAPI GODSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_WRITE_DATA, datum, bare::Words({6, 4, 5}, 6));
    bare::Write(handle, fw::ACT_SET_COMMENT_TEXT, datum, bare::Text("fine"));
    bare::Write(handle, fw::ACT_SET_TEXT_LIST, datum, bare::Block({'a', 0, 'b', 0}, 4));
    bare::Write(handle, fw::ACT_VETO_SAVE, "", bare::Int(-3));
    bare::Write(handle, fw::ACT_TRANSMIT, datum, bare::Int(3));
    bare::Read(handle, fw::ACT_READ_DATA, datum);
  });
}

// A uint16 table of 10 bytes whose word 0 says 12.
PLAT_EXPORT void HOSTAPI WRDSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_WRITE_DATA, datum, bare::Words({12, 1, 2, 3, 4}, 10));
  });
}

// A uint16 table of 7 bytes.
PLAT_EXPORT void HOSTAPI ODDSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_WRITE_DATA, datum, bare::Block({7, 0, 1, 0, 2, 0, 3}, 7));
  });
}

PLAT_EXPORT void HOSTAPI TXTSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_SET_COMMENT_TEXT, datum, bare::Block({'a', 'b', 'c'}, 3));
  });
}

PLAT_EXPORT void HOSTAPI LSTSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_SET_TITLE_PREFIX, datum, bare::Block({'a', 0, 'b'}, 3));
  });
}

PLAT_EXPORT void HOSTAPI HDLSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) { bare::Read(handle + 1, fw::ACT_READ_DATA, datum); });
}

PLAT_EXPORT void HOSTAPI VETSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char*) { bare::Write(handle, fw::ACT_VETO_SAVE, "", bare::Int(-1)); });
}

// A read that announces an int it does not send.
PLAT_EXPORT void HOSTAPI REDSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Read(handle, fw::ACT_READ_DATA, datum, ValueRec{-1, nullptr});
  });
}

PLAT_EXPORT void HOSTAPI MODSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) { bare::Write(handle, fw::ACT_TRANSMIT, datum, bare::Int(2)); });
}

PLAT_EXPORT void HOSTAPI NAMSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char*) { bare::Write(handle, fw::ACT_REGISTER_MODULE, "", bare::Int(1)); });
}

// An int sent in an array block.
PLAT_EXPORT void HOSTAPI FRMSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    ValueRec rec{-1, plat::mem::SharedAlloc(4, plat::mem::Form::Array)};
    std::memset(rec.data, 0, 4);
    if (bare::Call(handle, fw::ACT_SET_DATA_ERROR, datum, rec) != 0) plat::mem::SharedFree(rec.data, plat::mem::Form::Array);
  });
}

// A block of 2 bytes sent as 8.
PLAT_EXPORT void HOSTAPI SIZSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    bare::Write(handle, fw::ACT_WRITE_DATA, datum, bare::Block({8, 0}, 8));
  });
}

// The host's own answer sent back as a value.
PLAT_EXPORT void HOSTAPI OWNSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    ValueRec answer{0, nullptr};
    bare::Call(handle, fw::ACT_READ_DATA, datum, answer);
    ValueRec again = answer;
    if (bare::Call(handle, fw::ACT_WRITE_DATA, datum, again) != 0) bare::Free(answer);
  });
}

// Memory the shared allocator never gave.
PLAT_EXPORT void HOSTAPI HEPSETRUL(uint32_t h, const char* k) {
  Serve(h, k, [](int32_t handle, const char* datum) {
    uint16_t words[3] = {6, 1, 2};
    ValueRec rec{6, words};
    bare::Call(handle, fw::ACT_WRITE_DATA, datum, rec);
  });
}

}  // extern "C"
