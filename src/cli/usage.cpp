/*
 * Holds the Spanish help texts of the command line and hands them out by command name. Most are
 * constants here, while those of image and gif come from functions of another unit; a lookup table
 * built at start joins both kinds. main prints the general text or one command's text as it
 * stands, and an unknown name gives an empty view, which main tests before printing. Nothing here
 * derives the texts from the code that parses the options, so a changed default, range or exit
 * code has to be edited by hand.
 */
#include "cli/usage.h"

#include "cli/usage_picture_commands.h"

#include "pemblor_settings.h"

namespace pemblor::cli {

namespace {

// One block per command. An option's line says what it does, its values and its default, as
// the window starts, so a build script can leave out whatever it would set to the default.

constexpr std::string_view ProbeUsage = R"(Uso: pemblor-cli probe ARCHIVO

Muestra el tipo y el tamaño de la imagen como TIPO AxB (por ejemplo PNG 128x64).
TIPO es PNG, GIF, JPEG o BMP.
)";

// The raw string ends at the first closing parenthesis directly followed by a double quote, so the
// text must not contain that pair. The image options act as a running state: by these rules,
// "--bits 16 a.png --invert b.png" makes the first picture 16-bit and not inverted, the second
// 16-bit and inverted, and one more option after b.png would be refused. The log is named after
// the last picture, here b, and not after the bank. The limit of 2147483647 is the largest signed
// 32-bit value.
constexpr std::string_view EepromUsage =
    R"(Uso: pemblor-cli eeprom --kbits TAMAÑO -o BANCO.bin [OPCIONES DE IMAGEN] IMAGEN ...

Banco de imágenes para una EEPROM I2C, con su registro de direcciones NOMBRE.log junto a
BANCO.bin (NOMBRE: la última imagen agregada).

Opciones:
  --kbits TAMAÑO   tamaño de la EEPROM en kilobits, con "." decimal (por ejemplo 256);
                   su espacio debe ser de al menos un byte y caber en 2147483647 bytes.
                   Obligatoria.
  -o BANCO.bin     archivo de datos del banco (un archivo: el registro va junto a él).
                   Obligatoria.
  --preview IMAGEN.png  además, la primera imagen del banco escrito tal como la mostrará
                   el GLCD, en un PNG.
  --               fin de las opciones: lo que sigue son IMÁGENES.

Opciones de imagen (el orden importa: cada una vale para las IMÁGENES que la siguen, hasta
que otra la cambie, y una opción tras la última IMAGEN se rechaza):
  --bits 8|16      bits por píxel. Al empezar: 8.
  --invert         invierte las imágenes siguientes.
  --no-invert      deja de invertirlas. Al empezar: sin invertir.
  --fit ANCHOxALTO|none
                   reduce la imagen que no quepa hasta caber en la caja, sin deformarla;
                   none deja de hacerlo. Al empezar: none (la imagen mayor se rechaza).
  --rotate 0|90|180|270
                   gira las imágenes en el sentido del reloj. Al empezar: 0.
  --flip none|h|v  espejo de izquierda a derecha (h) o de arriba abajo (v), tras girar.
                   Al empezar: none.
)";

// Some figures behind the options: 8.25 points at 96 dots per inch is 8.25 x 96 / 72 = 11 pixels,
// and a fixed cell 20 rows high keeps only two whole pages, 16 rows, in the ANSI C form, while c99
// keeps all 20. The numbers given to --chars change meaning with the dialect: 128 is the euro sign
// as a Windows-1252 code, but a control character as the Unicode code that gfx and u8g2 take. Both
// readings agree from 32 to 126, so the default set is the same for every dialect.
constexpr std::string_view FontUsage =
    R"(Uso: pemblor-cli font --family NOMBRE --size PUNTOS [OPCIONES]
     pemblor-cli font --file ARCHIVO [--size PUNTOS | --pixels N] [OPCIONES]

