# The two commands of the README, and a few helpers.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# ccache (installed by scripts/setup) keeps rebuilds short. Paths are hashed
# relative to the clone, so a second clone on the machine reuses the cache.
ifneq ($(shell command -v ccache 2>/dev/null),)
LAUNCHER := -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
endif

.PHONY: all setup configure build run test bench bench-save bench-instructions backend release sanitize arm64 format clean

all: build

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD) $(LAUNCHER) $(DEV_BUILD_FLAG) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/App/ondara $(ARGS)

# The tests run on a development build, with the developer cheat tools; a
# player's build (make build and run on a fresh folder, make release) has none.
test: DEV_BUILD_FLAG ?= -DONDARA_DEV_BUILD=ON
test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/ondara_bench $(ARGS)

# Instructions per iteration of the benchmarks matching FILTER, under callgrind.
bench-instructions: build
	./bench/instructions ./$(BUILD)/bench/ondara_bench '$(or $(FILTER),.)'

# The developed colony the benchmarks play on, written into DIR (default
# build/developed-save) for a look in the window: make run ARGS="--data-dir DIR".
bench-save: build
	./$(BUILD)/bench/ondara_bench --write-developed-save $(or $(DIR),$(BUILD)/developed-save)

# The loopback stand-in of the game's backend, on 127.0.0.1 (PORT, default 8080;
# ARGS=--allow-cheats puts every account on the developer allow-list,
# ARGS="--accounts 150" seeds other players on the leaderboards).
backend: build
	./$(BUILD)/tests/ondara_backend --port $(or $(PORT),8080) $(ARGS)

# The same tests in the builds that show what the default one hides: the
# optimiser's and the sanitizers'. CMAKE_FLAGS passes on (a compiler launcher).
# The Release build is a player's: its tests check that no cheat tool is in it.
release:
	$(MAKE) test BUILD=build-release DEV_BUILD_FLAG=-DONDARA_DEV_BUILD=OFF CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)"

sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="-DONDARA_SANITIZE=ON $(CMAKE_FLAGS)"

# The core and its tests cross-built for arm64 (no desktop front end, no
# benchmarks), each test program run once under qemu-user.
arm64:
	./scripts/setup arm64
	cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
	  -DONDARA_DESKTOP=OFF -DONDARA_BENCH=OFF -DONDARA_DEV_BUILD=ON $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build build-arm64 -j $(JOBS)
	./scripts/arm64-tests build-arm64

# .clang-format applied to the lines changed since BASE (default HEAD: the
# work not yet committed), never to the whole tree.
format:
	git clang-format --style=file $(or $(BASE),HEAD)

clean:
	rm -rf $(BUILD) build-release build-sanitize build-arm64
