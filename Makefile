# Thin wrappers over CMake. `make play` and `make test` work on a fresh
# Debian machine: they install what is missing first.

BUILD      ?= build
ASAN_BUILD ?= build-asan
CMAKE_ARGS ?=

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= WaveChunks TrackTable SaveRecord Level Library Settings Demo Manifest Png LevelPlay \
                LevelLibrary DemoBuffer MenuLoad ZtpackImport ZtpackLibrary

.PHONY: all deps configure build play test test-asan soak bench latency data fuzz install uninstall package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

play: build
	@scripts/dev-settings $(BUILD)/bin/data/Zt.ini
	$(BUILD)/bin/Zt

test: build
	cd $(BUILD) && ctest -j2 --output-on-failure

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DZT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(ASAN_BUILD)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest -j2 --output-on-failure

# A soak run: the game played with random keys for SOAK_SECONDS under
# AddressSanitizer and LeakSanitizer, in a temporary copy of the data.
SOAK_SECONDS ?= 600
SOAK_SEED    ?= 1
soak: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DZT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(ASAN_BUILD) --target zt-soak
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(ASAN_BUILD)/bin/zt-soak --seconds $(SOAK_SECONDS) --seed $(SOAK_SEED)

# Data generation is part of every build; this only runs that step.
data: configure
	@cmake --build $(BUILD) --target data

# Benchmarks: the polygon fills, then whole rendered frames, each against a
# memset of the frame measured in the same run; then the game's start-up and
# level starts against their goals.
bench: build
	$(BUILD)/bin/bench_graphics
	$(BUILD)/bin/bench_render
	$(BUILD)/bin/bench_game
	$(BUILD)/bin/bench_crowd

# How long a mouse motion and the turn key take to show in the real game
# under a virtual screen (a measurement, not a test; the machine should be
# idle).
latency: build
	bash tests/e2e/zt_latency.sh $(abspath $(BUILD))/bin/Zt

# Every fuzz target (or those FUZZ_TARGETS names) for FUZZ_SECONDS, from the
# seeds under fuzz/seeds/ (the corpus it grows stays in the fuzz build folder).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DZT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
		$(FUZZ_BUILD)/bin/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
			$(FUZZ_BUILD)/corpus/$$target fuzz/seeds/$$target || exit 1; \
	done

# Installs the game as a Linux program under PREFIX (see the README), and
# takes away what the last install put there.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	xargs -d '\n' rm -f < $(BUILD)/install_manifest.txt
	sed -n 's|/[^/]*$$||p' $(BUILD)/install_manifest.txt | grep -E '/share/(zt|doc/zt)(/|$$)' | sort -ru \
		| xargs -r -d '\n' rmdir --ignore-fail-on-non-empty

# The Debian package of an install into /usr, checked by lintian.
package: build
	cd $(BUILD) && cpack -B package
	lintian --fail-on error $(BUILD)/package/zt_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
