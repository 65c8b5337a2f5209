# The two commands of the README, and a few helpers.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup configure build run test bench backend sanitize clean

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

# The loopback stand-in of the game's backend, on 127.0.0.1 (PORT, default 8080).
backend: build
	./$(BUILD)/tests/ondara_backend --port $(or $(PORT),8080)

sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DONDARA_SANITIZE=ON

clean:
	rm -rf $(BUILD) build-sanitize
