// One element of the drawing queue: the command object and its parameter record, which the queue
// owns from submission until the command has run or has been dropped.
#pragma once

class FuncionesDispatchables;

struct OrdenDibujo {
    const FuncionesDispatchables* funcion = nullptr;
    void* parametros = nullptr;
};
