<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>Korvalo is free software and comes with no warranty. Its ratings are estimates from clock and cache; check your board&apos;s manual before you change any setting.</source>
        <translation>Korvalo es software libre y no ofrece garantía alguna. Sus ratings son estimaciones a partir de reloj y caché; consulte el manual de su placa antes de cambiar nada.</translation>
    </message>
    <message>
        <source>Thanks goes to...</source>
        <translation>Gracias a…</translation>
    </message>
    <message>
        <source>the overclocking community,
everyone who reported a marking,
everyone who tested a new rating,
and you, for reading this far.</source>
        <translation>la comunidad del overclocking,
quienes enviaron un marcado,
quienes probaron un rating nuevo,
y a usted, por leer hasta aquí.</translation>
    </message>
    <message>
        <source>Questions and reports: %1</source>
        <translation>Preguntas e informes: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>You found a secret!</source>
        <translation>¡Ha encontrado un secreto!</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>CPU core type</source>
        <translation>Núcleo CPU</translation>
    </message>
    <message>
        <source>Front side bus (non DDR)</source>
        <translation>FSB (sin DDR)</translation>
    </message>
    <message>
        <source>Front side bus</source>
        <translation>FSB</translation>
    </message>
    <message>
        <source>CPU multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>faster than current settings</source>
        <translation>más rápido que el actual</translation>
    </message>
    <message>
        <source>slower than current settings</source>
        <translation>más lento que el actual</translation>
    </message>
    <message>
        <source>Select a different setting</source>
        <translation>Elija otro modelo</translation>
    </message>
</context>
<context>
    <name>CopyOffer</name>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>Copiado al portapapeles: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
</context>
<context>
    <name>CpuTypeWindow</name>
    <message>
        <source>CHANGE CPU TYPE</source>
        <translation>CAMBIAR TIPO DE CPU</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>STEPPING DECODER</source>
        <translation>DECODIFICADOR</translation>
    </message>
    <message>
        <source>Model code line</source>
        <translation>Línea del código de modelo</translation>
    </message>
    <message>
        <source>Batch code line</source>
        <translation>Línea del lote</translation>
    </message>
    <message>
        <source>Stepping code line</source>
        <translation>Línea del stepping y la fecha</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Código: %1</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>N.º serie: %1</translation>
    </message>
    <message>
        <source>Stepping: %1</source>
        <translation>Stepping: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Front side bus clock</source>
        <translation>Reloj del FSB</translation>
    </message>
    <message>
        <source>Clock multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>CPU TYPE</source>
        <translation>TIPO CPU</translation>
    </message>
    <message>
        <source>CPU type</source>
        <translation>Tipo de CPU</translation>
    </message>
    <message>
        <source>STOCK
CHART</source>
        <translation>MODELOS
DE SERIE</translation>
    </message>
    <message>
        <source>Stock chart</source>
        <translation>Modelos de serie</translation>
    </message>
    <message>
        <source>STEPPING
DECODER</source>
        <translation>DECODIFICADOR
DE STEPPING</translation>
    </message>
    <message>
        <source>Stepping decoder</source>
        <translation>Decodificador de stepping</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Korvalo</translation>
    </message>
    <message>
        <source>Select CPU type, then move dials to change FSB and multiplier to your choice</source>
        <translation>Elija el tipo de CPU y ajuste el FSB y el multiplicador con los diales</translation>
    </message>
    <message>
        <source>Partner web site</source>
        <translation>Sitio web del socio</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>MINI</source>
        <translation>MINI</translation>
    </message>
    <message>
        <source>Opens the compact calculator</source>
        <translation>Abre la calculadora compacta</translation>
    </message>
    <message>
        <source>No web browser could be opened. The partner site is at %1</source>
        <translation>No se pudo abrir ningún navegador. El sitio del socio está en %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Invalid CPU settings!</source>
        <translation>¡Ajustes no válidos!</translation>
    </message>
    <message>
        <source>AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface</source>
        <extracomment>The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB, %4 the bus clock in MHz, %5 the socket (Socket A). Keep &quot;AMD&quot; and the units.</extracomment>
        <translation>AMD %1 %2+, %3KB L2, bus de %4MHz, %5</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Mapa de rating</translation>
    </message>
    <message>
        <source>Rating map (Ctrl+M)</source>
        <translation>Mapa de rating (Ctrl+M)</translation>
    </message>
</context>
<context>
    <name>MarkingDecoder</name>
    <message>
        <source>Ceramic Pin Grid Array</source>
        <translation>PGA cerámico</translation>
    </message>
    <message>
        <source>Organic Pin Grid Array</source>
        <translation>PGA orgánico</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>CPU type:</source>
        <translation>Tipo de CPU:</translation>
    </message>
    <message>
        <source>CPU speed:</source>
        <translation>Rating de CPU:</translation>
    </message>
    <message>
        <source>Packaging:</source>
        <translation>Encapsulado:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Voltaje:</translation>
    </message>
    <message>
        <source>Max temp:</source>
        <translation>Temp. máx.:</translation>
    </message>
    <message>
        <source>L2 cache:</source>
        <translation>Caché L2:</translation>
    </message>
    <message>
        <source>System bus:</source>
        <translation>Bus del sistema:</translation>
    </message>
    <message>
        <source>Batch no:</source>
        <translation>N.º de lote:</translation>
    </message>
    <message>
        <source>Stepping:</source>
        <translation>Stepping:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Semana:</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Downgraded from:</source>
        <translation>Rebajado de:</translation>
    </message>
