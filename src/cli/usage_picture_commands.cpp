/*
 * Keeps the Spanish help for the image and gif commands as two compile-time constants and hands
 * each one out through a one-line function. Nothing is formatted, looked up or allocated: a call
 * returns a view straight into static data, so there is no shared state, no failure and no order
 * of calls. The two texts are separate literals although many options are worded alike, so an
 * option that changes for both commands has to be edited twice. Defaults and limits such as 27084
 * or 255x255 are typed as plain text, so they do not follow a change made to a constant elsewhere.
 */
#include "cli/usage_picture_commands.h"

namespace pemblor::cli {

namespace {

// The raw literal keeps line breaks and quotation marks as typed, so the window's labels need no
// escaping. It ends at the first closing parenthesis directly followed by a double quote, so that
// pair must not appear inside the text; a label in parentheses has them the other way round. The
// text starts right after the opening parenthesis, so no blank line comes first, and it already
// ends with a newline. Descriptions start after 25 characters: "--palette-file ARCHIVO" has 22,
// which with two spaces before and one after just fits, while longer options put their description
// on the next line.
constexpr std::string_view ImageText = R"(Uso: pemblor-cli image ARCHIVO... [OPCIONES]

Tabla monocromática (BASIC, ANSI C) o a color (ANSI C RGB) de una imagen, la misma que
"Crear" y "Guardar" de la ventana.

Opciones:
  --dialect basic|c|rgb|c99|c99-rgb
                         lenguaje de la tabla: basic (BASIC), c (ANSI C), rgb (ANSI C RGB),
                         c99 y c99-rgb (los mismos datos en C estándar: stdint.h, static
                         const). Por omisión: basic.
  --target adafruit-gfx|u8g2|ssd1306|sh1106|st7565|ks0108|st7920|tft-espi|xbm
                         la biblioteca o el controlador del display ("Destino"): fija el
                         lenguaje, los bytes, --swap16 y --progmem que lee su llamada, y la
                         tabla nombra el destino y la llamada en sus dos primeras líneas. xbm
                         escribe un archivo XBM. Otra opción que lo contradiga se rechaza.
                         Por omisión: ninguno.
  --bits 8|16|24         bits por píxel de la tabla a color. Por omisión: 8. Solo con
                         --dialect rgb o c99-rgb; 24 (0xRRGGBB en uint32_t) solo con c99-rgb.
  --layout pages|pages-msb|rows-msb|rows-lsb
                         bytes de la tabla monocromática; necesita --dialect c99. pages:
                         páginas de 8 filas, bit bajo arriba (SSD1306, SH1106, KS0108,
                         ST7565). pages-msb: las mismas páginas, bit alto arriba. rows-msb:
                         filas, bit alto a la izquierda (Adafruit GFX drawBitmap, ST7920).
                         rows-lsb: filas, bit bajo a la izquierda (XBM, u8g2 drawXBM). Por
                         omisión: pages.
  --gray 2|4|8           niveles de gris del brillo, 2, 4 u 8 bits por píxel en filas, el
                         píxel de la izquierda en los bits altos ("Grises"). Solo con
                         --dialect c99; --dither reparte el error entre niveles.
  --epaper bwr|bwy       tinta electrónica de tres colores: NOMBRE_BLACK y NOMBRE_COLOR, rojo
                         (bwr) o amarillo (bwy) ("Tinta electrónica"). Solo con --dialect c99;
                         --dither floyd-steinberg o atkinson.
  --palette 2|4|16|256   paleta de hasta N colores por corte de la mediana: NOMBRE_PALETTE y
                         los índices ("Paleta"). Solo con --dialect c99-rgb; --bits da el
                         formato de los colores; --dither floyd-steinberg o atkinson.
  --palette-file ARCHIVO la paleta de un archivo GIMP (.gpl) o de líneas #RRGGBB, hasta 256
                         colores. En lugar de --palette.
  --mask                 añade NOMBRE_MASK, un bit por píxel puesto donde la imagen es opaca
                         ("Máscara de transparencia"). Solo con --dialect c99 o c99-rgb.
  --format text|bin      text: la tabla en C. bin: sus bytes tal como los guardan los
                         arreglos, sin texto, y su descripción en SALIDA.json. Por omisión:
                         text. bin solo con --dialect c99 o c99-rgb, un ARCHIVO y -o.
  --swap16               valores 5-6-5 con sus dos bytes intercambiados. Solo con --dialect
                         c99-rgb --bits 16.
  --progmem              tablas en la flash del AVR (PROGMEM y avr/pgmspace.h). Solo con
                         --dialect c99 o c99-rgb.
  --name NOMBRE          nombre de la tabla en lugar del derivado del archivo: letras, dígitos
                         y "_", sin empezar por dígito.
  --invert               invierte la imagen ("Invertir Imagen"). Por omisión: sin invertir.
  --threshold N          umbral de blanco y negro, de 0 a 32767. Por omisión: 27084 (donde lo
                         deja "Abrir"). No vale con --dialect rgb.
  --tone bgr|brightness  regla del umbral: bgr compara el color entero 0x00BBGGRR con
                         --threshold; brightness compara el brillo Y = (299 R + 587 G +
                         114 B + 500) / 1000 con --level ("Umbral por brillo"). Por omisión:
                         bgr. No vale con --dialect rgb.
  --level N              umbral de brillo, de 0 a 255: tinta donde Y < N. Por omisión: 128.
                         Solo con --tone brightness.
  --dither none|floyd-steinberg|atkinson|bayer4|bayer8
                         tramado del brillo ("Tramado"). Por omisión: none. No vale con
                         --dialect rgb, --tone brightness ni --threshold.
  --fit ANCHOxALTO       reduce la imagen que no quepa hasta caber en la caja, sin deformarla
                         (promedio de áreas; "Ajustar a"); una caja mayor de 255x255 se toma
                         como 255x255. Por omisión: none (la imagen mayor se rechaza).
  --rotate 0|90|180|270  gira la imagen en el sentido del reloj ("Girar"). Por omisión: 0.
  --flip none|h|v        espejo de izquierda a derecha (h) o de arriba abajo (v), tras girar
                         ("Espejo"). Por omisión: none.
  -o SALIDA              archivo de la tabla; "-", la salida estándar. Por omisión: la
                         salida estándar. Con varios ARCHIVOS, la carpeta de las tablas (se
                         crea si falta), cada una con el nombre que ofrece "Guardar" y la
                         extensión .inc o .c.
  --preview IMAGEN.png   además, lo que mostrará el GLCD, leído de la tabla escrita, en un
                         PNG (como show con sus valores por omisión). Solo con un ARCHIVO.
  -q, --quiet            nada en la salida de errores salvo los errores (ni la indicación
                         del bucle ni los avisos).
  --                     fin de las opciones: lo que sigue son ARCHIVOS.

ARCHIVO "-" es la imagen leída de la entrada estándar; su tabla se llama stdin. Con varios
ARCHIVOS, uno que falla se nombra y los demás se convierten; el código de salida es 2.

La indicación del bucle de una tabla monocromática va a la salida de errores; con varios
ARCHIVOS, cada una empieza por el nombre de su archivo.

Ejemplos:
  pemblor-cli image logo.png --dialect c99 --progmem -o logo.h
SSD1306 (y SH1106, KS0108, ST7565): páginas de 8 filas que se copian tal cual a la memoria
del display, 128 bytes por página.

