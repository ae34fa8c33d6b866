// The kit's window and keys: initgraph and closegraph choose and run the backend, getch reads the
// key queue, and the program's idle notices serve the headless script.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "kit/ColaBytes.h"
#include "kit/ContadorCambios.h"
#include "kit/Guion.h"
#include "kit/Kit.h"
#include "kit/Ventana.h"
#include "kit/VentanaSdl.h"
#include "kit/VentanaSinPantalla.h"

namespace bgi {

namespace {

// The open backend. A plain pointer on purpose: a backend still open when the process ends is
// never destroyed under its own thread.
constinit Ventana* ventanaAbierta = nullptr;
constinit Ventana* ventanaElegida = nullptr;

constinit std::atomic<unsigned> pedidosPantalla{0};

// The program's last idle notice: 0 after avisaOcioso(false); after avisaOcioso(true), the
// number of bytes the reader had taken then, with the top bit set.
constexpr uint64_t OCIOSO = uint64_t{1} << 63;
constinit std::atomic<uint64_t> ocioso{0};
// The same for avisaDetenido, with CONFIRMADO added once the next poll of the wait has given the
// same notice again. A poll that finds a hot-key action still to run withdraws its notice at
// once, before it runs the action; only a notice repeated by a later poll shows the program held
// with every key acted on.
constexpr uint64_t CONFIRMADO = uint64_t{1} << 62;
constinit std::atomic<uint64_t> detenido{0};

// Whether the reader waits in getch with the queue empty and the notice, with `marca`, came after
// the last byte it handed out.
bool avisoAlDia(const std::atomic<uint64_t>& aviso, uint64_t marca) {
    uint64_t entregados;
    if (!colaBytes().lectorQuieto(entregados)) return false;
    return aviso.load() == (entregados | OCIOSO | marca);
}

// The backend the environment asks for: TAVIX_KIT=sinventana plays the script named by
// TAVIX_GUION (none: an empty script); anything else opens the SDL window.
std::unique_ptr<Ventana> ventanaDelEntorno() {
    const char* kit = std::getenv("TAVIX_KIT");
    if (kit == nullptr || std::strcmp(kit, "sinventana") != 0) return std::make_unique<VentanaSdl>();
    Guion guion;
    const char* fichero = std::getenv("TAVIX_GUION");
    std::string error;
    if (fichero != nullptr && *fichero != '\0' && !guion.lee(fichero, error))
        terminaConError(2, error.c_str());
    return std::make_unique<VentanaSinPantalla>(std::move(guion));
}

} // namespace

void usaVentana(std::unique_ptr<Ventana> ventana) {
    delete ventanaElegida;
    ventanaElegida = ventana.release();
}

unsigned pedidosPantallaCompleta() {
    return pedidosPantalla.load();
}

void pidePantallaCompleta() {
    pedidosPantalla.fetch_add(1);
}

bool programaInactivo() {
    return avisoAlDia(ocioso, 0);
}

bool programaDetenido() {
    return avisoAlDia(detenido, CONFIRMADO);
}

void terminaComoBotonCerrar() {
    std::fflush(stdout);
    std::_Exit(0);
}

void terminaConError(int codigo, const char* mensaje) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", mensaje);
    std::fflush(stderr);
    std::_Exit(codigo);
}

int initgraph(int, int, const char*) {
    if (ventanaAbierta != nullptr) return 0;
    std::unique_ptr<Ventana> ventana(ventanaElegida);
    ventanaElegida = nullptr;
    if (!ventana) ventana = ventanaDelEntorno();

    // The page opens black, drawing in white with a solid white fill.
    graphdefaults();
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, ANCHO_PAGINA - 1, ALTO_PAGINA - 1);
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, WHITE);

    colaBytes().vacia();
    ocioso.store(0);
    detenido.store(0);
    if (!ventana->abre()) return -1;
    ventanaAbierta = ventana.release();
    return 0;
}

void closegraph(int) {
    if (ventanaAbierta == nullptr) return;
    despiertaLector();
    ventanaAbierta->cierra();
    delete ventanaAbierta;
    ventanaAbierta = nullptr;
}

bool conmutaPantallaCompleta() {
    pidePantallaCompleta();
    return true;
}

int getch() {
    int c = static_cast<signed char>(colaBytes().saca());
    std::printf("c = %d\n", c);
    return c;
}

void despiertaLector() {
    static constexpr uint8_t DESPERTAR[] = {0, 0x53};
    colaBytes().empuja(DESPERTAR, sizeof DESPERTAR);
}

void empujaTeclas(const uint8_t* bytes, std::size_t n) {
    colaBytes().empuja(bytes, n);
}

// A notice that can end a script's wait wakes it: a new idle one, a held one confirmed.
void avisaOcioso(bool esOcioso) {
    const uint64_t aviso = esOcioso ? colaBytes().entregados() | OCIOSO : 0;
    if (ocioso.exchange(aviso) != aviso && esOcioso) cambiosInactividad().avanza();
}

void avisaDetenido(bool estaDetenido) {
    if (!estaDetenido) {
        detenido.store(0);
        return;
    }
    // The keyboard thread may withdraw the notice meanwhile; then this one starts anew.
    const uint64_t aviso = colaBytes().entregados() | OCIOSO;
    uint64_t anterior = detenido.load();
    while (!detenido.compare_exchange_weak(anterior,
                                           (anterior & ~CONFIRMADO) == aviso ? aviso | CONFIRMADO : aviso)) {
    }
    if (anterior == aviso) cambiosInactividad().avanza();
}

} // namespace bgi
