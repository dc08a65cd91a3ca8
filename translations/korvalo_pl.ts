<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>ABOUT</source>
        <translation>O PROGRAMIE</translation>
    </message>
    <message>
        <source>Korvalo is free software and comes with no warranty. Its ratings are estimates from clock and cache; check your board&apos;s manual before you change any setting.</source>
        <translation>Korvalo jest wolnym oprogramowaniem bez żadnej gwarancji. Ratingi są szacowane z taktowania i cache; przed zmianą ustawień zajrzyj do instrukcji płyty głównej.</translation>
    </message>
    <message>
        <source>Thanks goes to...</source>
        <translation>Podziękowania dla…</translation>
    </message>
    <message>
        <source>the overclocking community,
everyone who reported a marking,
everyone who tested a new rating,
and you, for reading this far.</source>
        <translation>społeczności overclockerów,
wszystkim, którzy zgłosili oznaczenie,
wszystkim, którzy testowali nowy rating,
i Tobie, że czytasz aż dotąd.</translation>
    </message>
    <message>
        <source>Questions and reports: %1</source>
        <translation>Pytania i zgłoszenia: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>You found a secret!</source>
        <translation>Odkryto sekret!</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>CPU core type</source>
        <translation>Rdzeń CPU</translation>
    </message>
    <message>
        <source>Front side bus (non DDR)</source>
        <translation>FSB (bez DDR)</translation>
    </message>
    <message>
        <source>Front side bus</source>
        <translation>FSB</translation>
    </message>
    <message>
        <source>CPU multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>faster than current settings</source>
        <translation>szybszy niż obecny</translation>
    </message>
    <message>
        <source>slower than current settings</source>
        <translation>wolniejszy niż obecny</translation>
    </message>
    <message>
        <source>Select a different setting</source>
        <translation>Wybierz inny model</translation>
    </message>
</context>
<context>
    <name>CopyOffer</name>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>Skopiowano do schowka: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
</context>
<context>
    <name>CpuTypeWindow</name>
    <message>
        <source>CHANGE CPU TYPE</source>
        <translation>ZMIEŃ TYP CPU</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>STEPPING DECODER</source>
        <translation>DEKODER STEPPINGU</translation>
    </message>
    <message>
        <source>Model code line</source>
        <translation>Wiersz z kodem modelu</translation>
    </message>
    <message>
        <source>Batch code line</source>
        <translation>Wiersz z numerem partii</translation>
    </message>
    <message>
        <source>Stepping code line</source>
        <translation>Wiersz ze steppingiem i datą</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Kod: %1</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Nr seryjny: %1</translation>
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
        <translation>Taktowanie FSB</translation>
    </message>
    <message>
        <source>Clock multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>CPU TYPE</source>
        <translation>TYP CPU</translation>
    </message>
    <message>
        <source>CPU type</source>
        <translation>Typ CPU</translation>
    </message>
    <message>
        <source>STOCK
CHART</source>
        <translation>MODELE
SERYJNE</translation>
    </message>
    <message>
        <source>Stock chart</source>
        <translation>Modele seryjne</translation>
    </message>
    <message>
        <source>STEPPING
DECODER</source>
        <translation>DEKODER
STEPPINGU</translation>
    </message>
    <message>
        <source>Stepping decoder</source>
        <translation>Dekoder steppingu</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>O PROGRAMIE</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Select CPU type, then move dials to change FSB and multiplier to your choice</source>
        <translation>Wybierz typ CPU, a potem ustaw FSB i mnożnik pokrętłami</translation>
    </message>
    <message>
        <source>Partner web site</source>
        <translation>Strona partnera</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>WYJDŹ</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>MINI</source>
        <translation>MINI</translation>
    </message>
    <message>
        <source>Opens the compact calculator</source>
        <translation>Otwiera kompaktowy kalkulator</translation>
    </message>
    <message>
        <source>No web browser could be opened. The partner site is at %1</source>
        <translation>Nie udało się otworzyć przeglądarki. Strona partnera: %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Invalid CPU settings!</source>
        <translation>Błędne ustawienia!</translation>
    </message>
    <message>
        <source>AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface</source>
        <extracomment>The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB, %4 the bus clock in MHz, %5 the socket (Socket A). Keep &quot;AMD&quot; and the units.</extracomment>
        <translation>AMD %1 %2+, %3KB L2, magistrala %4MHz, %5</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAPA</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Mapa ratingów</translation>
    </message>
    <message>
        <source>Rating map (Ctrl+M)</source>
        <translation>Mapa ratingów (Ctrl+M)</translation>
    </message>
