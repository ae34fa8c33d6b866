// The headless backend's script: parsing, and running it against the kit.
#include "kit/Guion.h"

#include <fstream>
#include <sstream>

namespace bgi {

namespace {

// Turns script text into a list of commands and plays that list through an AccionesGuion.
// Guion::analiza cuts the text into lines, strips comments and blanks, and hands each remaining
// line to a fresh Analizador, which consumes it word by word from a shrinking string_view and
// appends one OrdenGuion. The first bad line empties the list, so a script with an error leaves
// nothing to run. ejecuta then walks the list in order, and it needs analiza or lee to have filled
// it first.
constexpr int MAXIMO_MILISEGUNDOS = 3600000;

bool esBlanco(char c) {
    // Counting '\r' as a blank lets lines that end in CR LF parse like the rest. '\n' is absent
    // because Guion::analiza has already split on it.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view recorta(std::string_view s) {
    while (!s.empty() && esBlanco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && esBlanco(s.back()))
        s.remove_suffix(1);
    return s;
}

// The line without its comment: from the first '#' outside double quotes.
std::string_view sinComentario(std::string_view linea) {
    bool entreComillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        char c = linea[i];
        // Skips the escaped character, so that \" does not close the quotes. In teclas "a\"#b" #
        // fin the first # stays in the text and the second starts the comment.
        if (entreComillas && c == '\\' && i + 1 < linea.size()) {
            ++i;
        } else if (c == '"') {
            entreComillas = !entreComillas;
        } else if (c == '#' && !entreComillas) {
            return linea.substr(0, i);
        }
    }
    return linea;
}

// Splits off the first word (up to a blank) of s.
std::string_view primeraPalabra(std::string_view& s) {
    s = recorta(s);
    std::size_t fin = 0;
    while (fin < s.size() && !esBlanco(s[fin]))
        ++fin;
    std::string_view palabra = s.substr(0, fin);
    // When the word reaches the end, fin equals the size and substr gives an empty view. An empty
    // s gives an empty word, which callers take as a missing argument.
    s = recorta(s.substr(fin));
    return palabra;
}

// The next argument: a quoted text (with \" and \\) or a word. False on an unclosed quote.
bool argumento(std::string_view& s, std::string& valor, bool& entreComillas) {
    s = recorta(s);
    valor.clear();
    // Reported to the caller because the teclas command insists on quotes while file names may go
    // without them.
    entreComillas = !s.empty() && s.front() == '"';
    if (!entreComillas) {
        valor = std::string(primeraPalabra(s));
        return true;
    }
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
            valor += s[++i];
        } else if (c == '"') {
            // What follows the closing quote stays in s for the caller to read or reject.
            s = recorta(s.substr(i + 1));
            return true;
        } else {
            valor += c;
        }
    }
    return false;
}

// Decodes one UTF-8 character at s[i]; -1 when the bytes there are not valid UTF-8.
long siguienteCaracter(std::string_view s, std::size_t& i) {
    // Needs i below the size. i moves past each byte read, also on failure, so the caller finds
    // the next character there. For ñ, bytes C3 B1, the lead gives 3 and the second byte 31h, so
    // the result is 3 * 64 + 49 = 241.
    unsigned char b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int resto;
    long c;
    long minimo;
    if ((b & 0xE0) == 0xC0) {
        resto = 1, c = b & 0x1F, minimo = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        resto = 2, c = b & 0x0F, minimo = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        resto = 3, c = b & 0x07, minimo = 0x10000;
    } else {
        return -1;
    }
    for (; resto > 0; --resto) {
        if (i >= s.size()) return -1;
        unsigned char s2 = static_cast<unsigned char>(s[i++]);
        if ((s2 & 0xC0) != 0x80) return -1;
        c = (c << 6) | (s2 & 0x3F);
    }
    // minimo rejects characters written with more bytes than they need: C0 80 decodes to 0, below
    // 80h. Surrogates and values past 10FFFFh are not characters either.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    return c;
}

bool leeMilisegundos(std::string_view texto, int minimo, int& valor) {
    // Nine digits at most keep v within 999999999, which fits even a 32-bit long, so the sum
    // cannot overflow before the range test. Leading zeros count towards the nine.
    if (texto.empty() || texto.size() > 9) return false;
    long v = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < minimo || v > MAXIMO_MILISEGUNDOS) return false;
    valor = static_cast<int>(v);
    return true;
}

// Parses a single line and keeps its error message. It holds the script's name by reference, so
// the name must outlive it.
class Analizador {
  public:
    Analizador(const std::string& nombre, int linea) : nombre_(nombre), linea_(linea) {}

    bool falla(const std::string& mensaje) {
        error_ = "guion " + nombre_ + ", línea " + std::to_string(linea_) + ": " + mensaje;
        // Returning false lets each check record its message and leave in one statement.
        return false;
    }
    const std::string& error() const { return error_; }

