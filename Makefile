# The two commands a user needs: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Warnings fail the build in continuous integration (CI set in the environment, or WERROR=ON).
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: all deps build run test check-sanitizers bench fuzz clean

all: build

deps:
	@tools/instala-dependencias.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) -DTAVIX_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/trabajo && ../tavix

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

# The suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# tests of threads (suites whose name ends in "Hilos") under ThreadSanitizer.
check-sanitizers: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVIX_SANITIZE=address,undefined -DTAVIX_WERROR=$(WERROR)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest -j $(JOBS) --output-on-failure
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DTAVIX_SANITIZE=thread -DTAVIX_WERROR=$(WERROR)
	cmake --build build-tsan -j $(JOBS)
	cd build-tsan && ctest -j $(JOBS) --output-on-failure -R 'Hilos\.'

# The Google Benchmark programs, and build/velocidad-proceso.sh: instructions per second of the whole
# process (give it other build folders to compare them side by side).
bench: build
	cmake --build $(BUILD) -j $(JOBS) --target bench

# Fuzzes vorlen's object record reader, then tavix's executable-file reader, each for at most a
# minute; not part of `make test`. New inputs go to $(BUILD)/fuzz/corpus (vorlen) and
# $(BUILD)/fuzz/corpus-ejecutable (tavix), a crashing input to $(BUILD)/fuzz/.
FUZZ_FLAGS = -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I.

fuzz:
	@tools/instala-dependencias.sh clang libclang-rt-14-dev
	mkdir -p $(BUILD)/fuzz/corpus $(BUILD)/fuzz/corpus-ejecutable
	clang++ $(FUZZ_FLAGS) \
		montador/fuzz/FuzzLectorRegistros.cpp montador/LectorRegistros.cpp \
		-o $(BUILD)/fuzz/fuzz_lector_registros
	clang++ $(FUZZ_FLAGS) \
		monitor/fuzz/FuzzFicheroEjecutable.cpp monitor/FicheroEjecutable.cpp monitor/ArgumentosFichero.cpp \
		-o $(BUILD)/fuzz/fuzz_fichero_ejecutable
	$(BUILD)/fuzz/fuzz_lector_registros -max_total_time=60 -artifact_prefix=$(BUILD)/fuzz/ \
		$(BUILD)/fuzz/corpus montador/fuzz/semillas
	$(BUILD)/fuzz/fuzz_fichero_ejecutable -max_total_time=60 -artifact_prefix=$(BUILD)/fuzz/ \
		$(BUILD)/fuzz/corpus-ejecutable monitor/fuzz/semillas

clean:
	rm -rf $(BUILD) build-asan build-tsan
