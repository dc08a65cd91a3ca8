<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>Korvalo is free software and comes with no warranty. Its ratings are estimates from clock and cache; check your board&apos;s manual before you change any setting.</source>
        <translation>Korvalo ist freie Software ohne jede Gewährleistung. Die Ratings sind Schätzungen aus Takt und Cache; lesen Sie das Handbuch Ihres Boards, bevor Sie etwas einstellen.</translation>
    </message>
    <message>
        <source>Thanks goes to...</source>
        <translation>Dank an …</translation>
    </message>
    <message>
        <source>the overclocking community,
everyone who reported a marking,
everyone who tested a new rating,
and you, for reading this far.</source>
        <translation>die Übertakter-Gemeinde,
alle, die eine Markierung gemeldet haben,
alle, die ein neues Rating getestet haben,
und Sie, weil Sie bis hier gelesen haben.</translation>
    </message>
    <message>
        <source>Questions and reports: %1</source>
        <translation>Fragen und Meldungen: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>You found a secret!</source>
        <translation>Sie haben ein Geheimnis gefunden!</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>CPU core type</source>
        <translation>CPU-Kern</translation>
    </message>
    <message>
        <source>Front side bus (non DDR)</source>
        <translation>FSB-Takt (ohne DDR)</translation>
    </message>
    <message>
        <source>Front side bus</source>
        <translation>FSB-Takt</translation>
    </message>
    <message>
        <source>CPU multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>faster than current settings</source>
        <translation>schneller als jetzt</translation>
    </message>
    <message>
        <source>slower than current settings</source>
        <translation>langsamer als jetzt</translation>
    </message>
    <message>
        <source>Select a different setting</source>
        <translation>Anderes Modell wählen</translation>
    </message>
</context>
<context>
    <name>CopyOffer</name>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>In die Zwischenablage kopiert: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>CpuTypeWindow</name>
    <message>
        <source>CHANGE CPU TYPE</source>
        <translation>CPU-TYP WECHSELN</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>STEPPING DECODER</source>
        <translation>STEPPING-DECODER</translation>
    </message>
    <message>
        <source>Model code line</source>
        <translation>Zeile mit dem Modellcode</translation>
    </message>
    <message>
        <source>Batch code line</source>
        <translation>Zeile mit der Chargennummer</translation>
    </message>
    <message>
        <source>Stepping code line</source>
        <translation>Zeile mit Stepping und Datum</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Serien-Nr.: %1</translation>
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
        <translation>FSB-Takt</translation>
    </message>
    <message>
        <source>Clock multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>CPU TYPE</source>
        <translation>CPU-TYP</translation>
    </message>
    <message>
        <source>CPU type</source>
        <translation>CPU-Typ</translation>
    </message>
    <message>
        <source>STOCK
CHART</source>
        <translation>SERIEN-
MODELLE</translation>
    </message>
    <message>
        <source>Stock chart</source>
        <translation>Serienmodelle</translation>
    </message>
    <message>
        <source>STEPPING
DECODER</source>
        <translation>STEPPING-
DECODER</translation>
    </message>
    <message>
        <source>Stepping decoder</source>
        <translation>Stepping-Decoder</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Korvalo</translation>
    </message>
    <message>
        <source>Select CPU type, then move dials to change FSB and multiplier to your choice</source>
        <translation>CPU-Typ wählen, dann FSB und Multiplikator an den Drehknöpfen einstellen</translation>
    </message>
    <message>
        <source>Partner web site</source>
        <translation>Website des Partners</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>MINI</source>
        <translation>MINI</translation>
    </message>
    <message>
        <source>Opens the compact calculator</source>
        <translation>Öffnet den kompakten Rechner</translation>
    </message>
    <message>
        <source>No web browser could be opened. The partner site is at %1</source>
        <translation>Es ließ sich kein Webbrowser öffnen. Die Website des Partners ist %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Invalid CPU settings!</source>
        <translation>Ungültige Einstellungen!</translation>
    </message>
    <message>
        <source>AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface</source>
        <extracomment>The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB, %4 the bus clock in MHz, %5 the socket (Socket A). Keep &quot;AMD&quot; and the units.</extracomment>
        <translation>AMD %1 %2+, %3KB L2, %4MHz Bus, %5</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Rating-Karte</translation>
    </message>
    <message>
        <source>Rating map (Ctrl+M)</source>
        <translation>Rating-Karte (Strg+M)</translation>
    </message>