    // Appends to ordenes only after the whole line has passed; on false the list is untouched and
    // error() has the reason.
    bool analiza(std::string_view resto, std::vector<OrdenGuion>& ordenes) {
        std::string_view orden = primeraPalabra(resto);
        OrdenGuion o;
        o.linea = linea_;
        if (orden == "teclas") {
            o.tipo = OrdenGuion::TECLAS;
            if (!analizaTeclas(resto, o)) return false;
        } else if (orden == "tecla") {
            o.tipo = OrdenGuion::TECLAS;
            std::string_view nombre = primeraPalabra(resto);
            if (nombre.empty()) return falla("falta el nombre de la tecla");
            std::vector<uint8_t> bytes = bytesDeTecla(nombre);
            // bytesDeTecla answers an unknown name with an empty vector, so an empty key never
            // enters the list.
            if (bytes.empty()) return falla("tecla desconocida: " + std::string(nombre));
            o.teclas.push_back(std::move(bytes));
        } else if (orden == "espera") {
            o.tipo = OrdenGuion::ESPERA;
            std::string_view ms = primeraPalabra(resto);
            if (!leeMilisegundos(ms, 0, o.milisegundos))
                return falla("se esperaban los milisegundos (0 a 3600000): " + std::string(ms));
        } else if (orden == "inactivo" || orden == "detenido") {
            o.tipo = orden == "inactivo" ? OrdenGuion::INACTIVO : OrdenGuion::DETENIDO;
            // Set before the optional argument is read, so a bare command keeps 10000. A given
            // time starts at 1 here, while espera also accepts 0.
            o.milisegundos = Guion::INACTIVO_POR_DEFECTO;
            std::string_view ms = primeraPalabra(resto);
            if (!ms.empty() && !leeMilisegundos(ms, 1, o.milisegundos))
                return falla("se esperaban los milisegundos (1 a 3600000): " + std::string(ms));
        } else if (orden == "volcado") {
            o.tipo = OrdenGuion::VOLCADO;
            if (!analizaFichero(resto, o)) return false;
        } else if (orden == "menu") {
            std::string_view entrada = primeraPalabra(resto);
            if (entrada == "guardar") {
                o.tipo = OrdenGuion::MENU_GUARDAR;
            } else if (entrada == "imprimir") {
                o.tipo = OrdenGuion::MENU_IMPRIMIR;
                std::string_view n = primeraPalabra(resto);
                // Compared as text, so 4.50 or 2.0 is refused although the number would be the
                // same.
                if (n == "2") {
                    o.pulgadas = 2;
                } else if (n == "4.5") {
                    o.pulgadas = 4.5;
                } else if (n == "7") {
                    o.pulgadas = 7;
                } else {
                    return falla("anchura de impresión no válida (2, 4.5 o 7): " + std::string(n));
                }
            } else {
                return falla("entrada de menú desconocida (guardar o imprimir): " + std::string(entrada));
            }
            if (!analizaFichero(resto, o)) return false;
        } else if (orden == "pantallacompleta") {
            o.tipo = OrdenGuion::PANTALLA_COMPLETA;
        } else if (orden == "cerrar") {
            o.tipo = OrdenGuion::CERRAR;
        } else {
            return falla("orden desconocida: " + std::string(orden));
        }
        resto = recorta(resto);
        // Each command has taken its own arguments from resto by now, so anything left is an
        // error: cerrar ya fails with "sobra: ya".
        if (!resto.empty()) return falla("sobra: " + std::string(resto));
        ordenes.push_back(std::move(o));
        return true;
    }

  private:
    bool analizaTeclas(std::string_view& resto, OrdenGuion& o) {
        std::string texto;
        bool entreComillas;
        if (!argumento(resto, texto, entreComillas)) return falla("faltan las comillas de cierre");
        if (!entreComillas) return falla("el texto va entre comillas");
        // siguienteCaracter advances i, and inicio keeps where the character began so that the
        // message can quote its original bytes. Empty quotes give a command with no keys, which is
        // accepted.
        for (std::size_t i = 0; i < texto.size();) {
            std::size_t inicio = i;
            long c = siguienteCaracter(texto, i);
            if (c < 0) return falla("el texto no es UTF-8 válido");
            // What passes is 20h to 7Eh and A0h to FFh, where the Unicode number equals the
            // Latin-1 byte and the cast loses nothing. It also keeps out 0, which in the queue
            // announces a scan code.
            if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0xFF)
                return falla("«" + texto.substr(inicio, i - inicio) + "» no es una tecla de carácter");
            o.teclas.push_back({static_cast<uint8_t>(c)});
        }
        return true;
    }

    bool analizaFichero(std::string_view& resto, OrdenGuion& o) {
        bool entreComillas;
        if (!argumento(resto, o.fichero, entreComillas)) return falla("faltan las comillas de cierre");
        // Catches both a missing argument and an empty pair of quotes.
        if (o.fichero.empty()) return falla("falta el nombre del fichero");
        return true;
    }

    const std::string& nombre_;
    int linea_;
    std::string error_;
};