Tabla de los caracteres imprimibles de una letra instalada, la misma que "Procesar Letra"
y "Guardar" de la ventana. Funciona sin pantalla. Con --dialect gfx o u8g2, la letra en el
formato de Adafruit GFX o de u8g2, cada carácter en la caja de su tinta, de una letra
instalada o de un archivo.

Opciones:
  --family NOMBRE        familia de la letra, instalada (no se sustituye por otra; un nombre
                         genérico como monospace o serif se rechaza). Obligatoria, o --file.
  --list-families        solo escribe las familias que acepta --family, una por línea, con
                         todos los nombres que fontconfig da a cada una.
  --file ARCHIVO         archivo de la letra: TTF, OTF, TTC, BDF o PCF, en lugar de --family;
                         se dibuja con FreeType.
  --face N               la cara N de una colección TTC, desde 0. Por omisión: 0.
  --size PUNTOS          tamaño en puntos a 96 ppp, con "." decimal (8.25), de 1 a 512.
                         Obligatoria con --family, o --pixels.
  --pixels N             alto de la línea (ascenso + descenso de la letra) en píxeles, de 4
                         a 255, en lugar de --size. Solo con --dialect gfx o u8g2. Una letra
                         de mapa de bits (BDF, PCF) se dibuja a su propio tamaño: sin --size
                         ni --pixels, o con uno que tenga.
  --bold, --italic, --underline, --strikeout
                         negrita, cursiva, subrayado, tachado. Por omisión: ninguno.
  --dialect basic|c|c99|gfx|u8g2
                         lenguaje de la tabla: basic (BASIC), c (ANSI C), c99 (los mismos
                         registros en C estándar), gfx (GFXfont de Adafruit GFX) o u8g2 (una
                         letra de u8g2). Por omisión: basic.
  --deep                 "Escaneo Profundo": cada carácter con su propio ancho y alto, sin
                         cortar nada. Sin él, la celda fija de las tablas C guarda solo
                         páginas enteras de 8 filas (c99 guarda la celda entera) y la salida
                         de errores dice qué filas quedan fuera. Por omisión: sin él.
  --target adafruit-gfx|u8g2|ssd1306|sh1106|st7565|ks0108|st7920|tft-espi
                         la biblioteca o el controlador del display ("Destino"): adafruit-gfx y
                         tft-espi escriben gfx, u8g2 escribe u8g2, los controladores la tabla
                         c99, que nombra el destino en su primera línea. Por omisión: ninguno.
  --chars JUEGO          caracteres de la tabla, códigos Windows-1252 de 32 a 255 en
                         intervalos y sueltos, decimales o 0x (32-126,161-255 o 0xF1), o
                         caracteres Unicode U+ con 4 a 6 cifras (U+00E9, que es su código
                         Windows-1252). Con gfx y u8g2, cualquier carácter Unicode
                         (U+0020-U+007E,U+00A0-U+00FF,U+2190-U+2193; un decimal es su código
                         Unicode). Por omisión: 32-126. 129, 141, 143, 144 y 157 no tienen
                         carácter en Windows-1252.
  --chars-text TEXTO     los caracteres de un texto (por ejemplo "ñá¿°"), en orden de código.
                         En lugar de --chars. Con gfx y u8g2, cualquier texto UTF-8.
  --strict               un carácter que la letra no tiene es un error (código 2); sin él se
                         escribe vacío, con el avance por omisión de la letra, y la salida de
                         errores lo nombra ("U+2603 no está en la letra"). Solo con gfx y u8g2.
  --name NOMBRE          nombre de la tabla en lugar del de la letra: letras, dígitos y "_",
                         sin empezar por dígito.
  --progmem              tabla en la flash del AVR. Solo con --dialect c99.
  -o SALIDA              archivo de la tabla; "-", la salida estándar. Por omisión: la
                         salida estándar.
  --preview IMAGEN.png   además, lo que mostrará el GLCD, leído de la tabla escrita, en un
                         PNG (como show con sus valores por omisión).
  -q, --quiet            nada en la salida de errores salvo los errores (ni las filas que
                         la celda deja fuera ni los avisos del nombre).
)";

