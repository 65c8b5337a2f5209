# The two commands of the README, and a few helpers.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench sanitize clean

all: build

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/App/ondara $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/ondara_bench

sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DONDARA_SANITIZE=ON

clean:
	rm -rf $(BUILD) build-sanitize
