# Quick start: `make run` builds and starts Tovala; `make test` builds and runs every test;
# `make bench` builds optimised and runs the benchmarks; `make sanitize` runs every test built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
BUILD ?= build
# The optimised build for users and for the benchmarks: it keeps no test hooks.
RELEASE ?= build-release
# The tests' build with the sanitizers, in a folder of its own.
SANITIZE ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps test-deps configure build release-configure release run bench test \
	sanitize-configure sanitize clean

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
	@scripts/run-tests $(BUILD) $(JOBS)

sanitize-configure: test-deps
	@cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVALA_SANITIZE=ON \
		-DTOVALA_BUILD_BENCH=OFF

# Every finding fails the test that made it; a leak counts as a finding.
sanitize: sanitize-configure
	@cmake --build $(SANITIZE) -j $(JOBS)
	@scripts/run-tests $(SANITIZE) $(JOBS)

clean:
	rm -rf $(BUILD) $(RELEASE) $(SANITIZE)
