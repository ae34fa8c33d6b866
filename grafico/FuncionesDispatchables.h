// Base of the drawing commands. A command object holds no data; a submission pairs it with a
// record of parameters (on the heap, or for the commands of the simulation's hot loop in the
// command's own fixed store), and the drawing queue later hands that record back either to `ejecuta`
// (draw, then release the record) or, when the queue drops it unperformed, to `libera` (release
// the record and whatever it owns, without drawing).
//
// The commands are constant global objects that are never deleted, so the family has no virtual
// destructor.
#pragma once

class FuncionesDispatchables {
  public:
    // Performs the drawing described by the record, then releases it.
    virtual void ejecuta(void* parametros) const = 0;
    // Releases the record and its owned storage without drawing.
    virtual void libera(void* parametros) const = 0;

  protected:
    constexpr FuncionesDispatchables() = default;
    ~FuncionesDispatchables() = default;
};
