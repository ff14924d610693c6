# A thin layer over plain CMake commands (no presets needed, CMake 3.22 or newer).
#
#   make run       the ten programs alone (a C++17 compiler and CMake), then each on the sample data
#   make test      everything else too, and every test in the normal build: the quick verdict
#   make test-asan the same tests again in the sanitizer build (clang++, ASan + UBSan)
#   make web-test  the page's node tests, then the browser build and its tests in Chromium
#
# Each first checks what it needs and installs what is missing (tools/install_deps.sh).
# Options: JOBS=2 (parallel build and test jobs), WERROR=ON (warnings as errors), VERBOSE=1 (full
# build output, every test listed), CMAKE_ARGS="-D..." (more configure arguments), PREFIX=...
# (make install), PROGRAM=... BIN=...|MODULE=... [RANDOM=N SEED=S JUNIT=FILE RESULTS_JSON=FILE]
# (make check),
# PROGRAM=... SUBMISSIONS=DIR [RANDOM=N OUT=DIR] (make check-class).
JOBS ?= 2
FUZZ_SECONDS ?= 60
FUZZ_PLATEAU ?= 0
VALGRIND = valgrind --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=all \
	--errors-for-leak-kinds=all
DEPS = sh tools/install_deps.sh
# tools/quiet_build.sh DIR [-j N] [--target T]... [-- configure arguments]
BUILD = bash tools/quiet_build.sh
# Configure arguments every build folder takes from the command line.
OPTIONS = $(if $(WERROR),-DTESTBED_WERROR=$(WERROR)) $(CMAKE_ARGS)
# The normal build (the programs land in build/bin) and the sanitizer build.
TEST_OPTIONS = -DTESTBED_TESTS=ON -DTESTBED_BENCH=ON $(OPTIONS)
ASAN_OPTIONS_CMAKE = -DCMAKE_BUILD_TYPE=Debug -DTESTBED_SANITIZE=ON -DTESTBED_TESTS=ON $(OPTIONS)
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CTEST = ctest --output-on-failure -j $(JOBS)
# Every test of a build folder: progress, the failures with their output, and a summary (the full
# listing of every test with VERBOSE=1).
RUN_TESTS = bash tools/run_tests.sh

.PHONY: all programs run build build-asan build-fuzz test test-normal test-asan check fuzz \
	memcheck bench bench-smoke format format-check install clean

all: programs

# The ten programs and their libraries, nothing more; build/ is configured on first use.
programs:
	@$(DEPS) programs
	@$(BUILD) build -j $(JOBS) --target programs $(if $(strip $(OPTIONS)),-- $(OPTIONS))

run: programs
	@bash tools/run_all.sh build/bin

# Everything in build/: programs, module tests, golden cases, benchmarks.
build:
	@$(DEPS) tests
	@$(BUILD) build -j $(JOBS) -- $(TEST_OPTIONS)

# Everything again with AddressSanitizer and UndefinedBehaviorSanitizer, by clang++.
build-asan:
	@$(DEPS) tests
	@CXX=clang++ $(BUILD) build-asan -j $(JOBS) -- $(ASAN_OPTIONS_CMAKE)

build-fuzz:
	@$(DEPS) fuzz
	@CXX=clang++ $(BUILD) build-fuzz -j $(JOBS) -- -DTESTBED_FUZZ=ON -DTESTBED_TESTS=OFF $(OPTIONS)

# The quick verdict: the normal build and every test in it. The sanitizer build (test-asan) and
# the browser tests (web-test) are targets of their own, which .ci/run runs after this one.
test: test-normal

test-normal: build
	@$(RUN_TESTS) build $(JOBS)

test-asan: build-asan
	@$(ASAN_ENV) $(RUN_TESTS) build-asan $(JOBS)

# Another build of one program against its golden cases (CASES="a b" for some of them only),
# every run of it sandboxed (grader/README.md):
#   make check PROGRAM=BstBed BIN=/path/to/BstBed
# or the program compiled again, in the sandbox, with one or more of its modules replaced by
# files of the same name (the driver and the I/O library stay the suite's):
#   make check PROGRAM=BstBed MODULE=path/to/BST_Utility.cpp
# then, with RANDOM=N, against N generated cases run through the suite's own build too (built
# first); SEED=S picks the cases, JUNIT=FILE and RESULTS_JSON=FILE write the reports, FAILURES=DIR
# is where failing cases are kept, JOBS=N runs N cases at once (default: every core), TRUSTED=1
# runs a trusted build where no sandbox can be had, LIMITS="--memory-limit 256M ..." sets limits
# (tools/check_program.sh tells the rest).
CHECK_JOBS = $(if $(filter command line,$(origin JOBS)),$(JOBS),$(shell nproc 2>/dev/null || echo 2))
CHECK_OPTIONS = $(if $(RANDOM),--random $(RANDOM)) $(if $(SEED),--seed $(SEED)) \
	$(if $(JUNIT),--junit "$(JUNIT)") $(if $(RESULTS_JSON),--results-json "$(RESULTS_JSON)") \
	$(if $(FAILURES),--failures "$(FAILURES)") --jobs $(CHECK_JOBS) $(if $(TRUSTED),--trusted) \
	$(LIMITS)