std::string prefijo(const Guion& guion, int linea) {
    return "guion " + guion.nombre() + ", línea " + std::to_string(linea) + ": ";
}

} // namespace

bool Guion::analiza(std::string_view texto, std::string& error) {
    ordenes_.clear();
    int numero = 0;
    // The test on numero lets an empty text go through once as an empty line. Numbers count blank
    // and comment lines too, so errors match what an editor shows.
    while (!texto.empty() || numero == 0) {
        ++numero;
        std::size_t fin = texto.find('\n');
        // Without a final newline fin is npos, and substr then takes all that remains.
        std::string_view linea = texto.substr(0, fin);
        texto = fin == std::string_view::npos ? std::string_view() : texto.substr(fin + 1);
        linea = recorta(sinComentario(linea));
        if (linea.empty()) continue;
        Analizador analizador(nombre_, numero);
        if (!analizador.analiza(linea, ordenes_)) {
            error = analizador.error();
            ordenes_.clear();
            return false;
        }
    }
    return true;
}

bool Guion::lee(const std::string& fichero, std::string& error) {
    // Set before parsing, since the error messages of analiza name the script by it.
    nombre_ = fichero;
    std::ifstream entrada(fichero, std::ios::binary);
    std::ostringstream texto;
    if (entrada) texto << entrada.rdbuf();
    // The test looks at entrada, not at texto: inserting an empty file sets the fail bit of texto
    // alone, so an empty file counts as an empty script.
    if (!entrada || entrada.bad()) {
        ordenes_.clear();
        error = "guion " + fichero + ": no se puede leer el fichero";
        return false;
    }
    // The temporary string lives until analiza returns, and the commands hold their own copies of
    // the text, so no view outlasts it.
    return analiza(texto.str(), error);
}

void Guion::ejecuta(AccionesGuion& acciones, bool cierraAlAcabar) const {
    for (const OrdenGuion& o : ordenes_) {
        // Asked before every command, so a kit that closes during one command stops the script
        // before the next.
        if (acciones.parado()) return;
        switch (o.tipo) {
        case OrdenGuion::TECLAS:
            for (const std::vector<uint8_t>& tecla : o.teclas)
                acciones.teclea(tecla);
            break;
        case OrdenGuion::ESPERA:
            if (!acciones.espera(o.milisegundos)) return;
            break;
        case OrdenGuion::INACTIVO:
        case OrdenGuion::DETENIDO: {
            const bool inactivo = o.tipo == OrdenGuion::INACTIVO;
            // Both waits answer with the same enum, where INACTIVO means that the awaited state
            // came, also for esperaDetenido.
            switch (inactivo ? acciones.esperaInactivo(o.milisegundos)
                             : acciones.esperaDetenido(o.milisegundos)) {
            case AccionesGuion::Inactividad::INACTIVO:
                break;
            case AccionesGuion::Inactividad::PARADO:
                return;
            case AccionesGuion::Inactividad::AGOTADO:
                acciones.termina(3, prefijo(*this, o.linea) + "el programa no quedó " +
                                        (inactivo ? "inactivo" : "detenido") + " en " +
                                        std::to_string(o.milisegundos) + " ms");
                // An implementation of termina may return, so the script must stop here by itself.
                return;
            }
            break;
        }
        case OrdenGuion::VOLCADO:
            if (!acciones.vuelca(o.fichero)) {
                acciones.termina(2, prefijo(*this, o.linea) + "no se pudo escribir " + o.fichero);
                return;
            }
            break;
        case OrdenGuion::MENU_GUARDAR:
            if (!acciones.guardaImagen(o.fichero)) {
                acciones.termina(2, prefijo(*this, o.linea) + "no se pudo escribir " + o.fichero);
                return;
            }
            break;
        case OrdenGuion::MENU_IMPRIMIR:
            if (!acciones.imprime(o.pulgadas, o.fichero)) {
                acciones.termina(2, prefijo(*this, o.linea) + "no se pudo escribir " + o.fichero);
                return;
            }
            break;
        case OrdenGuion::PANTALLA_COMPLETA:
            acciones.conmutaPantallaCompleta();
            break;
        case OrdenGuion::CERRAR:
            acciones.cierraPrograma();
            // Ends the script even if cierraPrograma returns: later commands are not run and the
            // closing wait below is skipped.
            return;
        }
    }
    if (!cierraAlAcabar || acciones.parado()) return;
    // No command stands behind this wait, so it uses the default limit and its message says "al
    // acabar" in place of a line number.
    switch (acciones.esperaInactivo(INACTIVO_POR_DEFECTO)) {
    case AccionesGuion::Inactividad::INACTIVO:
        acciones.cierraPrograma();
        return;
    case AccionesGuion::Inactividad::PARADO:
        return;
    case AccionesGuion::Inactividad::AGOTADO:
        acciones.termina(3, "guion " + nombre_ + ", al acabar: el programa no quedó inactivo en " +
                                std::to_string(INACTIVO_POR_DEFECTO) + " ms");
        return;
    }
}

} // namespace bgi
