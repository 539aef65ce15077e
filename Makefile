# make: build everything; make test: install what is missing, build, run every test (also under
# AddressSanitizer + UndefinedBehaviorSanitizer, and the build without Qt cross-built for aarch64
# under qemu-user); make run: install, build and start the simulator;
# make soak: the random-use check over ten million events (SOAK_EVENTS, SOAK_SEED) and the MAX RPM
# percent against the extended quotient for every (MaxRpm, FullScaleRpm) pair;
# make install [PREFIX=...] [DESTDIR=...]: the simulator on the desktop; make package: a .deb.
# make docs: install, build, and make the pictures and lists in docs/ afresh from the program.
# make web: the instrument as a page in $(WEB_BUILD)/site; make serve: that page on 127.0.0.1.
# make firmware: the instrument as Cortex-M3 firmware in $(BUILD)/firmware, the runner
# $(BUILD)/bin/tq5-firmware-run, and the firmware's figures (flash, RAM, stack, instructions).
BUILD ?= build
ASAN_BUILD ?= build-asan
ARM64_BUILD ?= build-arm64
JOBS ?= $(shell nproc)
SOAK_EVENTS ?= 10000000
SOAK_SEED ?= 1
PREFIX ?= /usr/local
WEB_BUILD ?= build-web

.PHONY: all deps configure build test test-plain test-asan test-arm64 run soak install package docs clean \
        web serve firmware

all: build

deps:
	@./tools/deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DTQ5_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug

$(ARM64_BUILD)/build.ninja:
	cmake -S . -B $(ARM64_BUILD) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64.cmake -DTQ5_WINDOW=OFF

configure: $(BUILD)/build.ninja

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	$(MAKE) test-plain
	$(MAKE) test-asan
	$(MAKE) test-arm64

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The build without Qt for aarch64, its tests run under qemu-user.
test-arm64: $(ARM64_BUILD)/build.ninja
	cmake --build $(ARM64_BUILD) -j $(JOBS)
	cd $(ARM64_BUILD) && ctest --output-on-failure -j $(JOBS)

run: deps build
	./$(BUILD)/bin/tq5

soak: deps build
	./$(BUILD)/bin/tq5-randomuse --events $(SOAK_EVENTS) --seed $(SOAK_SEED) --every-screen
	./$(BUILD)/bin/test_peakpercent --gtest_also_run_disabled_tests \
	  --gtest_filter='PeakPercentSweep.DISABLED_EveryPairMatchesTheExtendedQuotient'

install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: build
	cd $(BUILD) && cpack

# The gallery of every screen with its page, the screen map, the window for the README and the
# contact sheet of glyphs, icons and screens, and the page in Chromium: each made even when another
# fails, and any failure fails the whole.
docs: deps build
	@status=0; \
	./$(BUILD)/bin/gallery docs docs || status=1; \
	./$(BUILD)/bin/screenmap docs/screen-map.txt docs/screen-map.png || status=1; \
	./tools/screenshot.sh $(BUILD)/bin/tq5 docs/window.png || status=1; \
	./$(BUILD)/bin/contactsheet docs/contact-sheet.png || status=1; \
	{ JOBS=$(JOBS) ./web/build.sh $(WEB_BUILD) && \
	  /usr/bin/python3 tools/webshot.py $(WEB_BUILD)/site docs/web.png; } || status=1; \
	exit $$status

web: deps
	JOBS=$(JOBS) ./web/build.sh $(WEB_BUILD)

serve: web
	/usr/bin/python3 web/serve.py $(WEB_BUILD)/site

# The firmware is built by the host build (firmware/host.cmake), with the runner that plays scripts
# on it in QEMU.
firmware: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target tq5-firmware-run
	./firmware/figures.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(ARM64_BUILD) $(WEB_BUILD)