  pemblor-cli image logo.png --dialect c99 --layout rows-msb --progmem -o logo.h
Adafruit GFX: display.drawBitmap(0, 0, logo, logo_WIDTH, logo_HEIGHT, SSD1306_WHITE);

  pemblor-cli image logo.png --dialect c99 --layout rows-lsb --progmem -o logo.h
u8g2: u8g2.drawXBM(0, 0, logo_WIDTH, logo_HEIGHT, logo);
)";

// Wording copied from ImageText must respect what differs here: --negative stands in place of
// --invert, --bits stops at 16, --target has no xbm, --fit lets the largest frame decide one
// reduction for all frames, and --gray, --epaper, --palette, --palette-file, --mask and --format
// are not offered. The brightness rule quoted in both texts can be checked by hand, dividing in
// whole numbers: pure red gives (299 x 255 + 500) / 1000 = 76, below the default level of 128 and
// therefore ink, while pure green gives (587 x 255 + 500) / 1000 = 150 and is not.
constexpr std::string_view GifText = R"(Uso: pemblor-cli gif ARCHIVO... [OPCIONES]

Una tabla por cuadro de un GIF animado, las mismas que "Procesar Gif Animado" y "Guardar"
de la ventana del GIF.

Opciones:
  --dialect basic|c|rgb|c99|c99-rgb
                         lenguaje de las tablas: basic (BASIC), c (ANSI C), rgb (ANSI C RGB),
                         c99 y c99-rgb (los mismos datos en C estándar, una tabla NOMBRE_N
                         por cuadro). Por omisión: basic.
  --target adafruit-gfx|u8g2|ssd1306|sh1106|st7565|ks0108|st7920|tft-espi
                         la biblioteca o el controlador del display ("Destino"): fija el
                         lenguaje, los bytes, --swap16 y --progmem que lee su llamada, y las
                         tablas nombran el destino y la llamada en sus dos primeras líneas.
                         Otra opción que lo contradiga se rechaza. Por omisión: ninguno.
  --bits 8|16            bits por píxel de las tablas a color. Por omisión: 8. Solo con
                         --dialect rgb o c99-rgb.
  --layout pages|pages-msb|rows-msb|rows-lsb
                         bytes de la tabla monocromática; necesita --dialect c99. pages:
                         páginas de 8 filas, bit bajo arriba (SSD1306, SH1106, KS0108,
                         ST7565). pages-msb: las mismas páginas, bit alto arriba. rows-msb:
                         filas, bit alto a la izquierda (Adafruit GFX drawBitmap, ST7920).
                         rows-lsb: filas, bit bajo a la izquierda (XBM, u8g2 drawXBM). Por
                         omisión: pages.
  --swap16               valores 5-6-5 con sus dos bytes intercambiados. Solo con --dialect
                         c99-rgb --bits 16.
  --progmem              tablas en la flash del AVR (PROGMEM y avr/pgmspace.h). Solo con
                         --dialect c99 o c99-rgb.
  --name NOMBRE          nombre de la tabla en lugar del derivado del archivo: letras, dígitos
                         y "_", sin empezar por dígito.
  --negative             invierte los cuadros ("Negativo"). Por omisión: sin invertir.
  --threshold N          umbral de blanco y negro, de 0 a 32767. Por omisión: 27084. No vale
                         con --dialect rgb.
  --tone bgr|brightness  regla del umbral: bgr compara el color entero 0x00BBGGRR con
                         --threshold; brightness compara el brillo Y = (299 R + 587 G +
                         114 B + 500) / 1000 con --level ("Umbral por brillo"). Por omisión:
                         bgr. No vale con --dialect rgb.
  --level N              umbral de brillo, de 0 a 255: tinta donde Y < N. Por omisión: 128.
                         Solo con --tone brightness.
  --dither none|floyd-steinberg|atkinson|bayer4|bayer8
                         tramado del brillo ("Tramado"). Por omisión: none. No vale con
                         --dialect rgb, --tone brightness ni --threshold.
  --fit ANCHOxALTO       si el cuadro mayor no cabe en la caja, reduce todos los cuadros por
                         igual hasta que quepa, sin deformarlos (promedio de áreas; "Ajustar
                         a"); una caja mayor de 255x255 se toma como 255x255. Por omisión:
                         none (un GIF mayor se rechaza).
  --rotate 0|90|180|270  gira los cuadros en el sentido del reloj ("Girar"). Por omisión: 0.
  --flip none|h|v        espejo de izquierda a derecha (h) o de arriba abajo (v), tras girar
                         ("Espejo"). Por omisión: none.
  -o SALIDA              archivo de las tablas; "-", la salida estándar. Por omisión: la
                         salida estándar. Con varios ARCHIVOS, la carpeta de las tablas (se
                         crea si falta).
  --preview IMAGEN.png   además, lo que mostrará el GLCD, leído de la tabla escrita, en un
                         PNG (como show con sus valores por omisión). Solo con un ARCHIVO.
  -q, --quiet            nada en la salida de errores salvo los errores (ni la indicación
                         del bucle ni los avisos).
  --                     fin de las opciones: lo que sigue son ARCHIVOS.

ARCHIVO "-" es el GIF leído de la entrada estándar; sus tablas se llaman stdin. Con varios
ARCHIVOS, uno que falla se nombra y los demás se convierten; el código de salida es 2.

La indicación del bucle de las tablas monocromáticas va a la salida de errores; con varios
ARCHIVOS, cada una empieza por el nombre de su archivo.
)";

}  // namespace

// The view is a pointer and a length over a literal that lives as long as the program, so a caller
// may keep or copy it and has nothing to free. The literal sits in the unnamed namespace, which
// makes this function the way to reach it from other source files. The length counts bytes, not
// characters: an accented letter takes two bytes in UTF-8, so the size is no measure of how wide
// the text is on a terminal. Because the view already ends in a newline, adding another prints a
// blank line.
std::string_view ImageUsage() { return ImageText; }
// The same lifetime and byte-length rules hold as for ImageUsage. Both constants have the same
// type, so returning the wrong one would still compile and only show when the help is read; the
// "Uso:" line that opens each text tells which command it belongs to. The text is fixed at build
// time and does not depend on the arguments given, so the function can be called before any option
// has been parsed.
std::string_view GifUsage() { return GifText; }

}  // namespace pemblor::cli
