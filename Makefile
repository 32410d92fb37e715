# make run: install what building and running need, build the program and everything installing
# it takes, its manual page included (make program: Release, no tests), and start it. make test:
# install the test tools too, build everything, the Windows programs included, and run every test,
# and under CI (CI=true) the whole suite again with the sanitizers. make windows: cross-build the
# 32- and 64-bit Windows programs, each with its MSI installer and portable .zip, into
# build-windows-x86/ and build-windows-x64/; make windows-check: build them twice from clean
# checkouts and compare the bytes. make web: the web page, WebAssembly built with emscripten, into
# build-web/: static files that any web server can serve (docs/building.md); make serve-web: build
# it and serve it on 127.0.0.1:8000 with the headers it is meant to have.
# make package: build the Debian package into build-package/ (PACKAGE_CONTACT in CMAKE_ARGS names
# its maintainer); make package-check: build it from clean copies as packagers do and check it as
# a distribution would. make release: every download of the last commit into dist/<version>/, with
# checksums, a bill of materials and, given the maintainer's keys, signatures. make bench,
# bench-click, bench-startup: build the benchmarks into build-bench/ and run them; make
# bench-windows: the 64-bit Windows program's start-up under Wine; make bench-windows-x86: the
# 32-bit one's, under emulation; make bench-windows-long-entry: long pastes into its entry; make
# bench-web: the web page's time to a usable window in chromium, firefox and webkit. Extra CMake
# options go in CMAKE_ARGS.

.PHONY: run program test build windows windows-check web serve-web sanitize package \
	package-check release bench bench-click bench-startup bench-windows bench-windows-x86 \
	bench-windows-long-entry bench-web

run: program
	./build/addition-calculator

program:
	@bash scripts/install-deps.sh run
	cmake --preset release -DBUILD_TESTING=OFF $(CMAKE_ARGS)
	cmake --build --preset release

build:
	@bash scripts/install-deps.sh test
	cmake --preset release -DBUILD_TESTING=ON $(CMAKE_ARGS)
	cmake --build --preset release

windows:
	@bash scripts/install-deps.sh windows
	cmake --preset windows-x86 $(CMAKE_ARGS)
	cmake --build --preset windows-x86
	cmake --preset windows-x64 $(CMAKE_ARGS)
	cmake --build --preset windows-x64

web:
	@bash scripts/install-deps.sh web
	cmake --preset web $(CMAKE_ARGS)
	cmake --build --preset web
	rm -rf build-web
	cmake --install build-wasm --prefix build-web

serve-web: web
	node desktop/web/serve.mjs build-web 8000

test: build windows
	ctest --preset release
	ctest --preset windows-x86
	ctest --preset windows-x64
	@if [ "$$CI" = true ]; then $(MAKE) --no-print-directory sanitize; fi

# Both Windows programs, their installers and .zip files built twice from clean checkouts of the
# last commit and compared byte for byte.
windows-check:
	@bash scripts/install-deps.sh windows
	bash tests/windows_reproducible_test.sh

sanitize:
	@bash scripts/install-deps.sh test
	cmake --preset sanitize $(CMAKE_ARGS)
	cmake --build --preset sanitize
	ctest --preset sanitize

package:
	@bash scripts/install-deps.sh package
	@CMAKE_ARGS="$(CMAKE_ARGS)" bash scripts/build-package.sh

# Clean builds of the last commit, compared byte for byte, then lintian and hardening-check.
package-check:
	@bash scripts/install-deps.sh package
	CMAKE_ARGS="$(CMAKE_ARGS)" bash tests/package_check_test.sh

# Every download of the last commit, built from a clean checkout of it, into dist/<version>/ with
# SHA256SUMS and the bill of materials, signed when the maintainer's keys are given
# (scripts/release.sh, docs/building.md).
release:
	@bash scripts/install-deps.sh release
	@CMAKE_ARGS="$(CMAKE_ARGS)" bash scripts/release.sh

bench:
	@bash scripts/install-deps.sh test
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench
	./build-bench/bench/bench_keys
	./build-bench/bench/bench_key_memory

# Start-up time and idle memory against a bare Qt window, and a click on the real window
# (bench/STARTUP.md).
bench-startup:
	@bash scripts/install-deps.sh test
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench --target launcher bare-window-qt startup-probe
	BUILD_DIR=build-bench bash bench/startup/run.sh
	BUILD_DIR=build-bench bash bench/startup/instructions.sh

bench-click:
	@bash scripts/install-deps.sh test
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench --target bench_click launcher window-places
	./build-bench/bench/bench_click
	BUILD_DIR=build-bench bash bench/click/long_entry_program.sh

# A Windows program's start-up under Wine against a bare Win32 window built beside it, and the DLLs
# each loads (bench/WINDOWS.md): the 64-bit one in the host's Wine, the 32-bit one under qemu in the
# tests' 32-bit Wine, which needs root.
bench-windows: windows_preset = windows-x64
bench-windows: bench_script = run.sh
bench-windows-x86: windows_preset = windows-x86
bench-windows-x86: bench_script = run_x86.sh
bench-windows bench-windows-x86:
	@bash scripts/install-deps.sh test
	cmake --preset $(windows_preset) -DBUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	cmake --build --preset $(windows_preset) --target addition-calculator-win32 bare-window-win32
	cmake --preset bench $(CMAKE_ARGS)
	cmake --build --preset bench --target startup-probe
	bash bench/windows/$(bench_script)

# Long texts pasted into the 64-bit Windows program's entry under Wine, beside the same paste into
# the system's edit alone (bench/WINDOWS.md); LENGTHS and CAP as bench/windows/long_entry.sh says.
bench-windows-long-entry:
	@bash scripts/install-deps.sh test
	cmake --preset windows-x64 -DBUILD_BENCHMARKS=ON $(CMAKE_ARGS)
	cmake --build --preset windows-x64 --target addition-calculator-win32 bare-edit-win32 wine_driver
	bash bench/windows/long_entry.sh

# The web page's time to a painted, usable window in each browser engine, beside a static page of
# the same sixteen elements, loaded in turns (bench/WEB.md).
bench-web: web
	npm ci --prefix tests/web --no-audit --no-fund --silent
	for engine in chromium firefox webkit; do ENGINE=$$engine node bench/web/bench_web.mjs build-web || exit; done
