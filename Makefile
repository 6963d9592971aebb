# The two commands of the README: `make run` and `make test`.
PROGRAM ?= zosubh
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: run test setup build build-sanitize bench clean

setup:
	@bash scripts/setup

build: setup
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null
	@cmake --build build -j $(JOBS)

# The engine's tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
build-sanitize: setup
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DZOTAL_CORE_ONLY=ON -DZOTAL_SANITIZE=ON -DZOTAL_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-sanitize -j $(JOBS)

run: build
	@bash scripts/run-program $(PROGRAM)

# Sanitizer run first, so the output closes on the full suite's CTest summary.
test: build build-sanitize
	@cd build-sanitize && ctest --output-on-failure -j $(JOBS)
	@cd build && ctest --output-on-failure -j $(JOBS)

bench: build
	@bash bench/run

clean:
	rm -rf build build-sanitize