</context>
<context>
    <name>MarkingDecoder</name>
    <message>
        <source>Ceramic Pin Grid Array</source>
        <translation>Keramik-PGA</translation>
    </message>
    <message>
        <source>Organic Pin Grid Array</source>
        <translation>Organisches PGA</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Steckkarte</translation>
    </message>
    <message>
        <source>CPU type:</source>
        <translation>CPU-Typ:</translation>
    </message>
    <message>
        <source>CPU speed:</source>
        <translation>CPU-Rating:</translation>
    </message>
    <message>
        <source>Packaging:</source>
        <translation>Gehäuse:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Max temp:</source>
        <translation>Max. Temp.:</translation>
    </message>
    <message>
        <source>L2 cache:</source>
        <translation>L2-Cache:</translation>
    </message>
    <message>
        <source>System bus:</source>
        <translation>Systembus:</translation>
    </message>
    <message>
        <source>Batch no:</source>
        <translation>Chargen-Nr.:</translation>
    </message>
    <message>
        <source>Stepping:</source>
        <translation>Stepping:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Woche:</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>Downgraded from:</source>
        <translation>Herabgestuft von:</translation>
    </message>
</context>
<context>
    <name>RatingMapView</name>
    <message>
        <source>Rating of every setting. Arrow keys move the crosshair, Enter sets the dials there.</source>
        <translation>Rating jeder Einstellung. Pfeiltasten bewegen das Fadenkreuz, Enter stellt die Drehregler dorthin.</translation>
    </message>
    <message>
        <source>%1MHz × %2x = %3MHz → %4</source>
        <extracomment>A setting of the map: FSB, multiplier, clock and rating, as &quot;210MHz × 11.5x = 2415MHz → 3700+&quot;. Keep the units and the signs.</extracomment>
        <translation>%1MHz × %2x = %3MHz → %4</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>Front side bus clock (MHz)</source>
        <translation>Front-Side-Bus-Takt (MHz)</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplikator</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Rating-Karte</translation>
    </message>
</context>
<context>
    <name>RatingMapWindow</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Max FSB in MHz</source>
        <translation>Max. FSB in MHz</translation>
    </message>
    <message>
        <source>Max clock in MHz</source>
        <translation>Max. Takt in MHz</translation>
    </message>
    <message>
        <source>Max FSB</source>
        <translation>Max. FSB</translation>
    </message>
    <message>
        <source>Max clock</source>
        <translation>Max. Takt</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>PNG speichern…</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>SVG speichern…</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>CSV speichern…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Rating map: %1</source>
        <translation>Rating-Karte: %1</translation>
    </message>
    <message>
        <source>No valid setting within the limits</source>
        <translation>Keine gültige Einstellung innerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Best within limits: %1 at %2MHz × %3x</source>
        <extracomment>%1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.</extracomment>
        <translation>Beste innerhalb der Grenzen: %1 bei %2MHz × %3x</translation>
    </message>
    <message>
        <source>Save the rating map</source>
        <translation>Rating-Karte speichern</translation>
    </message>
    <message>
        <source>The map could not be saved as %1</source>
        <translation>Die Karte konnte nicht als %1 gespeichert werden</translation>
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
        <translation>Zeichnung</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StockChartWindow</name>
    <message>
        <source>STOCK CHART</source>
        <translation>SERIENMODELLE</translation>
    </message>
    <message>
        <source>BAD+ has been detected! Please report this to %1</source>
        <translation>BAD+ erkannt! Bitte melden Sie das an %1</translation>
    </message>
</context>
<context>
    <name>ToolTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>korvalo-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the rating, the clock and the summary of the settings, one per line.</source>
        <translation>Rating, Takt und Zusammenfassung der Einstellungen ausgeben, je eine Zeile.</translation>
    </message>
    <message>
        <source>Decode the one to three code lines given as arguments and print the decoder&apos;s thirteen texts.</source>
        <translation>Die ein bis drei als Argumente gegebenen Codezeilen entschlüsseln und die dreizehn Texte des Decoders ausgeben.</translation>
    </message>
    <message>
        <source>Print the 21 stock models, each compared with the rating of the settings.</source>
        <translation>Die 21 Serienmodelle ausgeben, jedes verglichen mit dem Rating der Einstellungen.</translation>
    </message>
    <message>
        <source>Answer the queries on standard input, one result line per query (see below).</source>
        <translation>Die Anfragen von der Standardeingabe beantworten, eine Ergebniszeile je Anfrage (siehe unten).</translation>
    </message>
    <message>
        <source>Core type, as the CPU type chooser sets it: morgan, palomino, thoroughbred, barton, amd64 or 1 to 4 (default palomino).</source>
        <translation>Kerntyp, wie ihn die CPU-Typ-Auswahl setzt: morgan, palomino, thoroughbred, barton, amd64 oder 1 bis 4 (Vorgabe palomino).</translation>
    </message>
    <message>
        <source>core</source>
        <translation>Kern</translation>
    </message>
    <message>
        <source>Front-side-bus clock in MHz (default 133).</source>
        <translation>FSB-Takt in MHz (Vorgabe 133).</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Clock multiplier (default 12.5).</source>
        <translation>Multiplikator (Vorgabe 12.5).</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Write JSON: one object, or one array with --stock.</source>
        <translation>JSON schreiben: ein Objekt, bei --stock ein Array.</translation>
    </message>
    <message>
        <source>Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and
