# make run: build (Release) and start the calculator. make test: build and run every test, and
# under CI (CI=true) the whole suite again with the sanitizers. make package: build the Debian
# package into build/. make bench, bench-click, bench-startup: build the benchmarks into
# build-bench/ and run them. All install missing Debian packages first. Extra CMake options go in
# CMAKE_ARGS.

.PHONY: run test build deps sanitize package bench bench-click bench-startup

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release

run: build
	./build/addition-calculator

test: build
	ctest --preset release
	@if [ "$$CI" = true ]; then $(MAKE) --no-print-directory sanitize; fi

sanitize: deps
	cmake --preset sanitize $(CMAKE_ARGS)
	cmake --build --preset sanitize
	ctest --preset sanitize

bench: deps
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench
	./build-bench/bench/bench_keys
	./build-bench/bench/bench_key_memory

package: build
	cmake --build --preset release --target package

# Start-up time and idle memory against a bare Qt window, and a click on the real window
# (bench/STARTUP.md).
bench-startup: deps
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench --target addition-calculator bare-window startup-probe
	BUILD_DIR=build-bench bash bench/startup/run.sh
	BUILD_DIR=build-bench bash bench/startup/instructions.sh

bench-click: deps
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench --target bench_click
	./build-bench/bench/bench_click