</context>
<context>
    <name>RatingMapView</name>
    <message>
        <source>Rating of every setting. Arrow keys move the crosshair, Enter sets the dials there.</source>
        <translation>Rating de cada ajuste. Las flechas mueven la cruz, Intro lleva los diales allí.</translation>
    </message>
    <message>
        <source>%1MHz × %2x = %3MHz → %4</source>
        <extracomment>A setting of the map: FSB, multiplier, clock and rating, as &quot;210MHz × 11.5x = 2415MHz → 3700+&quot;. Keep the units and the signs.</extracomment>
        <translation>%1MHz × %2x = %3MHz → %4</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Front side bus clock (MHz)</source>
        <translation>Reloj del bus frontal (MHz)</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Mapa de rating</translation>
    </message>
</context>
<context>
    <name>RatingMapWindow</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Max FSB in MHz</source>
        <translation>FSB máx. en MHz</translation>
    </message>
    <message>
        <source>Max clock in MHz</source>
        <translation>Reloj máx. en MHz</translation>
    </message>
    <message>
        <source>Max FSB</source>
        <translation>FSB máx.</translation>
    </message>
    <message>
        <source>Max clock</source>
        <translation>Reloj máx.</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Guardar PNG…</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Guardar SVG…</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Guardar CSV…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rating map: %1</source>
        <translation>Mapa de rating: %1</translation>
    </message>
    <message>
        <source>No valid setting within the limits</source>
        <translation>Ningún ajuste válido dentro de los límites</translation>
    </message>
    <message>
        <source>Best within limits: %1 at %2MHz × %3x</source>
        <extracomment>%1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.</extracomment>
        <translation>Mejor dentro de los límites: %1 a %2MHz × %3x</translation>
    </message>
    <message>
        <source>Save the rating map</source>
        <translation>Guardar el mapa de rating</translation>
    </message>
    <message>
        <source>The map could not be saved as %1</source>
        <translation>No se pudo guardar el mapa como %1</translation>
    </message>
</context>
<context>
    <name>SecretWindow</name>
    <message>
        <source>FRENCHMAN POWER!</source>
        <translation>FRENCHMAN POWER!</translation>
    </message>
    <message>
        <source>Cartoon</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>sacre bleu! l&apos;ordinatier programme, cest merde!!!</source>
        <extracomment>A joke in deliberately broken French; keep it as it is unless your language has a better one.</extracomment>
        <translation>sacre bleu! l&apos;ordinatier programme, cest merde!!!</translation>
    </message>
    <message>
        <source>Au Revouir</source>
        <translation>Au Revouir</translation>
    </message>
</context>
<context>
    <name>SkinWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>StockChartWindow</name>
    <message>
        <source>STOCK CHART</source>
        <translation>MODELOS DE SERIE</translation>
    </message>
    <message>
        <source>BAD+ has been detected! Please report this to %1</source>
        <translation>¡Se ha detectado BAD+! Por favor, comuníquelo a %1</translation>
    </message>
</context>
<context>
    <name>ToolTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>korvalo-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Print the rating, the clock and the summary of the settings, one per line.</source>
        <translation>Escribe el rating, el reloj y el resumen de los ajustes, uno por línea.</translation>
    </message>
    <message>
        <source>Decode the one to three code lines given as arguments and print the decoder&apos;s thirteen texts.</source>
        <translation>Decodifica las una a tres líneas de código dadas como argumentos y escribe los trece textos del decodificador.</translation>
    </message>
    <message>
        <source>Print the 21 stock models, each compared with the rating of the settings.</source>
        <translation>Escribe los 21 modelos de serie, cada uno comparado con el rating de los ajustes.</translation>
    </message>
    <message>
        <source>Answer the queries on standard input, one result line per query (see below).</source>
        <translation>Responde a las consultas de la entrada estándar, una línea de resultado por consulta (véase abajo).</translation>
    </message>
    <message>
        <source>Core type, as the CPU type chooser sets it: morgan, palomino, thoroughbred, barton, amd64 or 1 to 4 (default palomino).</source>
        <translation>Tipo de núcleo, como lo fija el selector de tipo de CPU: morgan, palomino, thoroughbred, barton, amd64 o de 1 a 4 (por omisión palomino).</translation>
    </message>
    <message>
        <source>core</source>
        <translation>núcleo</translation>
    </message>
    <message>
        <source>Front-side-bus clock in MHz (default 133).</source>
        <translation>Reloj del FSB en MHz (por omisión 133).</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Clock multiplier (default 12.5).</source>
        <translation>Multiplicador (por omisión 12.5).</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Write JSON: one object, or one array with --stock.</source>
        <translation>Escribe JSON: un objeto, o un array con --stock.</translation>
    </message>
    <message>
        <source>Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and