</context>
<context>
    <name>MarkingDecoder</name>
    <message>
        <source>Ceramic Pin Grid Array</source>
        <translation>PGA ceramiczny</translation>
    </message>
    <message>
        <source>Organic Pin Grid Array</source>
        <translation>PGA organiczny</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>CPU type:</source>
        <translation>Typ CPU:</translation>
    </message>
    <message>
        <source>CPU speed:</source>
        <translation>Rating CPU:</translation>
    </message>
    <message>
        <source>Packaging:</source>
        <translation>Obudowa:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Napięcie:</translation>
    </message>
    <message>
        <source>Max temp:</source>
        <translation>Maks. temp.:</translation>
    </message>
    <message>
        <source>L2 cache:</source>
        <translation>Cache L2:</translation>
    </message>
    <message>
        <source>System bus:</source>
        <translation>Magistrala:</translation>
    </message>
    <message>
        <source>Batch no:</source>
        <translation>Nr partii:</translation>
    </message>
    <message>
        <source>Stepping:</source>
        <translation>Stepping:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Rok:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Tydzień:</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Partia:</translation>
    </message>
    <message>
        <source>Downgraded from:</source>
        <translation>Obniżony z:</translation>
    </message>
</context>
<context>
    <name>RatingMapView</name>
    <message>
        <source>Rating of every setting. Arrow keys move the crosshair, Enter sets the dials there.</source>
        <translation>Rating każdego ustawienia. Strzałki przesuwają celownik, Enter ustawia tam pokrętła.</translation>
    </message>
    <message>
        <source>%1MHz × %2x = %3MHz → %4</source>
        <extracomment>A setting of the map: FSB, multiplier, clock and rating, as &quot;210MHz × 11.5x = 2415MHz → 3700+&quot;. Keep the units and the signs.</extracomment>
        <translation>%1MHz × %2x = %3MHz → %4</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepsze</translation>
    </message>
    <message>
        <source>Front side bus clock (MHz)</source>
        <translation>Zegar magistrali FSB (MHz)</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Mapa ratingów</translation>
    </message>
</context>
<context>
    <name>RatingMapWindow</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Max FSB in MHz</source>
        <translation>Maks. FSB w MHz</translation>
    </message>
    <message>
        <source>Max clock in MHz</source>
        <translation>Maks. zegar w MHz</translation>
    </message>
    <message>
        <source>Max FSB</source>
        <translation>Maks. FSB</translation>
    </message>
    <message>
        <source>Max clock</source>
        <translation>Maks. zegar</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Zapisz PNG…</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Zapisz SVG…</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Zapisz CSV…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Obraz SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rating map: %1</source>
        <translation>Mapa ratingów: %1</translation>
    </message>
    <message>
        <source>No valid setting within the limits</source>
        <translation>Brak poprawnego ustawienia w granicach</translation>
    </message>
    <message>
        <source>Best within limits: %1 at %2MHz × %3x</source>
        <extracomment>%1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.</extracomment>
        <translation>Najlepsze w granicach: %1 przy %2MHz × %3x</translation>
    </message>
    <message>
        <source>Save the rating map</source>
        <translation>Zapisz mapę ratingów</translation>
    </message>
    <message>
        <source>The map could not be saved as %1</source>
        <translation>Nie udało się zapisać mapy jako %1</translation>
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
        <translation>Rysunek</translation>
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
        <translation>MODELE SERYJNE</translation>
    </message>
    <message>
        <source>BAD+ has been detected! Please report this to %1</source>
        <translation>Wykryto BAD+! Zgłoś to proszę na adres %1</translation>
    </message>
</context>
<context>
    <name>ToolTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>korvalo-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokazuje wersję i kończy.</translation>
    </message>
    <message>
        <source>Print the rating, the clock and the summary of the settings, one per line.</source>
        <translation>Wypisuje rating, taktowanie i podsumowanie ustawień, każde w osobnym wierszu.</translation>
    </message>
    <message>
        <source>Decode the one to three code lines given as arguments and print the decoder&apos;s thirteen texts.</source>
        <translation>Dekoduje od jednego do trzech wierszy kodu podanych jako argumenty i wypisuje trzynaście tekstów dekodera.</translation>
    </message>
    <message>
        <source>Print the 21 stock models, each compared with the rating of the settings.</source>
        <translation>Wypisuje 21 modeli seryjnych, każdy w porównaniu z ratingiem ustawień.</translation>
    </message>
    <message>
        <source>Answer the queries on standard input, one result line per query (see below).</source>
        <translation>Odpowiada na zapytania ze standardowego wejścia, jeden wiersz wyniku na zapytanie (zob. niżej).</translation>
    </message>
    <message>
        <source>Core type, as the CPU type chooser sets it: morgan, palomino, thoroughbred, barton, amd64 or 1 to 4 (default palomino).</source>
        <translation>Typ rdzenia, jak ustawia go wybór typu CPU: morgan, palomino, thoroughbred, barton, amd64 lub od 1 do 4 (domyślnie palomino).</translation>
    </message>
    <message>
        <source>core</source>
        <translation>rdzeń</translation>
    </message>
    <message>
        <source>Front-side-bus clock in MHz (default 133).</source>
        <translation>Taktowanie FSB w MHz (domyślnie 133).</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Clock multiplier (default 12.5).</source>
        <translation>Mnożnik (domyślnie 12.5).</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Write JSON: one object, or one array with --stock.</source>
        <translation>Wypisuje JSON: jeden obiekt albo tablicę przy --stock.</translation>
    </message>
    <message>
        <source>Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and
