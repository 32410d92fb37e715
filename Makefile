# make run: build (Release) and start the calculator. make test: build and run every test.
# make package: build the Debian package into build/.
# All of them install missing Debian packages first. Extra CMake options go in CMAKE_ARGS.

.PHONY: run test build deps package

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release

run: build
	./build/addition-calculator

test: build
	ctest --preset release

package: build
	cmake --build --preset release --target package

# Start-up time and idle memory against a bare Qt window, and the click benchmark (bench/STARTUP.md).
.PHONY: bench-startup bench-click

bench-startup: deps
	cmake --preset release -DBUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	cmake --build --preset release --target addition-calculator bare-window startup-probe
	bash bench/startup/run.sh
	bash bench/startup/instructions.sh

bench-click: deps
	cmake --preset release -DBUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	cmake --build --preset release --target bench_click
	./build/bench/bench_click