// Monochrome BASIC and ANSI C tables keep pages and not the height, so a picture of 20 rows fills
// three pages and is shown 24 rows high. Widening a colour by repeating its high bits keeps both
// ends of the scale: the 3-bit value 101 becomes 10110110, that is 182, while 000 stays 0 and 111
// becomes 255, so black and white come out exact. The number given to --index follows the labels
// in a GIF's table but the order of the log in a bank.
constexpr std::string_view ShowUsage =
    R"(Uso: pemblor-cli show ARCHIVO [OPCIONES] -o IMAGEN.png

Lee una tabla escrita por pemblor (BASIC, ANSI C, ANSI C RGB, letras, cuadros de un GIF, o
un banco .bin de EEPROM con su registro .log) y escribe en un PNG lo que mostrará el GLCD,
a partir de los bytes de la tabla. Una letra se muestra como hoja de caracteres, cada uno
bajo su código; las de Adafruit GFX y u8g2, cada uno en su caja, con la línea base y el
avance marcados. Las tablas monocromáticas BASIC y ANSI C no guardan el alto de la imagen: se
muestran de 8 x páginas de alto. Los colores 3-3-2 y 5-6-5 se amplían a 8 bits repitiendo
sus bits altos.

Opciones:
  --index N              la imagen N, de 1 a 1000000: el cuadro N de un GIF (como lo numera
                         su etiqueta) o la imagen N de un banco (en el orden del registro).
                         Por omisión: 1.
  --zoom Z               cada píxel de la tabla, un cuadrado de Z x Z, de 1 a 16. Por
                         omisión: 1.
  --look green|blue|paper
                         aspecto de una tabla monocromática: green (píxeles oscuros sobre
                         verde), blue (blancos sobre azul), paper (negro 000000 sobre blanco
                         FFFFFF). Por omisión: green. Las tablas a color muestran sus colores.
  --log REGISTRO.log     el registro de un banco .bin. Por omisión: el .log junto al banco
                         que lo describe.
  --text TEXTO           con una tabla de letra, ese texto (UTF-8) dibujado con los avances y
                         desplazamientos de la letra, como lo dibuja la biblioteca, en lugar de
                         la hoja de caracteres. Un carácter que la letra no tiene se salta y se
                         nombra en la salida de errores.
  -o IMAGEN.png          archivo PNG de salida; "-", la salida estándar. Obligatoria.
  --                     fin de las opciones: lo que sigue es el ARCHIVO.

ARCHIVO "-" es la tabla leída de la entrada estándar (un banco, con --log).
Una tabla que no se puede leer se rechaza con la línea y el motivo (código 2).
)";

// Most defaults here come from the table being read, not from a fixed value, which is how a run
// without options can give the same bytes again. --height supplies what pages cannot hold: 20 rows
// stored as three pages read back as 24, and "--height 20" restores the true figure. Going from
// 5-6-5 to 3-3-2 drops 2, 3 and 3 bits, 65536 colours down to 256, hence the demand for --lossy.
// With --swap16, a pure red of 0xF800 is written as 0x00F8.
constexpr std::string_view ConvertUsage =
    R"(Uso: pemblor-cli convert TABLA [OPCIONES] [-o SALIDA]

Lee una tabla escrita por pemblor (las mismas que show) y la escribe en otra forma, con los
escritores de image, gif y font: una imagen en cualquier forma de imagen, los cuadros de un
GIF en cualquier forma de cuadros, una letra en cualquier forma de letra. Lo que no se da
queda como la tabla lo tiene: sin opciones se escriben los mismos bytes otra vez.

