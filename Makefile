# The commands the README tells people to type. CMake does the building.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps build run test check bench asan fuzz clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/release/bullet-guard $(ARGS)

test: build
	ctest --preset release -j $(JOBS)

# Formatting by .clang-format, and no copy-pasted code.
check: deps
	@scripts/check-format
	@scripts/check-duplication

bench: build
	./build/release/bullet-guard-bench

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz: deps
	@JOBS=$(JOBS) scripts/fuzz

clean:
	rm -rf build
