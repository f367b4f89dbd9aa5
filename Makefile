# The two everyday commands: `make run` builds cezar and starts it in this
# folder, where dane/ is; `make test` builds with the tests and runs them.
# Build output goes to stderr, so the program's standard output stays its own.
# Each target first installs the Debian packages it needs that the machine
# lacks (tools/zaleznosci.sh, silent when none is); ZALEZNOSCI=true skips
# that, on a machine whose packages come from elsewhere.

BUILD ?= build
DEB_BUILD ?= build-deb
ASAN_BUILD ?= build-asan
MINGW_BUILD ?= build-mingw
STRONA_BUILD ?= build-strona
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ZALEZNOSCI ?= tools/zaleznosci.sh

.PHONY: run test test-asan bench fuzz windows deb strona test-strony po jezyki trafnosc clean
MAKEFLAGS += --no-print-directory

# The whole default build, as a user gets it: the program, its message
# catalogues and the compact models beside dane/.
run:
	@$(ZALEZNOSCI) run
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@cmake --build $(BUILD) -j $(JOBS) >&2
	@./$(BUILD)/console/cezar

test:
	@$(ZALEZNOSCI) test
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON -DCEZAR_WERROR=ON
	@cmake --build $(BUILD) -j $(JOBS)
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan:
	@$(ZALEZNOSCI) test
	@cmake -S . -B $(ASAN_BUILD) -DBUILD_TESTING=ON -DCEZAR_WERROR=ON -DCEZAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Throughput of the cipher and the key search (Google Benchmark), then the
# whole program next to tr and cat in interleaved rounds, output to /dev/null
# and to a pipe: the menu on one 16 MiB line, the command line on a 256 MiB
# file, a short message's process and the per-line search. BENCH_ARGS go to
# the first; BENCH_CPU=N pins the scripts' runs to core N. The scripts run an
# installed cezar, as users do, with its data and compact models beside it.
bench:
	@$(ZALEZNOSCI) bench
	@cmake -S . -B $(BUILD) -DCEZAR_BENCH=ON --log-level=WARNING >&2
	@cmake --build $(BUILD) -j $(JOBS) >&2
	@cmake --install $(BUILD) --prefix $(abspath $(BUILD))/bench-instalacja >/dev/null
	@$(BUILD)/bench/cezar_bench $(BENCH_ARGS) 2>&1 >/dev/null
	@$(BUILD)/bench/cezar_model_bench $(BENCH_ARGS) 2>&1 >/dev/null
	@echo
	@python3 bench/dlugiwiersz.py $(BUILD)/bench-instalacja/bin/cezar
	@python3 bench/duzyplik.py $(BUILD)/bench-instalacja/bin/cezar
	@python3 bench/procesy.py $(BUILD)/bench-instalacja/bin/cezar

# The libFuzzer targets, each run for FUZZ_SECONDS twice (fixed seed, random).
FUZZ_SECONDS ?= 30
fuzz:
	@$(ZALEZNOSCI) fuzz
	@fuzz/uruchom.sh $(FUZZ_SECONDS)

# The page cezar.html: the libraries compiled to WebAssembly by Debian's
# emscripten (its optimizer needs node-acorn from /usr/share/nodejs), in a
# build folder of its own. With emcc at hand, `make deb` and `make windows`
# build it first and ship it.
EMCMAKE := $(shell command -v emcmake 2>/dev/null)
EMSDK_ENV = NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}
strona:
	@$(ZALEZNOSCI) strona
	@$(EMSDK_ENV) emcmake cmake -S . -B $(STRONA_BUILD) -DCEZAR_WERROR=ON --log-level=WARNING >&2
	@$(EMSDK_ENV) cmake --build $(STRONA_BUILD) -j $(JOBS) >&2
	@ls -l $(abspath $(STRONA_BUILD))/strona/cezar.html

# The page opened from disk in Debian's headless Chromium, driven by
# puppeteer-core from npm (strona/test/), against cezar built in $(BUILD);
# screenshots and the benchmark's figures land in $(STRONA_BUILD).
test-strony: strona
	@$(ZALEZNOSCI) test-strony
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@# The whole default build: the comparisons need the catalogues too.
	@cmake --build $(BUILD) -j $(JOBS) >&2
	@mkdir -p $(STRONA_BUILD)/npm
	@cp strona/test/package.json strona/test/package-lock.json $(STRONA_BUILD)/npm/
	@cd $(STRONA_BUILD)/npm && npm ci --no-audit --no-fund --loglevel=error >&2
	@NODE_PATH=$(abspath $(STRONA_BUILD))/npm/node_modules node strona/test/strona_test.js \
	  --strona $(STRONA_BUILD)/strona/cezar.html --cezar $(BUILD)/console/cezar --dane dane --wyniki $(STRONA_BUILD)

