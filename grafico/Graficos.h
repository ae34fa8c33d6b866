// The thin functions through which the program reaches the graphics kit outside the drawing
// queue: the window, the measurements, the pixel read, the key read, its wake-up and the idle
// notice, and the full-screen switch. All run on the calling thread.
#pragma once

// Opens the 640x480 window. Answers 1, or 0 when no window could be opened.
int iniciaGraficos();
// Closes every window of the kit. Answers 1.
int cierraGraficos();
// Colour 0 to 15 of a pixel of the page.
int leePixel(int x, int y);
// Bytes of the buffer that SalvaPantalla needs for that rectangle.
unsigned calculaTamanoImagen(int x1, int y1, int x2, int y2);
// The text style the measurements below use (drawing commands set their own).
void fijaEstiloTexto(int fuente, int direccion, int tamano);
// Height and width of a text, in pixels, in the current text style.
int mideAltoTexto(const char* texto);
int mideAnchoTexto(const char* texto);
// Blocking key read (keyboard thread only): a character code, or 100h plus the scan code for a
// key that arrives as the pair 0, scan code.
int leeTeclaVentana();
// Puts the wake key into the key queue so that a blocked key read returns. Answers 1.
int despiertaTeclado();
// Tells the kit whether the program now idles waiting for a key (true) or has a key on its way
// (false); the key queue calls it under its own lock.
void avisaOcioso(bool ocioso);
// Tells the kit whether a running program is now held in a wait that only a key ends (true, at
// each poll of that wait) or not (false: the wait ends, or a hot key has been acted on).
void avisaDetenido(bool detenido);
// Window to full screen or back. Answers true.
bool alternaPantallaCompleta();
