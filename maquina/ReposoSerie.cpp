#include "maquina/ReposoSerie.h"

#include "maquina/Imp_serie.h"
#include "maquina/Usart.h"

constinit ReposoSerie reposoSerie;

void ReposoSerie::entra() {
    if (faltan_ != 0 || !usart.enReposo() || !impSerie.enReposo()) return;
    divisor_ = usart.divisor();
    faltan_ = inicial_ = usart.cuentasHastaRanura();
    ranuras_ = 0;
}

void ReposoSerie::alcanza() {
    const long long cuentas = inicial_ - faltan_ + ranuras_ * divisor_;
    faltan_ = 0;
    usart.avanzaCuentas(cuentas);
    impSerie.avanzaCuentas(cuentas);
}
