# Wraps CMake. `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD   ?= build
# One compile job per 1.5 GB of available memory (a C++ compile can take that much), at
# least one and at most one per processor, so a loaded machine loses no compile to the
# out-of-memory killer. JOBS=n overrides.
JOBS    ?= $(shell n=$$(nproc); \
             m=$$(awk '/^MemAvailable:/ { print int($$2 / 1572864) }' /proc/meminfo 2>/dev/null); \
             [ -n "$$m" ] || m=$$n; [ "$$m" -ge 1 ] || m=1; echo $$(( m < n ? m : n )))
# CI builds with warnings as errors; other builds keep whatever the build folder has.
WERROR_FLAG := $(if $(filter true,$(CI)),-DVORN_WERROR=ON,)
APT_PACKAGES := build-essential cmake pkg-config libncurses-dev libgtest-dev libgmock-dev \
                libbenchmark-dev tmux socat libao-dev \
                libhersheyfont-dev hershey-fonts-data libsixel-dev libpng-dev \
                xterm xvfb xdotool x11-apps \
                libboost-dev nlohmann-json3-dev libqrencode-dev chromium
# The browser tests' npm packages, pinned by their lockfile; Node.js and npm from Debian
# unless the machine already has an npm (a Node.js of its own brings one).
WEB_TEST_DIR := tests/web/browser
NODE_PACKAGES := nodejs npm
# Only the fuzz harnesses need clang and libFuzzer (Debian 12: version 14).
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev libfuzzer-14-dev
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60
SANITIZE_BUILD ?= build-sanitize

.PHONY: all deps build programs run play-dir test bench clean fuzz-deps fuzz test-sanitize

all: build

# Installs the Debian packages of $(1) that are missing.
define install-missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update -qq && apt-get install -y -qq --no-install-recommends $$missing </dev/null; \
	fi
endef

deps:
	$(call install-missing,$(APT_PACKAGES))
	@command -v npm >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq --no-install-recommends $(NODE_PACKAGES) </dev/null; }
	@[ -d $(WEB_TEST_DIR)/node_modules/playwright-core ] || (cd $(WEB_TEST_DIR) && npm ci --no-audit --no-fund --loglevel=error </dev/null)

build:
	cmake -S . -B $(BUILD) $(WERROR_FLAG) >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

# Only what `make run` starts: the three programs and their help files, no tests.
programs:
	cmake -S . -B $(BUILD) $(WERROR_FLAG) >/dev/null
	cmake --build $(BUILD) -j$(JOBS) --target programs

# The tracker plays in a copy of the sample files, so the checkout stays as it is; the
# copy is made when it is missing.
PLAYDIR = $(BUILD)/play
play-dir:
	@[ -d $(PLAYDIR) ] || { mkdir -p $(PLAYDIR) && cp examples/* $(PLAYDIR)/; }

run: deps programs play-dir
	cd $(PLAYDIR) && $(abspath $(BUILD))/bin/VORN2_0B

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: deps build
	bash bench/run.sh $(BUILD)

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer: the first fault fails it.
# Warnings are judged by the plain build: with the sanitizers GCC warns of overflows on
# paths its own instrumentation adds, so this build does not turn them into errors.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DVORN_SANITIZE=ON >/dev/null
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS)

fuzz-deps:
	$(call install-missing,$(FUZZ_PACKAGES))

# Each harness for FUZZ_SECONDS; prints executions per second and findings per harness.
fuzz: deps fuzz-deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DVORN_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_all
	bash fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
