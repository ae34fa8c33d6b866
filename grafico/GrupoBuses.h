// A set of bus wires asked only whether any of them is lit: each wire of the set counts itself in
// when it lights and out when it goes out, so the answer is one load instead of a walk over the
// wires. The CPU's address and data wires form two such sets (control lines 56 and 57).
#pragma once

class GrupoBuses {
  public:
    constexpr GrupoBuses() = default;
    GrupoBuses(const GrupoBuses&) = delete;
    GrupoBuses& operator=(const GrupoBuses&) = delete;

    bool algunoEncendido() const { return encendidos_ != 0; }
    int encendidos() const { return encendidos_; }

  private:
    friend class Bus;
    int encendidos_ = 0;
};
