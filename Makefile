# The two commands of the README: `make run` and `make test`.
PROGRAM ?= zosubh
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
# Our own builds and CI stop on any warning; a teacher's newer compiler never does (the CMake
# default is off).
WERROR ?= ON

# The end-to-end tests mostly wait (for helps, breaks and windows), each on its own X display:
# they run side by side, more of them than there are cores.
E2E_JOBS ?= 8

.PHONY: run test setup build build-sanitize bench package fuzz soak clean format format-check

setup:
	@bash scripts/setup

# configure <folder> <options...>: quiet when it works, the whole output when it does not.
configure = out=$$(cmake -S . -B $(1) -G Ninja $(2) 2>&1) || { printf '%s\n' "$$out"; exit 1; }

# Line tables are debug information enough for a backtrace, and a third quicker to build than
# full debug information.
RELWITHDEBINFO_FLAGS ?= -O2 -g1 -DNDEBUG

# The programs, the report and what the end-to-end and package tests run; the in-process suites
# run in the sanitizer build alone.
build: setup
	@$(call configure,build,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZOTAL_WERROR=$(WERROR) \
		"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(RELWITHDEBINFO_FLAGS)" \
		-DZOTAL_UNIT_TESTS=OFF -DZOTAL_SYSTEM_TESTS=ON -DZOTAL_BUILD_BENCH=OFF)
	@cmake --build build -j $(JOBS)

# The engine, history, kit, window, report and paperwork suites under AddressSanitizer and
# UndefinedBehaviorSanitizer; line tables are enough for their reports and quicker to build.
# Clang builds them in half the processor time GCC takes, and warns of other things; the
# programs themselves are built with GCC, as Debian builds them.
build-sanitize: setup
	@$(call configure,build-sanitize,-DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
		-DZOTAL_SANITIZE=ON -DZOTAL_WERROR=$(WERROR) -DZOTAL_UNIT_TESTS=ON -DZOTAL_BUILD_BENCH=OFF)
	@cmake --build build-sanitize -j $(JOBS)

run: build
	@bash scripts/run-program $(PROGRAM)

# Formatting first, then the sanitizer run, so the output closes on the end-to-end summary.
test: format-check build build-sanitize
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)
	@cd build && ctest --output-on-failure -j $(E2E_JOBS)

# Our sources against the committed .clang-format (Debian's clang-format).
format-check: setup
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

format: setup
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

# The Debian package zotal, in build/.
package: build
	@cd build && cpack -G DEB

# Each file reader fuzzed for FUZZ_SECONDS (libFuzzer, clang), on a copy of fuzz/corpus.
FUZZ_SECONDS ?= 60
fuzz: setup
	@$(call configure,build-fuzz,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZOTAL_CORE_ONLY=ON -DZOTAL_FUZZ=ON -DZOTAL_BUILD_TESTS=OFF -DZOTAL_BUILD_BENCH=OFF \
		-DZOTAL_WERROR=$(WERROR))
	@cmake --build build-fuzz -j $(JOBS)
	@bash fuzz/run build-fuzz $(FUZZ_SECONDS)

# The random window run at length, under the sanitizers: SOAK_EVENTS per program and mode, on
# SOAK_SEED (a new one each time unless given; a failure prints it for the replay).
SOAK_EVENTS ?= 10000
SOAK_SEED ?= $(shell date +%s)
soak: build-sanitize
	@bash scripts/soak build-sanitize/bin/ui_tests $(SOAK_EVENTS) $(SOAK_SEED) $(JOBS)

bench: setup
	@$(call configure,build,-DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZOTAL_WERROR=$(WERROR) \
		"-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=$(RELWITHDEBINFO_FLAGS)" \
		-DZOTAL_UNIT_TESTS=OFF -DZOTAL_SYSTEM_TESTS=ON -DZOTAL_BUILD_BENCH=ON)
	@cmake --build build -j $(JOBS)
	@bash bench/run

clean:
	rm -rf build build-sanitize build-fuzz
