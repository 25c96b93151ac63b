# Quick start: `make run` builds and starts Tovala; `make test` builds and runs every test;
# `make bench` builds optimised and runs the benchmarks.
BUILD ?= build
# The optimised build for users and for the benchmarks: it keeps no test hooks.
RELEASE ?= build-release
JOBS ?= $(shell nproc)

.PHONY: deps test-deps configure build release-configure release run bench test clean

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --tests

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

release-configure: deps
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTOVALA_FAULT_INJECTION=OFF -DTOVALA_BUILD_TESTS=OFF

# The four programs side by side in one program folder, with what they expect beside them.
release: release-configure
	@cmake --build $(RELEASE) -j $(JOBS)

run: release
	@BUILD=$(RELEASE) scripts/run-program Tovala

BENCHES = bench_model bench_import bench_worksheets bench_analysis_a bench_comparison \
	bench_print bench_report bench_startup

bench: release-configure
	@cmake --build $(RELEASE) -j $(JOBS) --target $(BENCHES)
	@set -e; for b in $(BENCHES); do $(RELEASE)/bench/$$b; done

test: test-deps build
	@scripts/run-tests $(BUILD)

clean:
	rm -rf $(BUILD) $(RELEASE)
