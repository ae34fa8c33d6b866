// A clock for tests: records every sleep instead of sleeping, and answers scripted calendar
// seconds. Installed for the life of the object.
#pragma once

#include <deque>
#include <vector>

#include "grafico/Reloj.h"

class RelojFalso final : public Reloj {
  public:
    RelojFalso() { Reloj::instala(this); }
    ~RelojFalso() { Reloj::instala(nullptr); }
    RelojFalso(const RelojFalso&) = delete;
    RelojFalso& operator=(const RelojFalso&) = delete;

    void duerme(int ms) override {
        suenos.push_back(ms);
        milisegundos += ms;
    }
    // The next scripted value when there is one, else the start plus the time slept so far.
    long long segundos() override {
        if (!guion.empty()) {
            inicio = guion.front() - milisegundos / 1000;
            guion.pop_front();
        }
        return inicio + milisegundos / 1000;
    }

    std::vector<int> suenos;
    std::deque<long long> guion;
    long long inicio = 1000000;
    long long milisegundos = 0;
};
