# Two commands on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
CHECK := build/check
SANITIZE := build/sanitize
CMAKE_FLAGS := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: deps play race soak build test memory-check bench fuzz format clean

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
	@echo "optimised build, pass 1 of 2: a build that records what a race runs, then two races"
	@cmake --build $(RELEASE) -j $(JOBS) --target race_runner game_content
	@for seed in 1 2; do \
		echo "  recording race $$seed of 2"; \
		$(RELEASE)/apps/race_runner/race_runner --seed $$seed --data $(PGO)/races > $(PGO)/race-$$seed.txt 2>&1 \
			|| { cat $(PGO)/race-$$seed.txt; exit 1; }; \
		sed -n 's/^  1\. /    won by /p' $(PGO)/race-$$seed.txt; done
	@echo "optimised build, pass 2 of 2: built again by that profile"
	@touch $@

$(RELEASE)/build.ninja: $(PGO)/done | deps
	$(call RELEASE_CONFIG,use)

$(CHECK)/build.ninja: | deps
	@cmake -S . -B $(CHECK) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BENCH=OFF >/dev/null

# Everything of the optimised build, benchmarks included.
build: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS)

# The game: in a window where a display exists; without one, a headless main road of one race (the
# screens it went through and the race's line: position, reward, coins). Options after `ARGS=`.
play: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS) --target zorvanti game_content
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY$$SDL_VIDEODRIVER" ]; then $(RELEASE)/apps/zorvanti/zorvanti $(ARGS); \
	else $(RELEASE)/apps/zorvanti/zorvanti --headless --autoplay 1 $(ARGS); fi

# One headless eight-car race on the default content, its result printed: the race runner alone.
race: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS) --target race_runner game_content
	@$(RELEASE)/apps/race_runner/race_runner $(or $(ARGS),--seed 1)

# The long runs of the game program on the optimised build: killed at random moments of its headless road
# and started again, a hundred times (the saves must always load and the race count never go back), the
# automatic road of three races, and fifty races in one process with the whole presentation on (HUD, audio,
# world and car visuals on the null renderer): the resident memory after the last race within 5 % of the
# fifth's. Then the same fifty races on the optimised build with the address and undefined-behaviour
# sanitizers: no report, leaks at exit included.
$(SANITIZE)/build.ninja: | deps
	@cmake -S . -B $(SANITIZE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON -DGAME_TESTS=OFF \
		-DGAME_BENCH=OFF >/dev/null

soak: deps $(RELEASE)/build.ninja $(CHECK)/build.ninja $(SANITIZE)/build.ninja
	@cmake --build $(RELEASE) -j $(JOBS) --target zorvanti game_content
	@cmake --build $(SANITIZE) -j $(JOBS) --target zorvanti game_content
	@cmake --build $(CHECK) -j $(JOBS) --target test_zorvanti
	@ZORVANTI_BINARY=$(abspath $(RELEASE))/apps/zorvanti/zorvanti ZORVANTI_SOAK_ROUNDS=100 ZORVANTI_SOAK_MAX_MS=120000 \
		ZORVANTI_ROAD_RACES=3 ZORVANTI_MEMORY_RACES=50 $(CHECK)/tests/apps/zorvanti/test_zorvanti \
		--gtest_filter='KillSoak.*:AutoplayRoad.*'
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ZORVANTI_SANITIZED_BINARY=$(abspath $(SANITIZE))/apps/zorvanti/zorvanti ZORVANTI_SANITIZED_RACES=50 \
		$(CHECK)/tests/apps/zorvanti/test_zorvanti --gtest_filter='AutoplayRoad.ManyRacesInOneProcessRunCleanUnderTheSanitizers'

test: deps $(CHECK)/build.ninja $(RELEASE)/build.ninja
	@cmake --build $(CHECK) -j $(JOBS)
	@cd $(CHECK) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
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

# Every fuzz target (clang's libFuzzer with the sanitizers) for FUZZ_SECONDS each: executions and findings.
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	@[ -f $(FUZZ)/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(CMAKE_FLAGS) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_TESTS=OFF -DGAME_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	@fuzz/run $(FUZZ) $(FUZZ_SECONDS)

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
