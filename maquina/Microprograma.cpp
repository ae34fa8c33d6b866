/*
 * Runs short sequences of micro-operations by patching shared templates and handing them to the
 * sequencer of `procesador`. A method writes the arguments and codes that vary into its template,
 * then calls `corre`, which passes on the two parallel arrays. The templates keep what the last
 * call wrote, so a method must set each slot that another user of the same template may have
 * changed.
 */
#include "maquina/Microprograma.h"

#include "maquina/MicroOperacion.h"
#include "maquina/Procesador.h"

namespace {

// The code of a template's last step: the increment, or the end of the list.
uint32_t incremento(bool incrementa) {
    return incrementa ? uint32_t{MO_INCREMENTA} : 0u;
}

} // namespace

void Microprograma::corre(Plantilla& p, unsigned primero, int desde) {
    // Both arrays start at the same offset, so code i still meets argument i.
    procesador.fijaMicroprograma(p.codigos + desde, p.argumentos + desde);
    procesador.ejecutaMicroprograma(primero);
}

void Microprograma::lee(uint32_t registro, uint32_t d, unsigned primero, bool incrementa) {
    Plantilla& p = plantillaLectura;
    p.argumentos[0] = registro;
    // Slot 4 belongs to the last step, so the register that addressed the read is also the one
    // incremented; with slot 0 alone set, the previous caller's register would be incremented.
    p.argumentos[4] = registro;
    p.argumentos[3] = d;
    p.codigos[4] = incremento(incrementa);
    corre(p, primero);
    // The template is left as the other reads expect it.
    p.codigos[4] = MO_INCREMENTA;
}

void Microprograma::leeRi(uint32_t d, bool incrementa, unsigned primero) {
    Plantilla& p = plantillaLecturaRi;
    p.argumentos[3] = d;
    p.codigos[4] = incremento(incrementa);
    corre(p, primero);
}

void Microprograma::escribeRi(uint32_t s, bool incrementa, unsigned primero) {
    Plantilla& p = plantillaEscritura;
    p.argumentos[1] = s;
    p.codigos[4] = incremento(incrementa);
    corre(p, primero);
}

void Microprograma::apila(uint32_t r, uint32_t s, bool incrementa, unsigned primero) {
    Plantilla& p = plantillaApila;
    p.argumentos[0] = r;
    p.argumentos[1] = r;
    p.argumentos[2] = s;
    p.codigos[5] = incremento(incrementa);
    corre(p, primero);
}

void Microprograma::escribePila(uint32_t s, unsigned primero) {
    Plantilla& p = plantillaApila;
    // `apila` leaves its own register here and may leave an increment in slot 5, so both are set
    // again. Slot 0 can stay as it is, because the run starts after it.
    p.argumentos[1] = OPD_RI;
    p.argumentos[2] = s;
    p.codigos[5] = 0;
    corre(p, primero, POSICION_ESCRITURA_PILA);
}

void Microprograma::transfiere(uint32_t codigo, uint32_t argumento, unsigned primero) {
    plantillaTransferencia.codigos[0] = codigo;
    plantillaTransferencia.argumentos[0] = argumento;
    corre(plantillaTransferencia, primero);
}

void Microprograma::operando(uint32_t codigo, uint32_t fuente, unsigned primero) {
    plantillaOperando.codigos[0] = codigo;
    plantillaOperando.argumentos[0] = fuente;
    corre(plantillaOperando, primero);
}

void Microprograma::opera(uint32_t operacion, unsigned primero) {
    plantillaOperacion.argumentos[0] = operacion;
    corre(plantillaOperacion, primero);
}

void Microprograma::resultado(uint32_t codigo, unsigned primero) {
    plantillaResultado.codigos[0] = codigo;
    plantillaResultado.argumentos[0] = OPD_RES;
    corre(plantillaResultado, primero);
}

void Microprograma::puerto(Plantilla& p, int posicionOctetos, uint32_t octeto, bool incrementa,
                           unsigned primero) {
    // The byte's slot depends on the template, so the caller gives it; the last step is at slot 6
    // whichever template is passed.
    p.argumentos[posicionOctetos] = octeto;
    p.codigos[6] = incremento(incrementa);
    corre(p, primero);
}
