// A command line handed to the monitor on an empty console, and the console lines it printed.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grafico/Pantalla.h"
#include "monitor/Monitor.h"

namespace lineasMonitor {

// Runs the line on an empty console, expects the handler's answer, and answers the lines printed.
inline std::vector<std::string> ejecuta(const char* linea, int respuesta = 0) {
    pantalla.borra();
    EXPECT_EQ(monitor.ejecutaLinea(linea), respuesta) << linea;
    std::vector<std::string> lineas;
    for (int i = 0; i < pantalla.lineaActual(); ++i)
        lineas.emplace_back(pantalla.linea(i));
    return lineas;
}

// The console lines of one message, or of none when it is empty.
inline std::vector<std::string> mensaje(const std::string& m) {
    return m.empty() ? std::vector<std::string>{} : std::vector<std::string>{m};
}

} // namespace lineasMonitor
