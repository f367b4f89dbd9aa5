# The two everyday commands: `make run` builds cezar and starts it in this
# folder, where dane/ is; `make test` builds with the tests and runs them.
# Build output goes to stderr, so the program's standard output stays its own.

BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test test-asan bench jezyki trafnosc clean
MAKEFLAGS += --no-print-directory

run:
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar -j $(JOBS) >&2
	@./$(BUILD)/console/cezar

test:
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON
	@cmake --build $(BUILD) -j $(JOBS)
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan:
	@cmake -S . -B $(ASAN_BUILD) -DBUILD_TESTING=ON -DCEZAR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench:
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar -j $(JOBS) >&2
	@bench/dlugiwiersz.sh $(BUILD)/console/cezar

# Rebuilds dane/ from the corpora (installs their Debian packages first).
jezyki:
	apt-get install -y $$(python3 tools/jezyki.py --pakiety)
	python3 tools/jezyki.py

# The key-recovery table of the README, on the held-out halves of the corpora.
trafnosc:
	@cmake -S . -B $(BUILD) --log-level=WARNING >&2
	@cmake --build $(BUILD) --target cezar -j $(JOBS) >&2
	@python3 tools/jezyki.py --dane $(BUILD)/jezyki --wstrzymane $(BUILD)/wstrzymane 2>/dev/null
	@python3 bench/trafnosc.py $(BUILD)/console/cezar $(BUILD)/wstrzymane --wyrocznia

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
