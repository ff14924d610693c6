// Web build only: HashBed's driver reaches findItem and removeState through these probes, which
// report the bins the search for the name visits (getProbeRun, counted from 0), then call the
// module's function.
#undef findItem
#undef removeState

#include "HashUtility.h"
#include "Probe_Report.h"

DataNodeType webProbeFindItem(HashTableType* table, DataNodeType query);
bool webProbeRemoveState(DataNodeType* removed, HashTableType table, DataNodeType query);

namespace {

void reportProbeRun(const char* kind, const HashTableType* table, const char* name) {
  const int capacity = table != nullptr && table->capacity > 0 ? table->capacity : 0;
  int* bins = new int[capacity > 0 ? capacity : 1];
  const int count = getProbeRun(table, name, bins, capacity);
  probeBegin(kind);
  probeName(name);
  for (int at = 0; at < count && at < capacity; at++) {
    probeNumber(bins[at]);
  }
  probeEnd();
  delete[] bins;
}

}  // namespace

DataNodeType webProbeFindItem(HashTableType* table, DataNodeType query) {
  reportProbeRun("probe", table, query.name);
  return findItem(table, query);
}

bool webProbeRemoveState(DataNodeType* removed, HashTableType table, DataNodeType query) {
  reportProbeRun("probe", &table, query.name);
  return removeState(removed, table, query);
}
