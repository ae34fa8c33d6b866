// UTF-8 to ISO-8859-1 conversion of the texts drawn on the page.
#pragma once

namespace bgi {

class ConversorLatin1 {
  public:
    // A new malloc'ed buffer holding the text in ISO-8859-1 followed by four zero bytes, or null
    // when memory runs out, or when a text beyond plain ASCII (copied as it is) finds the converter
    // impossible to open, or holds an invalid UTF-8 sequence or a character outside Latin-1. An
    // incomplete sequence at the very end is dropped. The caller frees the buffer with free().
    static char* convierte(const char* texto);
};

} // namespace bgi
