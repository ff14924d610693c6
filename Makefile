# A thin layer over CMake. `make` builds, `make run` runs every program on the sample data,
# `make test` builds and tests twice: the normal build and the sanitizer build.
WERROR ?= OFF
JOBS ?= 2
CMAKE_FLAGS = -DTESTBED_WERROR=$(WERROR)
FUZZ_SECONDS ?= 60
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

# Every fuzz target for FUZZ_SECONDS seconds each (make fuzz FUZZ_SECONDS=300).
fuzz: build-fuzz
	bash tools/run_fuzz.sh build-fuzz/fuzz/bin $(FUZZ_SECONDS)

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

# --- The suite in the browser (web/README.md) ------------------------------------------------
# make web: the ten programs compiled with Emscripten into a static site in build-web/site/;
# make web-serve: that site on http://127.0.0.1:$(WEB_PORT)/; make web-test: every golden case that
# has no generated input, run in the page by headless Chromium.
WEB_PORT ?= 8631

.PHONY: web web-serve web-test

web:
	bash tools/web_build.sh

web-serve: web
	@echo "Serving build-web/site on http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(WEB_PORT)

web-test: web
	bash tools/web_test.sh