decodes the code lines printed on their packages. Without options it opens its
main window; &quot;korvalo mini&quot; and &quot;korvalo minieur&quot; open a compact window.</source>
        <translation>Korvalo calcula el rating de procesadores Athlon XP, Duron y Athlon64 y
decodifica las líneas de código impresas en su encapsulado. Sin opciones abre
su ventana principal; &quot;korvalo mini&quot; y &quot;korvalo minieur&quot; abren una ventana
compacta.</translation>
    </message>
    <message>
        <source>With --decode: a code line of the package.</source>
        <translation>Con --decode: una línea de código del encapsulado.</translation>
    </message>
    <message>
        <source>no display found; run &apos;korvalo --help&apos; for the terminal mode</source>
        <translation>no se encontró ninguna pantalla; &apos;korvalo --help&apos; explica el modo terminal</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LÍNEA</translation>
    </message>
    <message>
        <source>[LINE1 [LINE2 [LINE3]]]</source>
        <translation>[LÍNEA1 [LÍNEA2 [LÍNEA3]]]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>la opción &apos;%1&apos; no admite valor</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta el valor después de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown core &apos;%1&apos; for --core: use morgan, palomino, thoroughbred, barton, amd64 or 1 to 4</source>
        <translation>núcleo desconocido &apos;%1&apos; para --core: use morgan, palomino, thoroughbred, barton, amd64 o de 1 a 4</translation>
    </message>
    <message>
        <source>unreadable value &apos;%1&apos; for %2</source>
        <translation>valor ilegible &apos;%1&apos; para %2</translation>
    </message>
    <message>
        <source>value &apos;%1&apos; for %2 is not above 0</source>
        <translation>el valor &apos;%1&apos; para %2 no es mayor que 0</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 y %2 no se pueden usar juntas</translation>
    </message>
    <message>
        <source>%1 goes with --rate or --stock only, not with %2</source>
        <translation>%1 solo va con --rate o --stock, no con %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--decode needs a code line</source>
        <translation>--decode necesita una línea de código</translation>
    </message>
    <message>
        <source>--decode takes at most three code lines, not %1</source>
        <translation>--decode admite como máximo tres líneas de código, no %1</translation>
    </message>
    <message>
        <source>; see &apos;korvalo --help&apos;</source>
        <translation>; consulte &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>no se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>Print every setting of the core, FSB 100 to 300 MHz by 1 and multiplier 5 to 24 by 0.5, with its rating and clock.</source>
        <translation>Escribe cada ajuste del núcleo, FSB de 100 a 300 MHz de 1 en 1 y multiplicador de 5 a 24 de 0,5 en 0,5, con su rating y su reloj.</translation>
    </message>
    <message>
        <source>Print the best valid setting of the core within --max-fsb and --max-clock: the highest rating, then the lowest clock, then the lowest FSB.</source>
        <translation>Escribe el mejor ajuste válido del núcleo dentro de --max-fsb y --max-clock: el rating más alto, luego el reloj más bajo, luego el FSB más bajo.</translation>
    </message>
    <message>
        <source>With --best: the highest FSB in MHz.</source>
        <translation>Con --best: el FSB más alto en MHz.</translation>
    </message>
    <message>
        <source>With --best: the highest clock in MHz.</source>
        <translation>Con --best: el reloj más alto en MHz.</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma before the fraction.

Queries for --batch, one per line, fields separated by tabs or spaces;
blank lines and lines starting with # are skipped:
  rate CORE FSB MULTIPLIER
  decode LINE1 [LINE2 [LINE3]]

Exit status: 0 done, 1 invalid settings (--rate, --stock), no valid setting
within the limits (--best) or a bad batch line, 2 an unknown option, a
missing or unreadable value or a wrong combination.

Examples:
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</source>
        <translation>Los números admiten punto o coma antes de los decimales.

Consultas para --batch, una por línea, campos separados por tabuladores o
espacios; se omiten las líneas vacías y las que empiezan por #:
  rate NÚCLEO FSB MULTIPLICADOR
  decode LÍNEA1 [LÍNEA2 [LÍNEA3]]

Estado de salida: 0 hecho, 1 ajustes no válidos (--rate, --stock), ningún
ajuste válido dentro de los límites (--best) o una línea de batch errónea,
2 una opción desconocida, un valor que falta o ilegible o una combinación
errónea.

Ejemplos:
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</translation>
    </message>
    <message>
        <source>nothing to do: give --rate, --decode, --stock, --batch, --map or --best</source>
        <translation>nada que hacer: indique --rate, --decode, --stock, --batch, --map o --best</translation>
    </message>
    <message>
        <source>%1 goes with --rate, --stock, --map or --best only, not with %2</source>
        <translation>%1 solo va con --rate, --stock, --map o --best, no con %2</translation>
    </message>
    <message>
        <source>%1 goes with --best only, not with %2</source>
        <translation>%1 solo va con --best, no con %2</translation>
    </message>
    <message>
        <source>no valid setting lies within the limits</source>
        <translation>ningún ajuste válido queda dentro de los límites</translation>
    </message>
</context>
</TS>
