# Wraps CMake. `make run` and `make test` do all the set-up on a fresh Debian 12 machine.
BUILD   ?= build
JOBS    ?= $(shell nproc)
# CI builds with warnings as errors; other builds keep whatever the build folder has.
WERROR_FLAG := $(if $(filter true,$(CI)),-DVORN_WERROR=ON,)
APT_PACKAGES := build-essential cmake pkg-config libncurses-dev libgtest-dev libgmock-dev \
                libbenchmark-dev tmux socat libao-dev \
                libhersheyfont-dev hershey-fonts-data libsixel-dev libpng-dev

.PHONY: all deps build run play-dir test bench clean

all: build

deps:
	@missing=""; for p in $(APT_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update -qq && apt-get install -y -qq --no-install-recommends $$missing </dev/null; \
	fi

build:
	cmake -S . -B $(BUILD) $(WERROR_FLAG) >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

# The tracker plays in a copy of the sample files, so the checkout stays as it is; the
# copy is made when it is missing.
PLAYDIR = $(BUILD)/play
play-dir:
	@[ -d $(PLAYDIR) ] || { mkdir -p $(PLAYDIR) && cp examples/* $(PLAYDIR)/; }

run: deps build play-dir
	cd $(PLAYDIR) && $(abspath $(BUILD))/bin/VORN2_0B

test: deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: deps build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