decodes the code lines printed on their packages. Without options it opens its
main window; &quot;korvalo mini&quot; and &quot;korvalo minieur&quot; open a compact window.</source>
        <translation>Korvalo ocenia ustawienia procesorów Athlon XP, Duron i Athlon64 i dekoduje
wiersze kodu nadrukowane na ich obudowach. Bez opcji otwiera okno główne;
„korvalo mini” i „korvalo minieur” otwierają okno kompaktowe.</translation>
    </message>
    <message>
        <source>With --decode: a code line of the package.</source>
        <translation>Z --decode: wiersz kodu z obudowy.</translation>
    </message>
    <message>
        <source>no display found; run &apos;korvalo --help&apos; for the terminal mode</source>
        <translation>nie znaleziono ekranu; tryb terminalowy opisuje &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>WIERSZ</translation>
    </message>
    <message>
        <source>[LINE1 [LINE2 [LINE3]]]</source>
        <translation>[WIERSZ1 [WIERSZ2 [WIERSZ3]]]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>opcja &apos;%1&apos; nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>brak wartości po &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown core &apos;%1&apos; for --core: use morgan, palomino, thoroughbred, barton, amd64 or 1 to 4</source>
        <translation>nieznany rdzeń &apos;%1&apos; dla --core: użyj morgan, palomino, thoroughbred, barton, amd64 lub od 1 do 4</translation>
    </message>
    <message>
        <source>unreadable value &apos;%1&apos; for %2</source>
        <translation>nieczytelna wartość &apos;%1&apos; dla %2</translation>
    </message>
    <message>
        <source>value &apos;%1&apos; for %2 is not above 0</source>
        <translation>wartość &apos;%1&apos; dla %2 nie jest większa od 0</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 i %2 nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>%1 goes with --rate or --stock only, not with %2</source>
        <translation>%1 działa tylko z --rate lub --stock, nie z %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--decode needs a code line</source>
        <translation>--decode wymaga wiersza kodu</translation>
    </message>
    <message>
        <source>--decode takes at most three code lines, not %1</source>
        <translation>--decode przyjmuje najwyżej trzy wiersze kodu, nie %1</translation>
    </message>
    <message>
        <source>; see &apos;korvalo --help&apos;</source>
        <translation>; zobacz &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>błąd zapisu: %1</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>nie można odczytać standardowego wejścia</translation>
    </message>
    <message>
        <source>Print every setting of the core, FSB 100 to 300 MHz by 1 and multiplier 5 to 24 by 0.5, with its rating and clock.</source>
        <translation>Wypisuje każde ustawienie rdzenia, FSB od 100 do 300 MHz co 1 i mnożnik od 5 do 24 co 0,5, z ratingiem i zegarem.</translation>
    </message>
    <message>
        <source>Print the best valid setting of the core within --max-fsb and --max-clock: the highest rating, then the lowest clock, then the lowest FSB.</source>
        <translation>Wypisuje najlepsze poprawne ustawienie rdzenia w granicach --max-fsb i --max-clock: najwyższy rating, potem najniższy zegar, potem najniższy FSB.</translation>
    </message>
    <message>
        <source>With --best: the highest FSB in MHz.</source>
        <translation>Z --best: najwyższy FSB w MHz.</translation>
    </message>
    <message>
        <source>With --best: the highest clock in MHz.</source>
        <translation>Z --best: najwyższy zegar w MHz.</translation>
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
        <translation>Liczby przyjmują kropkę lub przecinek przed częścią ułamkową.

Zapytania dla --batch, po jednym w wierszu, pola oddzielone tabulatorami lub
spacjami; puste wiersze i wiersze zaczynające się od # są pomijane:
  rate RDZEŃ FSB MNOŻNIK
  decode WIERSZ1 [WIERSZ2 [WIERSZ3]]

Kod wyjścia: 0 gotowe, 1 błędne ustawienia (--rate, --stock), brak poprawnego
ustawienia w granicach (--best) lub błędny wiersz batch, 2 nieznana opcja,
brakująca lub nieczytelna wartość albo zła kombinacja.

Przykłady:
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</translation>
    </message>
    <message>
        <source>nothing to do: give --rate, --decode, --stock, --batch, --map or --best</source>
        <translation>nic do zrobienia: podaj --rate, --decode, --stock, --batch, --map lub --best</translation>
    </message>
    <message>
        <source>%1 goes with --rate, --stock, --map or --best only, not with %2</source>
        <translation>%1 działa tylko z --rate, --stock, --map lub --best, nie z %2</translation>
    </message>
    <message>
        <source>%1 goes with --best only, not with %2</source>
        <translation>%1 działa tylko z --best, nie z %2</translation>
    </message>
    <message>
        <source>no valid setting lies within the limits</source>
        <translation>żadne poprawne ustawienie nie mieści się w granicach</translation>
    </message>
</context>
</TS>
