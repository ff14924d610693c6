# A thin layer over CMake. `make` builds, `make run` runs every program on the sample data,
# `make test` builds and tests twice: the normal build and the sanitizer build.
WERROR ?= OFF
JOBS ?= 2
CMAKE_FLAGS = -DTESTBED_WERROR=$(WERROR)
FUZZ_SECONDS ?= 60
FUZZ_PLATEAU ?= 0
VALGRIND = valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
	--errors-for-leak-kinds=all

.PHONY: all build build-asan build-fuzz run test test-normal test-asan fuzz memcheck bench bench-smoke format format-check \
	install clean

all: build

build:
	cmake --preset default $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset default -j $(JOBS)

build-asan:
	cmake --preset asan $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset asan -j $(JOBS)

build-fuzz:
	cmake --preset fuzz $(CMAKE_FLAGS) >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS seconds each, from its corpus in fuzz/corpus/; with
# FUZZ_PLATEAU=N a target stops once its coverage has not grown for N seconds. New finds wait in
# fuzz/new/ until `make fuzz-merge` folds them into the minimized corpus (docs/TESTING.md).
fuzz: build-fuzz
	bash tools/run_fuzz.sh --plateau $(FUZZ_PLATEAU) build-fuzz/fuzz/bin $(FUZZ_SECONDS)

.PHONY: fuzz-merge
fuzz-merge: build-fuzz
	bash tools/run_fuzz.sh --merge build-fuzz/fuzz/bin

# Every golden case under valgrind (but those labelled large): any error, and any lost or
# still-reachable block, fails.
memcheck: build
	GOLDEN_WRAPPER="$(VALGRIND)" GOLDEN_TIMEOUT=900 ctest --preset default -L golden -LE large

# The benchmarks beside their standard-library peers, the summary table and the growth picture.
bench: build
	bash tools/run_bench.sh build

# One quick pass at tiny sizes, so the benchmarks cannot rot (CI).
bench-smoke: build
	bash tools/run_bench.sh build --short

run: build
	bash tools/run_all.sh build/bin

test: test-normal test-asan

test-normal: build
	ctest --preset default

test-asan: build-asan
	ctest --preset asan

format:
	git ls-files '*.h' '*.cpp' | xargs -r clang-format -i

format-check:
	git ls-files '*.h' '*.cpp' | xargs -r clang-format --dry-run --Werror

install: build
	cmake --install build $(if $(PREFIX),--prefix $(PREFIX))

clean:
	rm -rf build build-asan build-fuzz
