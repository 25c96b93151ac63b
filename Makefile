# Quick start: `make run` builds and starts Tovala; `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps test-deps configure build run test clean

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --tests

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program Tovala

test: test-deps build
	@scripts/run-tests $(BUILD)

clean:
	rm -rf $(BUILD)
