// Speed of the kit's drawing: a full-page bar, a patterned bar (filled eight pixels at a time), a
// line of text (a glyph wholly on the page painted without a look at each pixel's place) and its
// conversion to Latin-1 (one converter kept per thread), a bus-shaped polygon (its vertical
// stretches filled once per band of rows, its straight outline as runs of pixels), a
// junction-sized image save and restore. And the idle notices that the headless script's waits
// sleep on: a notice with nobody waiting, and a turn handed to a sleeping thread
// and back (what a script's "inactivo" costs once the program idles; with polling it would be a
// millisecond).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "kit/ContadorCambios.h"
#include "kit/Kit.h"

namespace {

void BM_BarraPaginaCompleta(benchmark::State& estado) {
    bgi::graphdefaults();
    int color = 0;
    for (auto _ : estado) {
        bgi::setfillstyle(bgi::SOLID_FILL, color++ & 15);
        bgi::bar(0, 0, bgi::ANCHO_PAGINA - 1, bgi::ALTO_PAGINA - 1);
    }
    estado.SetItemsProcessed(estado.iterations() * bgi::ANCHO_PAGINA * bgi::ALTO_PAGINA);
}
BENCHMARK(BM_BarraPaginaCompleta);

// The size of the CPU's largest background patch, in close dots from an odd column.
void BM_BarraDePuntos123x23(benchmark::State& estado) {
    bgi::graphdefaults();
    bgi::setfillstyle(bgi::CLOSE_DOT_FILL, bgi::LIGHTBLUE);
    for (auto _ : estado)
        bgi::bar(190, 138, 312, 160);
    estado.SetItemsProcessed(estado.iterations() * 123 * 23);
}
BENCHMARK(BM_BarraDePuntos123x23);

void BM_BarraPaginaCompletaEntrelazada(benchmark::State& estado) {
    bgi::graphdefaults();
    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::GREEN);
    for (auto _ : estado)
        bgi::bar(0, 0, bgi::ANCHO_PAGINA - 1, bgi::ALTO_PAGINA - 1);
    estado.SetItemsProcessed(estado.iterations() * bgi::ANCHO_PAGINA * bgi::ALTO_PAGINA);
}
BENCHMARK(BM_BarraPaginaCompletaEntrelazada);

// Font 2 size 5 is the console's; a size that writes no trace line keeps stdout out of the
// measure, so size 6 is timed beside it.
void BM_LineaDeTexto(benchmark::State& estado) {
    bgi::graphdefaults();
    bgi::setcolor(bgi::WHITE);
    bgi::settextstyle(2, bgi::HORIZ_DIR, static_cast<int>(estado.range(0)));
    const char* linea = "MOV A,[HL]   ; dirección 0F3Ah, año º ¡¡Error!!";
    bgi::outtextxy(0, 0, linea); // glyphs rendered once, then taken from the cache
    for (auto _ : estado)
        bgi::outtextxy(10, 200, linea);
}
BENCHMARK(BM_LineaDeTexto)->Arg(5)->Arg(6);

// A register's text (plain ASCII, copied) and a message with accents (through the converter).
void BM_ConvierteALatin1(benchmark::State& estado) {
    const char* texto = estado.range(0) == 0 ? "IP 20 00" : "Dirección de la siguiente instrucción";
    for (auto _ : estado)
        std::free(bgi::convierteALatin1(texto));
}
BENCHMARK(BM_ConvierteALatin1)->Arg(0)->Arg(1);

// A bus's band as the machine draws it: black inside, red outline, down 270 rows from an
// arrowhead, then right 320 columns to a flat end.
void BM_PoligonoDeBus(benchmark::State& estado) {
    bgi::graphdefaults();
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLACK);
    bgi::setcolor(bgi::RED);
    const int banda[] = {104, 30, 112, 46, 108, 46, 108, 300, 430, 300, 430, 310, 100, 310, 100, 46, 96, 46};
    for (auto _ : estado)
        bgi::fillpoly(9, banda);
}
BENCHMARK(BM_PoligonoDeBus);

void BM_GuardaYRestauraImagen9x11(benchmark::State& estado) {
    bgi::graphdefaults();
    std::vector<unsigned char> imagen(bgi::imagesize(0, 0, 8, 10));
    for (auto _ : estado) {
        bgi::getimage(300, 200, 308, 210, imagen.data());
        bgi::putimage(300, 200, imagen.data(), bgi::COPY_PUT);
    }
}
BENCHMARK(BM_GuardaYRestauraImagen9x11);

void BM_AvisoOciosoSinEsperas(benchmark::State& estado) {
    for (auto _ : estado)
        bgi::avisaOcioso(true);
    bgi::avisaOcioso(false);
}
BENCHMARK(BM_AvisoOciosoSinEsperas);

// Sleeps on the counter until the turn is `mio`.
void esperaTurno(bgi::ContadorCambios& cambios, const std::atomic<int>& turno, int mio) {
    for (;;) {
        const uint64_t visto = cambios.valor();
        if (turno.load() == mio) return;
        cambios.esperaCambio(visto, std::chrono::steady_clock::now() + std::chrono::seconds(10));
    }
}

void BM_TurnoIdaYVuelta(benchmark::State& estado) {
    bgi::ContadorCambios cambios;
    std::atomic<int> turno{0};
    std::atomic<bool> fin{false};
    std::thread otro([&] {
        for (;;) {
            esperaTurno(cambios, turno, 1);
            if (fin.load()) return;
            turno.store(0);
            cambios.avanza();
        }
    });
    for (auto _ : estado) {
        turno.store(1);
        cambios.avanza();
        esperaTurno(cambios, turno, 0);
    }
    fin.store(true);
    turno.store(1);
    cambios.avanza();
    otro.join();
}
BENCHMARK(BM_TurnoIdaYVuelta)->UseRealTime();

} // namespace
