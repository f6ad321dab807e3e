# Wraps CMake and CTest. `make run` builds and plays the main job; `make test` builds and runs
# every test; `make sanitize` runs the whole suite again with AddressSanitizer and
# UndefinedBehaviorSanitizer; `make fuzz` runs the fuzz targets within one time budget.
BUILD ?= build
SAN_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Objects compiled once are not compiled again, in any build folder, when ccache is there.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SAN_ENV := ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

.PHONY: all deps configure build run test sanitize sanitize-configure fuzz clean

all: build

deps:
	@tools/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(LAUNCHER)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@tools/run-examples.sh $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The sanitized suite and the fuzz targets share one clang build in which everything is
# instrumented (the sanitizers and libFuzzer's coverage), so the fuzz targets only add their own
# few objects to what the suite built.
sanitize-configure: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTQZ_FUZZ=ON $(LAUNCHER)

sanitize: sanitize-configure
	cmake --build $(SAN_BUILD) -j$(JOBS)
	cd $(SAN_BUILD) && $(SAN_ENV) ctest --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)

# Fuzzing: the targets share FUZZ_TOTAL_SECONDS (10 minutes by default) evenly; FUZZ_TARGET names
# one target to fuzz alone for the whole budget, e.g.
#   make fuzz FUZZ_TARGET=tqzsen_fuzz FUZZ_TOTAL_SECONDS=3600
FUZZ_TOTAL_SECONDS ?= 600
FUZZ_TARGET ?=
fuzz: sanitize-configure
	cmake --build $(SAN_BUILD) -j$(JOBS) --target fuzz_targets
	@tools/run-fuzz.sh $(SAN_BUILD) $(FUZZ_TOTAL_SECONDS) $(FUZZ_TARGET)
