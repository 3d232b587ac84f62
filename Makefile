# make run    install what is missing, build, open the window
# make test   install what is missing, build with sanitizers, run every test headless
# make bench  install what is missing, build optimised, run the benchmarks
# make test-tsan  install what is missing, build with ThreadSanitizer, run the tests of the threads
# make test-windows  install mingw-w64 and Wine, cross-compile the file layer, check it under Wine,
#                    compile the whole program for Windows (without linking: no Qt for Windows)
# make package  install what is missing, build optimised, make a .deb in build/
# make fuzz    install clang, build the fuzz targets, run each for FUZZ_SECONDS (60) in build-fuzz/

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build
TEST_DIR := build-test
TSAN_DIR := build-tsan
WINDOWS_DIR := build-windows

.PHONY: all deps build run test test-tsan test-windows bench package fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@scripts/run-window $(RELEASE_DIR)/app/quillmere

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_WERROR=ON -DQUILLMERE_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

# ThreadSanitizer cannot map its shadow memory where the kernel randomises mmap over many bits;
# the tests run without address space randomisation where that can be switched off.
test-tsan:
	@scripts/install-deps tsan
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_WERROR=ON -DQUILLMERE_TSAN=ON
	cmake --build $(TSAN_DIR) -j $(JOBS) --target threadtests
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen \
	    $$(setarch $$(uname -m) -R true 2>/dev/null && echo setarch $$(uname -m) -R) \
	    ctest -L threads -j $(JOBS) --output-on-failure

test-windows:
	JOBS=$(JOBS) scripts/test-windows $(WINDOWS_DIR)

bench: build
	QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bench/quillmere_bench
	$(RELEASE_DIR)/bench/quillmere_cli_bench
	$(RELEASE_DIR)/bench/gf16_bench
	$(RELEASE_DIR)/bench/recovery_bench

fuzz:
	@scripts/install-deps fuzz
	JOBS=$(JOBS) FUZZ_SECONDS=$(or $(FUZZ_SECONDS),60) scripts/fuzz build-fuzz

package: build
	cd $(RELEASE_DIR) && cpack -G DEB
	@ls $(RELEASE_DIR)/*.deb

clean:
	rm -rf $(RELEASE_DIR) $(TEST_DIR) $(TSAN_DIR) $(WINDOWS_DIR) build-fuzz
