/*
 * Chooses which visible signals make up a page and draws them, cycle by cycle, through
 * vistaCronograma. iniciaPagina must come first, as it finds the limits that paging stays within;
 * preparaVentana then lays out the window for that page, and dibujaCiclo paints one cycle by
 * comparing anterior with actual. The caller advances cicloActual and copies actual to anterior
 * between cycles.
 */
#include "cronogramas/Cronograma.h"

#include "cronogramas/VistaCronograma.h"
#include "grafico/EstadoSimulacion.h"
#include "grafico/Utilidades.h"

void Cronograma::seleccionaDefinidas(ConjuntoSenales& conjunto) {
    for (int i = 0; i < ConjuntoSenales::NUMERO_SENALES; ++i)
        if (senales[i].nombre != nullptr)
            conjunto.pone(i);
        else
            conjunto.quita(i);
}

int Cronograma::valorBus(int senal) const {
    switch (senal) {
    case SENAL_B_DIRECC:
        // Low byte first: bytes 0x34 and 0x12 give 52 + 256 * 18 = 4660, which is 0x1234.
        return valoresBus[VALOR_DIRECCION] + 256 * valoresBus[VALOR_DIRECCION + 1];
    case SENAL_B_DATOS:
        return valoresBus[VALOR_DATOS];
    case SENAL_B_MSWS:
        return valoresBus[VALOR_MSWS];
    case SENAL_B_LEDS:
        return valoresBus[VALOR_LEDS];
    case SENAL_B_IMPRS:
        return valoresBus[VALOR_IMPRESORA];
    default:
        return 0;
    }
}

void Cronograma::preparaVentana() {
    if (estado.abortar() != 0) return;
    VistaCronograma& v = vistaCronograma;
    v.calculaGeometria(primerCiclo, ultimoCiclo, senalesPagina);
    v.calculaAlturas();
    v.borra();
    v.dibujaRejilla();
    v.dibujaCiclos(primerCiclo, ultimoCiclo);
    v.escribeNombres(primeraPagina, ultimaPagina, senales, visibles);
}

void Cronograma::dibujaCiclo() {
    VistaCronograma& v = vistaCronograma;
    int fila = 0;
    for (int s = primeraPagina; s <= ultimaPagina; ++s) {
        if (visibles.prueba(s) == 0) continue;
        v.calculaFila(fila);
        if (senales[s].tipo != 'B') {
            v.dibujaSenal(s, cicloActual, primerCiclo, anterior, actual, senales);
        } else {
            // valoresBus keeps the last value after the bus line drops, so it can still be written
            // one sample late.
            v.dibujaBus(s, cicloActual, primerCiclo, anterior, actual);
            // A transfer that has just ended inside the window gets its value in its last cell.
            if (anterior.prueba(s) != 0 && actual.prueba(s) == 0 && cicloActual != primerCiclo)
                v.escribeValorBus(cicloActual, primerCiclo, valorBus(s));
        }
        // Hidden signals take no row: with 24, 26 and 27 visible on the page, they land on rows 0,
        // 1 and 2.
        ++fila;
    }
}

void Cronograma::muestraMensaje(const char* texto) {
    VistaCronograma& v = vistaCronograma;
    v.borra();
    v.dibujaCuadro(100, 175, 525, 250);
    v.escribeMensaje(125, 200, texto);
    retarda(2000);
    v.borra();
}

int Cronograma::tomaPagina(int desde, int paso, int limite, int& extremo) const {
    int tomadas = 0;
    for (int s = desde; tomadas < SENALES_POR_PAGINA && (paso > 0 ? s <= limite : s >= limite); s += paso) {
        if (s < 0 || s >= ConjuntoSenales::NUMERO_SENALES) break;
        if (visibles.prueba(s) == 0) continue;
        extremo = s;
        ++tomadas;
    }
    return tomadas;
}

// With signals 0 to 19 visible and 0 to 14 on show, the next page takes 14 to 19, only 6 signals,
// so it is refilled backwards from 19 and becomes 5 to 19.
bool Cronograma::avanzaPagina() {
    if (ultimaPagina >= ultimaVisible) return false;
    // The new page begins with the last signal of the old one.
    primeraPagina = ultimaPagina;
    int n = tomaPagina(primeraPagina, +1, ultimaVisible, ultimaPagina);
    // At the end of the visible signals the page is filled back from there.
    if (n < SENALES_POR_PAGINA) n = tomaPagina(ultimaPagina, -1, primeraVisible, primeraPagina);
    senalesPagina = n;
    return true;
}

bool Cronograma::retrocedePagina() {
    if (primeraPagina <= primeraVisible) return false;
    ultimaPagina = primeraPagina;
    int n = tomaPagina(ultimaPagina, -1, primeraVisible, primeraPagina);
    // From page 5 to 19 of signals 0 to 19, going back takes 5 down to 0, so the page is filled
    // forward again and becomes 0 to 14.
    if (n < SENALES_POR_PAGINA) n = tomaPagina(primeraPagina, +1, ultimaVisible, ultimaPagina);
    senalesPagina = n;
    return true;
}

bool Cronograma::iniciaPagina() {
    senalesPagina = 0;
    primeraVisible = primeraPagina = ultimaVisible = ultimaPagina = 0;
    for (int s = 0; s < ConjuntoSenales::NUMERO_SENALES; ++s) {
        if (visibles.prueba(s) == 0) continue;
        if (senalesPagina == 0) primeraVisible = primeraPagina = s;
        // Moves on even when the page is full, since paging needs the last visible signal of all.
        // With none visible the limits stay 0 and both paging methods answer false.
        ultimaVisible = s;
        if (senalesPagina < SENALES_POR_PAGINA) {
            ultimaPagina = s;
            ++senalesPagina;
        }
    }
    return senalesPagina > 0;
}
