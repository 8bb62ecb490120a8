# Two commands on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
CHECK := build/check
CMAKE_FLAGS := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps play game build test memory-check bench format clean

deps:
	@scripts/deps

# The release build is tuned by a profile of two headless races: built once to record what a race runs,
# raced, then built again optimised by that profile.
PGO := $(abspath $(RELEASE))/pgo
RELEASE_CONFIG = @cmake -S . -B $(RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF \
	-DGAME_PGO_DIR=$(PGO) -DGAME_PGO=$(1) >/dev/null

$(PGO)/done: | deps
	@rm -rf $(PGO) && mkdir -p $(PGO)
	$(call RELEASE_CONFIG,generate)
	@echo "recording the optimisation profile: a first build and two races"
	@cmake --build $(RELEASE) -j $(JOBS) --target race_runner game_content
	@for seed in 1 2; do \
		$(RELEASE)/apps/race_runner/race_runner --seed $$seed --data $(PGO)/races >/dev/null || exit 1; done
	@touch $@

$(RELEASE)/build.ninja: $(PGO)/done | deps
	$(call RELEASE_CONFIG,use)

$(CHECK)/build.ninja: | deps
	@cmake -S . -B $(CHECK) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF >/dev/null

build: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS)

# The main job: one headless eight-car race on the default content, its result printed.
play: build
	@$(RELEASE)/apps/race_runner/race_runner $(or $(ARGS),--seed 1)

# The game program: the boot scene headless, or with ARGS=--window the car showcase in a window.
game: build
	@$(RELEASE)/apps/zorvanti/zorvanti $(ARGS)

test: deps $(CHECK)/build.ninja $(RELEASE)/build.ninja
	@cmake --build $(CHECK) -j $(JOBS)
	@cd $(CHECK) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory memory-check

# Fifty short races in a row in one process, on the release build: the heap must stay flat.
memory-check: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS) --target race_runner game_content
	@mkdir -p $(RELEASE)/memory-check
	@$(RELEASE)/apps/race_runner/race_runner --races 50 --quit-after 2 --memory-check \
		--data $(RELEASE)/memory-check > $(RELEASE)/memory-check/log.txt 2>&1; \
		status=$$?; tail -n 1 $(RELEASE)/memory-check/log.txt; \
		[ $$status -eq 0 ] || { cat $(RELEASE)/memory-check/log.txt; exit 1; }

bench: build
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