Opciones:
  --dialect basic|c|rgb|c99|c99-rgb|gfx|u8g2
                         lenguaje de la tabla nueva (una letra: basic, c, c99, gfx o u8g2).
                         Por omisión: el de la tabla.
  --bits 8|16            bits por píxel de una forma a color. Por omisión: los de la tabla
                         a color, o 8.
  --layout pages|pages-msb|rows-msb|rows-lsb
                         bytes de la tabla monocromática c99. Por omisión: los de la tabla
                         c99, o pages.
  --swap16, --no-swap16  valores 5-6-5 con sus bytes intercambiados, o no. Solo con
                         --dialect c99-rgb --bits 16. Por omisión: como la tabla.
  --progmem, --no-progmem
                         tablas en la flash del AVR, o no. Solo con c99 y c99-rgb. Por
                         omisión: como la tabla.
  --name NOMBRE          nombre de la tabla en lugar del suyo.
  --cell fixed|variable  celda de una letra en c o c99. Por omisión: la de la tabla (fixed
                         para una letra BASIC).
  --invert, --no-invert  forma a color: para un panel negativo, o no (por omisión: como la
                         tabla); forma monocroma: intercambia tinta y fondo.
  --threshold N, --tone bgr|brightness, --level N, --dither none|floyd-steinberg|atkinson|bayer4|bayer8
                         de una tabla a color a una forma monocroma, la regla de la tinta,
                         como en image. Obligatoria en ese caso.
  --height N             alto verdadero, de 1 a 255, de una imagen BASIC o ANSI C
                         monocroma, que solo guarda páginas de 8 filas.
  --target adafruit-gfx|u8g2|ssd1306|sh1106|st7565|ks0108|st7920|tft-espi
                         la forma que lee la llamada de esa biblioteca o controlador, como
                         image --target. Por omisión: la de la tabla, si la tiene.
  --index N              el cuadro N de un GIF o la imagen N de un banco, desde 1, como
                         una tabla de imagen. Por omisión: todos los cuadros; la imagen 1.
  --log REGISTRO.log     el registro de un banco .bin. Por omisión: el .log junto al banco.
  --lossy                escribe aunque se pierda información (colores de 5-6-5 a 3-3-2, el
                         alto que la tabla no sabe, tinta fuera de una celda) y dice qué se
                         pierde en la salida de errores. Sin ella, se rechaza.
  -o SALIDA              archivo de la tabla; "-", la salida estándar. Por omisión: la
                         salida estándar.
  --                     fin de las opciones: lo que sigue es la TABLA.

Las tablas de grises, e-paper, máscara y color de 24 bits se escriben otra vez en su forma;
las de paleta todavía no se convierten (show las muestra).

TABLA "-" es la tabla leída de la entrada estándar (un banco, con --log).
Una tabla que no se puede leer se rechaza con la línea y el motivo (código 2).
)";

// Manifest keys are the option names of the other commands without their dashes, so renaming an
// option of image, gif, font or eeprom also changes what a manifest must say. An option that takes
// no value on the command line, such as --invert, is given as true. In the dependency line the
// manifest stands beside the inputs, so that make or ninja runs the build again when only the
// manifest has changed.
constexpr std::string_view BuildUsage = R"(Uso: pemblor-cli build [MANIFIESTO] [OPCIONES]

Hace cada tabla que lista el manifiesto (por omisión pemblor.toml, en la carpeta actual),
cada una con sus opciones, pero solo las que cambiaron: sus entradas, sus opciones o la
versión del programa (lo recuerda .pemblor-cache, junto a las tablas). Escribe una línea por
tabla escrita. Cada [[table]] lleva input, output, kind (image, gif, font o eeprom) y las
opciones de esa orden con su nombre sin "--" (target = "u8g2", dither = "atkinson",
invert = true). Los errores del manifiesto se dicen todos, con su línea, antes de escribir
nada.

