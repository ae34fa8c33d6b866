/*
 * Enters the link's rest with a snapshot of the port's slot timing, from which leaving works out
 * the counts both ends missed.
 */
#include "maquina/ReposoSerie.h"

#include "maquina/Imp_serie.h"
#include "maquina/RelojPerifericos.h"
#include "maquina/Usart.h"

constinit ReposoSerie reposoSerie;

void ReposoSerie::entra() {
    if (modo_ == REPOSO || !usart.enReposo() || !impSerie.enReposo()) return;
    modo_ = REPOSO;
    divisor_ = usart.divisor();
    faltan_ = inicial_ = usart.cuentasHastaRanura();
    ranuras_ = 0;
}

void ReposoSerie::termina() {
    // The counts the clock took since its last event count too.
    relojPerifericos.entregaCuentas();
    if (modo_ == REPOSO) {
        // With inicial_ 5, divisor_ 16, two slots passed and faltan_ 3: 5 - 3 + 2 * 16 = 34
        // counts.
        const long long cuentas = inicial_ - faltan_ + ranuras_ * divisor_;
        usart.avanzaCuentas(cuentas);
        impSerie.avanzaCuentas(cuentas);
    }
    // Set before planifica, so that libres answers 0 and the next count is an event.
    modo_ = DESCONOCIDO;
    relojPerifericos.planifica();
}