# The Debian package cezar_VERSION_ARCH.deb, built with Debian's own
# hardening flags and checked with lintian.
deb: $(if $(EMCMAKE),strona)
	@$(ZALEZNOSCI) deb
	@CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DBUILD_TESTING=OFF -DCEZAR_STRONA=$(abspath $(STRONA_BUILD))/strona/cezar.html --log-level=WARNING
	@cmake --build $(DEB_BUILD) -j $(JOBS)
	@cd $(DEB_BUILD) && cpack -G DEB >/dev/null && cp cezar_*.deb ..
	@lintian --fail-on error,warning $$(ls -t cezar_*.deb | head -n 1)
	@ls -t cezar_*.deb | head -n 1

# cezar.exe for 64-bit Windows with MinGW-w64 and its zip (cezar.exe, dane\,
# README, LICENSE, and cezar.html when it is built); with wine, the transcripts too, and the unpacked zip run
# from another folder.
WINE ?= $(firstword $(wildcard /usr/lib/wine/wine64) $(shell command -v wine64 2>/dev/null))
# One prefix of the build's own, made before the build (which runs the model
# maker under wine) so that parallel runs do not race to create it.
WINDOWS_ENV = WINEPREFIX=$(abspath $(MINGW_BUILD))/wine WINEDEBUG=-all
# The prefix's server kept for a minute after its last program, not three
# seconds: on a loaded machine a test that starts as the server leaves lost
# its connection ("wine client error: recvmsg").
WINESERVER ?= $(firstword $(wildcard $(dir $(WINE))wineserver64 $(dir $(WINE))wineserver) $(shell command -v wineserver 2>/dev/null))
windows: $(if $(EMCMAKE),strona)
	@$(ZALEZNOSCI) windows
	@cmake -S . -B $(MINGW_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DBUILD_TESTING=ON -DCEZAR_WERROR=ON -DCEZAR_STRONA=$(abspath $(STRONA_BUILD))/strona/cezar.html $(if $(WINE),-DCMAKE_CROSSCOMPILING_EMULATOR=$(WINE)) --log-level=WARNING
	@$(if $(WINE),$(WINDOWS_ENV) $(WINE) wineboot -i >/dev/null 2>&1,true)
	@$(WINDOWS_ENV) cmake --build $(MINGW_BUILD) -j $(JOBS)
	@cd $(MINGW_BUILD) && cpack -G ZIP >/dev/null && ls $(abspath $(MINGW_BUILD))/cezar-*-windows-x86_64.zip
	@$(if $(and $(WINE),$(WINESERVER)),$(WINDOWS_ENV) $(WINESERVER) -p60,true)
	@$(if $(WINE),$(WINDOWS_ENV) ctest --test-dir $(MINGW_BUILD) --output-on-failure -j $(JOBS) && $(WINDOWS_ENV) WINE=$(WINE) tests/zip_test.sh $(MINGW_BUILD)/cezar-*-windows-x86_64.zip,echo "no wine: cezar.exe built, not run")

# The message catalogues: po/cezar.pot extracted anew from the sources and
# merged into every po/LANG.po, whose new or changed messages then wait,
# untranslated or fuzzy, for a translator.
po:
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar_po

# Rebuilds dane/ from the corpora (installs their Debian packages first),
# then fits the calibration of the answer's probabilities on a part of the
# held-out halves the counting leaves out (cryptanalysis/kalibracja.cpp).
jezyki:
	apt-get install -y --no-install-recommends $$(python3 tools/jezyki.py --pakiety)
	python3 tools/jezyki.py --wstrzymane $(BUILD)/wstrzymane
	@cmake -S . -B $(BUILD) -DCEZAR_BENCH=ON --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar_werdykty -j $(JOBS) >&2
	python3 tools/kalibruj.py $(BUILD)/bench/cezar_werdykty $(BUILD)/wstrzymane

# The accuracy tables and reliability diagrams of docs/accuracy.md, on the
# other part of the held-out halves.
trafnosc:
	@cmake -S . -B $(BUILD) -DCEZAR_BENCH=ON --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar_werdykty -j $(JOBS) >&2
	@test -d $(BUILD)/wstrzymane || python3 tools/jezyki.py --dane $(BUILD)/jezyki --wstrzymane $(BUILD)/wstrzymane >/dev/null
	@python3 bench/trafnosc.py $(BUILD)/bench/cezar_werdykty $(BUILD)/wstrzymane --wykresy docs/

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(MINGW_BUILD) $(DEB_BUILD) $(STRONA_BUILD) build-fuzz
