# make run: build (Release) and start the calculator. make test: build and run every test, and
# under CI (CI=true) the whole suite again with the sanitizers. make bench: build and run the
# benchmarks. All install missing Debian packages first. Extra CMake options go in CMAKE_ARGS.

.PHONY: run test build deps sanitize bench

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
