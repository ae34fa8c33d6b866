// The time base of the peripherals: one clock count each time the simulation state's cycle-step
// accessor is called, and at no other time. Main thread only.
#pragma once

class RelojPerifericos {
  public:
    constexpr RelojPerifericos() = default;
    RelojPerifericos(const RelojPerifericos&) = delete;
    RelojPerifericos& operator=(const RelojPerifericos&) = delete;

    // One clock count.
    void avanza();

    // How many times avanza has been called since the program started.
    long long avances() const { return avances_; }

  private:
    long long avances_ = 0;
};

extern RelojPerifericos relojPerifericos;
