// Every header that the measured modules include from the standard library and from io_utility,
// included here at global scope. A module source compiled inside a namespace (see modules/)
// includes this first, so that its own #include lines of these headers find their guards already
// set and add nothing inside the namespace. A module that starts to include a header missing here
// fails to compile in the benchmark, or has the header's names declared inside its namespace,
// until the header is added to this list; tools/check_bench_prelude.sh (run by make bench and
// make bench-smoke) fails then.

#ifndef BENCH_MODULE_PRELUDE_H_
#define BENCH_MODULE_PRELUDE_H_

#include <sys/stat.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"
#include "File_Output_Utility.h"
#include "Observe.h"
#include "Random_Seed_Utility.h"

#endif  // BENCH_MODULE_PRELUDE_H_
