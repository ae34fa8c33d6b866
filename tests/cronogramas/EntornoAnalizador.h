// The analyser's tests: the test world of the timing diagrams with the keyboard fed by fake keys,
// queued before the analyser reads them, and stored diagrams written as bytes.
#pragma once

#include <initializer_list>
#include <string>

#include "Apoyo.h"
#include "Entorno.h"
#include "apoyo/TeclasFalsas.h"
#include "entrada/EntradaTeclado.h"
#include "entrada/Teclado.h"

class EntornoAnalizador : public EntornoCronograma {
  protected:
    void SetUp() override {
        EntornoCronograma::SetUp();
        teclado.usaFuente(TeclasFalsas::fuente());
        EXPECT_EQ(entradaTeclado.consultaTecla(), 0);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
        pantalla.borra();
    }
    void TearDown() override {
        teclado.detiene();
        EntornoCronograma::TearDown();
    }

    static void pulsa(std::initializer_list<int> teclas) {
        for (int k : teclas)
            TeclasFalsas::pulsa(k);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    static void pulsa(int tecla, int veces) {
        for (int i = 0; i < veces; ++i)
            TeclasFalsas::pulsa(tecla);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    // Each character typed, then Enter.
    static void linea(const std::string& texto) {
        for (char c : texto)
            TeclasFalsas::pulsa(static_cast<signed char>(c));
        TeclasFalsas::pulsa(TECLA_INTRO);
        ASSERT_TRUE(TeclasFalsas::esperaLector());
    }
    static std::string ultima() {
        const auto v = apoyo::consola();
        return v.empty() ? "" : v.back();
    }

    static std::string entero(int v) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
        return s;
    }
    // A stored diagram of the mask's 11 bytes and n samples, sample i holding i in byte 0.
    static std::string cronograma(const std::string& mascara, int n) {
        std::string s = mascara + entero(n);
        for (int i = 0; i < n; ++i)
            s += std::string(1, static_cast<char>(i)) + std::string(10, '\0');
        return s;
    }
    // The first `visibles` signals of the list visible, n samples, loaded as the analyser's diagram.
    static void cargaDiagrama(int n, int visibles = 2) {
        ConjuntoSenales m;
        int puestas = 0;
        for (int s = 0; s < ConjuntoSenales::NUMERO_SENALES && puestas < visibles; ++s) {
            if (Cronograma::senales[s].nombre == nullptr) continue;
            m.pone(s);
            ++puestas;
        }
        std::string mascara;
        for (int i = 0; i < ConjuntoSenales::NUMERO_OCTETOS; ++i)
            mascara.push_back(static_cast<char>(m.byte(i).valor()));
        escribe("DIAG.CRO", cronograma(mascara, n));
        ASSERT_TRUE(analizador.cargaDiagrama("DIAG.CRO"));
    }
};
