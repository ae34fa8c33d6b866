// The clock through which every paced or timed wait of the program goes: millisecond sleeps of the
// calling thread and calendar seconds. The real clock is installed by default; tests install a
// fake that records the sleeps and scripts the seconds, so that paced waits and timed key waits
// are checked without waiting.
#pragma once

class Reloj {
  public:
    // The calling thread sleeps `ms` milliseconds (callers pass ms > 0).
    virtual void duerme(int ms) = 0;
    // Calendar time in seconds, as time() gives it.
    virtual long long segundos() = 0;

    // The clock in use.
    static Reloj& actual();
    // Installs a clock (not owned; it must outlive its use); null puts the real one back.
    static void instala(Reloj* reloj);

  protected:
    constexpr Reloj() = default;
    ~Reloj() = default;
};