decodes the code lines printed on their packages. Without options it opens its
main window; &quot;korvalo mini&quot; and &quot;korvalo minieur&quot; open a compact window.</source>
        <translation>Korvalo bewertet die Einstellungen von Athlon-XP-, Duron- und
Athlon64-Prozessoren und entschlüsselt die auf ihre Gehäuse gedruckten
Codezeilen. Ohne Optionen öffnet es sein Hauptfenster; &quot;korvalo mini&quot; und
&quot;korvalo minieur&quot; öffnen ein kompaktes Fenster.</translation>
    </message>
    <message>
        <source>With --decode: a code line of the package.</source>
        <translation>Mit --decode: eine Codezeile des Gehäuses.</translation>
    </message>
    <message>
        <source>no display found; run &apos;korvalo --help&apos; for the terminal mode</source>
        <translation>keine Anzeige gefunden; &apos;korvalo --help&apos; erklärt den Terminalmodus</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>ZEILE</translation>
    </message>
    <message>
        <source>[LINE1 [LINE2 [LINE3]]]</source>
        <translation>[ZEILE1 [ZEILE2 [ZEILE3]]]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>fehlender Wert nach &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown core &apos;%1&apos; for --core: use morgan, palomino, thoroughbred, barton, amd64 or 1 to 4</source>
        <translation>unbekannter Kern &apos;%1&apos; für --core: morgan, palomino, thoroughbred, barton, amd64 oder 1 bis 4 angeben</translation>
    </message>
    <message>
        <source>unreadable value &apos;%1&apos; for %2</source>
        <translation>unlesbarer Wert &apos;%1&apos; für %2</translation>
    </message>
    <message>
        <source>value &apos;%1&apos; for %2 is not above 0</source>
        <translation>Wert &apos;%1&apos; für %2 ist nicht größer als 0</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>%1 goes with --rate or --stock only, not with %2</source>
        <translation>%1 gehört nur zu --rate oder --stock, nicht zu %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--decode needs a code line</source>
        <translation>--decode braucht eine Codezeile</translation>
    </message>
    <message>
        <source>--decode takes at most three code lines, not %1</source>
        <translation>--decode nimmt höchstens drei Codezeilen, nicht %1</translation>
    </message>
    <message>
        <source>; see &apos;korvalo --help&apos;</source>
        <translation>; siehe &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>Schreibfehler: %1</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Print every setting of the core, FSB 100 to 300 MHz by 1 and multiplier 5 to 24 by 0.5, with its rating and clock.</source>
        <translation>Jede Einstellung des Kerns ausgeben, FSB 100 bis 300 MHz in 1er-Schritten und Multiplikator 5 bis 24 in 0,5er-Schritten, mit Rating und Takt.</translation>
    </message>
    <message>
        <source>Print the best valid setting of the core within --max-fsb and --max-clock: the highest rating, then the lowest clock, then the lowest FSB.</source>
        <translation>Die beste gültige Einstellung des Kerns innerhalb von --max-fsb und --max-clock ausgeben: das höchste Rating, dann der niedrigste Takt, dann der niedrigste FSB.</translation>
    </message>
    <message>
        <source>With --best: the highest FSB in MHz.</source>
        <translation>Mit --best: der höchste FSB in MHz.</translation>
    </message>
    <message>
        <source>With --best: the highest clock in MHz.</source>
        <translation>Mit --best: der höchste Takt in MHz.</translation>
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
        <translation>Zahlen nehmen Punkt oder Komma vor den Nachkommastellen.

Anfragen für --batch, eine je Zeile, Felder durch Tabulatoren oder Leerzeichen
getrennt; leere Zeilen und Zeilen, die mit # beginnen, werden übersprungen:
  rate KERN FSB MULTIPLIKATOR
  decode ZEILE1 [ZEILE2 [ZEILE3]]

Exit-Status: 0 erledigt, 1 ungültige Einstellungen (--rate, --stock), keine
gültige Einstellung innerhalb der Grenzen (--best) oder eine fehlerhafte
Batch-Zeile, 2 eine unbekannte Option, ein fehlender oder unlesbarer Wert oder
eine falsche Kombination.

Beispiele:
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</translation>
    </message>
    <message>
        <source>nothing to do: give --rate, --decode, --stock, --batch, --map or --best</source>
        <translation>nichts zu tun: --rate, --decode, --stock, --batch, --map oder --best angeben</translation>
    </message>
    <message>
        <source>%1 goes with --rate, --stock, --map or --best only, not with %2</source>
        <translation>%1 gehört nur zu --rate, --stock, --map oder --best, nicht zu %2</translation>
    </message>
    <message>
        <source>%1 goes with --best only, not with %2</source>
        <translation>%1 gehört nur zu --best, nicht zu %2</translation>
    </message>
    <message>
        <source>no valid setting lies within the limits</source>
        <translation>keine gültige Einstellung liegt innerhalb der Grenzen</translation>
    </message>
</context>
</TS>
