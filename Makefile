# make: build everything that this machine's packages allow; make test: install every package
# group, build, run every test (also under AddressSanitizer + UndefinedBehaviorSanitizer, and the
# build without Qt cross-built for aarch64 under qemu-user); make run: install the window's
# packages, build the simulator alone and start it;
# make soak: the random-use check over ten million events (SOAK_EVENTS, SOAK_SEED) and the MAX RPM
# percent against the extended quotient for every (MaxRpm, FullScaleRpm) pair;
# make install [PREFIX=...] [DESTDIR=...]: the simulator on the desktop; make package: a .deb.
# make docs: install, build, and make the pictures and lists in docs/ afresh from the program.
# make web: the instrument as a page in $(WEB_BUILD)/site; make serve: that page on 127.0.0.1.
# make firmware: the instrument as Cortex-M3 firmware in $(BUILD)/firmware, the runner
# $(BUILD)/bin/tq5-firmware-run, and the firmware's figures (flash, RAM, stack, instructions).
# Each target installs only the package groups it needs (tools/deps.sh); make deps installs all.
BUILD ?= build
ASAN_BUILD ?= build-asan
ARM64_BUILD ?= build-arm64
JOBS ?= $(shell nproc)
SOAK_EVENTS ?= 10000000
SOAK_SEED ?= 1
PREFIX ?= /usr/local
WEB_BUILD ?= build-web
# The package groups' stamps: a group found complete is not asked of dpkg again (tools/deps.sh).
DEPS = ./tools/deps.sh --stamps $(BUILD)/deps
TEST_GROUPS = window tests web firmware aarch64 docs

# Configures a build directory ($(1), with the arguments $(2)) that has no build files yet, or
# again when packages were installed since it was configured: what was missing then (GoogleTest,
# the ARM compiler, ...) is looked for again.
configure = { [ -f $(1)/build.ninja ] && [ ! $(BUILD)/deps/installed -nt $(1)/build.ninja ]; } || \
            cmake -S . -B $(1) -G Ninja $(2)
# The same for a build whose tests must all be there: configuring stops where GoogleTest is missing.
configure_tests = { [ -f $(1)/build.ninja ] && \
                    [ ! $(BUILD)/deps/installed -nt $(1)/build.ninja ] && \
                    grep -qs '^TQ5_REQUIRE_TESTS:BOOL=ON' $(1)/CMakeCache.txt; } || \
                  cmake -S . -B $(1) -G Ninja $(2) -DTQ5_REQUIRE_TESTS=ON

.PHONY: all deps configure build test test-plain test-asan test-arm64 run soak install package docs clean \
        web serve firmware

all: build

deps:
	@$(DEPS)

configure:
	@$(call configure,$(BUILD))

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test:
	@$(DEPS) $(TEST_GROUPS)
	$(MAKE) test-plain
	$(MAKE) test-asan
	$(MAKE) test-arm64

# Each step of make test may also be run alone: it installs the groups its tests need.
test-plain:
	@$(DEPS) window tests web firmware docs
	@$(call configure_tests,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

test-asan:
	@$(DEPS) window tests firmware docs
	@$(call configure_tests,$(ASAN_BUILD),-DTQ5_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure --no-tests=error -j $(JOBS)

# The build without Qt for aarch64, its tests run under qemu-user.
test-arm64:
	@$(DEPS) aarch64
	@$(call configure_tests,$(ARM64_BUILD),\
	  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake -DTQ5_WINDOW=OFF)
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The window alone: a second run with nothing changed asks dpkg nothing and builds nothing.
run:
	@$(DEPS) window
	@$(call configure,$(BUILD))
	@cmake --build $(BUILD) -j $(JOBS) --target tq5
	./$(BUILD)/bin/tq5

soak:
	@$(DEPS) window tests
	@$(call configure_tests,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target tq5-randomuse test_peakpercent
	./$(BUILD)/bin/tq5-randomuse --events $(SOAK_EVENTS) --seed $(SOAK_SEED) --every-screen
	./$(BUILD)/bin/test_peakpercent --gtest_also_run_disabled_tests \
	  --gtest_filter='PeakPercentSweep.DISABLED_EveryPairMatchesTheExtendedQuotient'

# What is installed: the two programs and the icons (the desktop entry is a source file).
INSTALLED_TARGETS = tq5 tq5-script tq5icons

install:
	@$(DEPS) window
	@$(call configure,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED_TARGETS)
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

# dpkg-shlibdeps (dpkg-dev, in the tests group) names the libraries the package needs.
package:
	@$(DEPS) window tests
	@$(call configure,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED_TARGETS)
	cd $(BUILD) && cpack

# The gallery of every screen with its page, the screen map, the window for the README and the
# guide (the training flight played at x60, ten seconds in), the contact sheet of glyphs, icons and
# screens, and the page in Chromium: each made even when another fails, and any failure fails the
# whole.
docs:
	@$(DEPS) window docs web
	@$(call configure,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target tq5 tq5-script gallery screenmap contactsheet
	@status=0; \
	./$(BUILD)/bin/gallery docs docs || status=1; \
	./$(BUILD)/bin/screenmap docs/screen-map.txt docs/screen-map.png || status=1; \
	./tools/screenshot.sh $(BUILD)/bin/tq5 docs/window.png || status=1; \
	./tools/screenshot.sh --run runs/training-flight.csv --at 10 $(BUILD)/bin/tq5 \
	  docs/window-run.png || status=1; \
	./$(BUILD)/bin/contactsheet docs/contact-sheet.png || status=1; \
	{ JOBS=$(JOBS) ./web/build.sh $(WEB_BUILD) && \
	  /usr/bin/python3 tools/webshot.py $(WEB_BUILD)/site docs/web.png && \
	  /usr/bin/python3 tools/webshot.py $(WEB_BUILD)/site docs/web-phone.png 390; } || status=1; \
	exit $$status

web:
	@$(DEPS) web
	JOBS=$(JOBS) ./web/build.sh $(WEB_BUILD)

serve: web
	/usr/bin/python3 web/serve.py $(WEB_BUILD)/site

# The firmware is built by the host build (firmware/host.cmake), with the runner that plays scripts
# on it in QEMU.
firmware:
	@$(DEPS) window firmware
	@$(call configure,$(BUILD))
	cmake --build $(BUILD) -j $(JOBS) --target tq5-firmware-run
	./firmware/figures.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(ARM64_BUILD) $(WEB_BUILD)
