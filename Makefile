# The whole set-up: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
# CI builds with warnings as errors.
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps configure build run test bench clean sanitize fuzz

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQUENBY_WERROR=$(WERROR) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@scripts/run.sh $(BUILD_DIR)/bin/quenby

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure
	@$(MAKE) --no-print-directory sanitize

bench: build
	@scripts/bench.sh $(BUILD_DIR)

# The logic tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every
# fuzz target (clang, own build folder build-san); `make fuzz` runs each fuzz target for 60 s.
sanitize: deps
	@scripts/sanitize.sh

fuzz: deps
	@scripts/fuzz.sh 60

clean:
	rm -rf $(BUILD_DIR) build-san
