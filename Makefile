# Tamberlo: the two set-up commands are `make run` and `make test`.
# Both install whatever Debian packages are missing, then configure and build in build/.

BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all setup build run test bench check-asan install screenshot clean

all: build

setup:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tamberlo

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTAMBERLO_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@echo "== load: $$(cut -d' ' -f1-3 /proc/loadavg)"
	@for b in $(BENCH_BUILD)/bin/bench_*; do echo "== $$b"; $$b || exit 1; done
	@echo "== bench/convert-bench.sh"; bench/convert-bench.sh $(BENCH_BUILD)
	@echo "== bench/start-bench.sh"; bench/start-bench.sh $(BENCH_BUILD)
	@echo "== bench/suggest-bench.sh"; bench/suggest-bench.sh $(BENCH_BUILD)
	@echo "== bench/document-bench.sh"; bench/document-bench.sh $(BENCH_BUILD)
	@echo "== bench/startup-bench.sh"; bench/startup-bench.sh $(BENCH_BUILD)

check-asan: setup
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAMBERLO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The README's screenshot, taken of the real window on a virtual display.
screenshot: build
	@scripts/install-deps.sh screenshot
	scripts/screenshot.sh docs/screenshot.png

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
