// The host entry, exported by every executable that plays the host. Kept in its own library so
// that a test can be built without it and prove that plug-ins survive a host with no entry.
#include "devhost/host.h"
#include "fw/host_api.h"

extern "C" PLAT_EXPORT int32_t HOSTAPI ACTIONDLL(int32_t handle, int32_t code, const char* name, ValueRec* rec) {
  devhost::Host* host = devhost::Host::Active();
  if (!host) return -1;
  return host->Dispatch(handle, code, name, rec);
}
