#include "grafico/ColaDibujo.h"

#include "grafico/EstadoSimulacion.h"
#include "grafico/FuncionesDispatchables.h"
#include "grafico/Pantalla.h"

#ifndef NDEBUG
#include <cassert>
#include <thread>
#endif

// An overflow is announced on the console.
constinit ColaDibujo colaDibujo{Pantalla::avisaDesbordamientoCola};

void ColaDibujo::despacha(const FuncionesDispatchables* funcion, void* parametros) {
#ifndef NDEBUG
    // Drawing belongs to one thread: the one that first used the queue.
    static const std::thread::id hiloDibujo = std::this_thread::get_id();
    assert(std::this_thread::get_id() == hiloDibujo);
#endif
    if (anillo_.estaLleno() && diferidos_ > 0) {
        realizaPendientes();
        anillo_.mete(OrdenDibujo{funcion, parametros});
    } else if (anillo_.estaLleno()) {
        vacia();
        avisaDesbordamiento();
        estado.abortar() = 1;
        funcion->libera(parametros);
    } else {
        anillo_.mete(OrdenDibujo{funcion, parametros});
    }
    if (inmediato_ == 0 && estado.modoCronogramas() == 0) return;
    realizaPendientes();
}

void ColaDibujo::realizaPendientes() {
    // A command may empty the ring while it runs (a paced wait on a stop request); the test at
    // the top of each turn then ends the drain.
    while (!anillo_.estaVacio()) {
        const OrdenDibujo orden = anillo_.saca();
        orden.funcion->ejecuta(orden.parametros);
    }
}

void ColaDibujo::borra() {
    vacia();
}

void ColaDibujo::vacia() {
    while (!anillo_.estaVacio()) {
        const OrdenDibujo orden = anillo_.saca();
        orden.funcion->libera(orden.parametros);
    }
    anillo_.limpia();
}

void ColaDibujo::avisaDesbordamiento() {
    if (aviso_ != nullptr) aviso_();
}
