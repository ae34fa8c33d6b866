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

# The Google Benchmark programs, build/velocidad-proceso.sh: instructions per second of the whole
# process (give it other build folders to compare them side by side), and
# build/cuenta-instrucciones.sh: host instructions per KR16 instruction, counted by valgrind.
bench: build
	@tools/instala-dependencias.sh valgrind
	cmake --build $(BUILD) -j $(JOBS) --target bench

# Fuzzes vorlen's object record reader, then tavix's executable-file reader, each for at most a
# minute; not part of `make test`. The fuzz targets are CMake targets (TAVIX_FUZZ) built with clang
# in build-fuzz. New inputs go to build-fuzz/corpus (vorlen) and build-fuzz/corpus-ejecutable
# (tavix), a crashing input to build-fuzz/.
FUZZ = build-fuzz

fuzz:
	@tools/instala-dependencias.sh clang libclang-rt-14-dev
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DTAVIX_FUZZ=ON -DTAVIX_PRUEBAS=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz
	mkdir -p $(FUZZ)/corpus $(FUZZ)/corpus-ejecutable
	$(FUZZ)/fuzz_lector_registros -max_total_time=60 -artifact_prefix=$(FUZZ)/ \
		$(FUZZ)/corpus montador/fuzz/semillas
	$(FUZZ)/fuzz_fichero_ejecutable -max_total_time=60 -artifact_prefix=$(FUZZ)/ \
		$(FUZZ)/corpus-ejecutable monitor/fuzz/semillas

clean:
	rm -rf $(BUILD) build-asan build-tsan $(FUZZ)