Opciones:
  --depfile ARCHIVO      además, las dependencias de cada tabla en la forma de make
                         (salida.c: entrada.png pemblor.toml), para make y ninja.
  --output-dir CARPETA   carpeta de las tablas y de .pemblor-cache. Por omisión: la del
                         manifiesto.
  --table SALIDA         solo la tabla que escribe SALIDA.
  --outputs              muestra la salida de cada tabla, una por línea, y no escribe nada.
)";

// main sends this to standard error with ExitUsage when no command is given, and to standard
// output when help is asked for. The list of commands is written by hand: a new command needs a
// line here, a row in the Commands table below and, unless main handles it apart as it does font,
// a row in main's own table. Build scripts may test the exit codes listed at the end, so they must
// stay in step with the values the commands return.
constexpr std::string_view Overview = R"(Uso: pemblor-cli ORDEN [OPCIONES]
     pemblor-cli ORDEN --help
     pemblor-cli --version

Convierte imágenes, letras y GIF animados en tablas para GLCD, sin ventanas.

Órdenes:
  probe ARCHIVO                        tipo y tamaño de una imagen
  image ARCHIVO... [OPCIONES]          tabla de cada imagen
  eeprom --kbits TAMAÑO -o BANCO.bin IMAGEN ...
                                       banco de imágenes para una EEPROM I2C
  font --family NOMBRE --size PUNTOS   tabla de una letra instalada (o de un archivo, --file)
  gif ARCHIVO... [OPCIONES]            una tabla por cuadro de cada GIF animado
  show ARCHIVO [OPCIONES] -o IMAGEN.png
                                       lo que mostrará el GLCD de una tabla, como PNG
  convert TABLA [OPCIONES] [-o SALIDA] una tabla en otra forma
  build [MANIFIESTO] [OPCIONES]        las tablas de un manifiesto que cambiaron

"pemblor-cli ORDEN --help" muestra las opciones de una orden, con sus valores por omisión.
Sin -o, la tabla se escribe en la salida estándar.
Códigos de salida: 0 bien, 1 argumentos erróneos, 2 entrada inutilizable,
3 el banco no cabe en la EEPROM, 4 no se pudo escribir la salida.
)";

// Both members are views and own nothing, so the characters behind them must last as long as the
// program. The literals above do; whatever ImageUsage and GifUsage refer to must as well.
struct CommandText {
    // Compared exactly, case included. Names must differ from one another, because the first match
    // wins.
    std::string_view Name;
    // Must end with its own line break, since main adds none, and must not be empty, since an
    // empty text is taken for an unknown command.
    std::string_view Usage;
};

// Filled at start: the picture commands' texts live in their own unit.
const CommandText Commands[] = {
    {"probe", ProbeUsage}, {"image", ImageUsage()}, {"eeprom", EepromUsage},
    {"font", FontUsage},   {"gif", GifUsage()},     {"show", ShowUsage},
    {"convert", ConvertUsage}, {"build", BuildUsage},
};

}  // namespace

// Usable even during static initialisation, because Overview is a compile-time constant, unlike
// the Commands table.
std::string_view GeneralUsage() { return Overview; }

// Commands is filled during static initialisation, so a call from another unit's initialiser could
// find its rows still blank; main calls this only after that stage. "font" is found here although
// main's own table leaves it out, which lets main answer "font --help" without starting
// pemblor-font.
std::string_view CommandUsage(std::string_view command) {
    for (const CommandText& c : Commands)
        if (c.Name == command) return c.Usage;
    // Empty means the name is unknown. main turns "help nosuch" into an error at once, while
    // "nosuch --help" falls through to its dispatch loop and is refused there with the same
    // ExitUsage.
    return {};
}

// The std::string comes first so that + joins text instead of working on bare pointers. There is
// no line break at the end: main adds one here, whereas the usage texts bring their own.
std::string VersionText() { return std::string("pemblor-cli ") + settings::Version; }

}  // namespace pemblor::cli