check: programs
	@$(DEPS) check
	@bash tools/check_program.sh $(CHECK_OPTIONS) $(foreach module,$(MODULE),--module "$(module)") \
		"$(PROGRAM)" $(if $(MODULE),,"$(BIN)") $(CASES)

# One run recorded in one file (its inputs, output, how it ended, the files it left and its
# observation log; docs/ARCHITECTURE.md, "Recorded runs"), for the page to show again: the suite's
# own build, or with MODULE= the program compiled with the given modules, each compiled with the
# marks recorded; with BIN= a build as it is. CASE is a golden case's name or a case folder.
#   make record PROGRAM=BstBed [MODULE=file.cpp|BIN=path] CASE=sample_file OUT=run.json
.PHONY: record
record: programs
	@$(DEPS) check
	@python3 grader/record.py $(foreach module,$(MODULE),--module "$(module)") \
		$(if $(BIN),--bin "$(BIN)") $(if $(TRUSTED),--trusted) "$(PROGRAM)" "$(CASE)" "$(OUT)"

# Every build in a folder graded as make check grades one (one subfolder or file each): a
# progress line, one results JSON per build and a CSV summary in OUT (default
# check-class/PROGRAM/).
#   make check-class PROGRAM=BstBed SUBMISSIONS=DIR [RANDOM=N SEED=S OUT=DIR JOBS=N]
.PHONY: check-class
check-class: programs
	@$(DEPS) check
	@python3 grader/check_class.py $(if $(RANDOM),--random $(RANDOM)) $(if $(SEED),--seed $(SEED)) \
		$(if $(OUT),--out "$(OUT)") --jobs $(CHECK_JOBS) $(LIMITS) "$(PROGRAM)" "$(SUBMISSIONS)"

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
	cd build && GOLDEN_WRAPPER="$(VALGRIND)" GOLDEN_TIMEOUT=900 $(CTEST) -L golden -LE large

# The benchmarks beside their standard-library peers, the summary table and the growth picture.
bench: build
	bash tools/run_bench.sh build

# One quick pass at tiny sizes, so the benchmarks cannot rot (CI).
bench-smoke: build
	bash tools/run_bench.sh build --short

# The C++ sources and the page's JavaScript (web/ and each folder's web/), formatted by the rules
# of .clang-format.
FORMATTED = git ls-files '*.h' '*.cpp' '*.js'

format:
	$(FORMATTED) | xargs clang-format -i

format-check:
	$(FORMATTED) | xargs clang-format --dry-run --Werror

# The ten programs into PREFIX/bin and the sample data into PREFIX/share/testbed-suite/data.
install: programs
	cmake --install build $(if $(PREFIX),--prefix "$(PREFIX)")

clean:
	rm -rf build build-asan build-fuzz

# --- The suite in the browser (web/README.md) ------------------------------------------------
# make web: the ten programs compiled with Emscripten into a static site in build-web/site/;
# make web-serve: that site on http://127.0.0.1:$(WEB_PORT)/; make web-unit: the page's parsers,
# layouts, views and frames under node over every golden case, and each program's own page tests
# (FOLDER/tests/web/), no browser; make web-test: those,
# then every golden case that has no generated input and every sample run, in the page by headless
# Chromium (make web-test-short: the sample cases and runs only, no 1,000-record runs); make
# web-bench: the page's speed beside its goals (web/bench/page_bench.js; docs/PERFORMANCE.md, "The
# page"; WEB_BENCH_ARGS="--rounds 3 --json FILE" to change).
WEB_PORT ?= 8631

.PHONY: web web-serve web-unit web-test web-test-short web-bench

web:
	@$(DEPS) web
	bash tools/web_build.sh

web-serve: web
	@echo "Serving build-web/site on http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(WEB_PORT)

web-unit:
	node --test web/tests/unit/ $(wildcard */tests/web/*.test.js)

web-test: web-unit web
	bash tools/web_test.sh

web-test-short: web-unit web
	WEB_TEST_SHORT=1 bash tools/web_test.sh

web-bench: web
	bash tools/web_bench.sh $(WEB_BENCH_ARGS)
