# The two commands of the README: `make run` and `make test`.
PROGRAM ?= zosubh
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
# Our own builds and CI stop on any warning; a teacher's newer compiler never does (the CMake
# default is off).
WERROR ?= ON

.PHONY: run test setup build build-sanitize bench package fuzz soak clean

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZOTAL_WERROR=$(WERROR) >/dev/null
	@cmake --build build -j $(JOBS)

# The engine, kit and window tests again, under AddressSanitizer and UndefinedBehaviorSanitizer
# (the end-to-end test runs the real programs once, in the plain build).
build-sanitize: setup
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DZOTAL_SANITIZE=ON -DZOTAL_BUILD_BENCH=OFF -DZOTAL_WERROR=$(WERROR) >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

run: build
	@bash scripts/run-program $(PROGRAM)

# Sanitizer run first, so the output closes on the full suite's CTest summary.
test: build build-sanitize
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)
	@cd build && ctest --output-on-failure -j $(JOBS)

# The Debian package zotal, in build/.
package: build
	@cd build && cpack -G DEB

# Each file reader fuzzed for FUZZ_SECONDS (libFuzzer, clang), on a copy of fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz: setup
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZOTAL_CORE_ONLY=ON -DZOTAL_FUZZ=ON -DZOTAL_BUILD_TESTS=OFF -DZOTAL_BUILD_BENCH=OFF \
		-DZOTAL_WERROR=$(WERROR) >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@bash fuzz/run build-fuzz $(FUZZ_SECONDS)

# The random window run at length, under the sanitizers: SOAK_EVENTS per program and mode, on
# SOAK_SEED (a new one each time unless given; a failure prints it for the replay).
SOAK_EVENTS ?= 10000
SOAK_SEED ?= $(shell date +%s)
soak: build-sanitize
	@bash scripts/soak build-sanitize/bin/ui_tests $(SOAK_EVENTS) $(SOAK_SEED) $(JOBS)

bench: build
	@bash bench/run

clean:
	rm -rf build build-sanitize build-fuzz
