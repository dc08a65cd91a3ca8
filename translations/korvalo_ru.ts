<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>ABOUT</source>
        <translation>О ПРОГРАММЕ</translation>
    </message>
    <message>
        <source>Korvalo is free software and comes with no warranty. Its ratings are estimates from clock and cache; check your board&apos;s manual before you change any setting.</source>
        <translation>Korvalo — свободная программа без каких-либо гарантий. Рейтинги оценены по частоте и кэшу; прежде чем что-то менять, сверьтесь с руководством к плате.</translation>
    </message>
    <message>
        <source>Thanks goes to...</source>
        <translation>Спасибо…</translation>
    </message>
    <message>
        <source>the overclocking community,
everyone who reported a marking,
everyone who tested a new rating,
and you, for reading this far.</source>
        <translation>сообществу оверклокеров,
всем, кто прислал маркировку,
всем, кто проверял новый рейтинг,
и вам — за то, что дочитали.</translation>
    </message>
    <message>
        <source>Questions and reports: %1</source>
        <translation>Вопросы и сообщения: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>You found a secret!</source>
        <translation>Вы нашли секрет!</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>CPU core type</source>
        <translation>Ядро CPU</translation>
    </message>
    <message>
        <source>Front side bus (non DDR)</source>
        <translation>FSB (без DDR)</translation>
    </message>
    <message>
        <source>Front side bus</source>
        <translation>FSB</translation>
    </message>
    <message>
        <source>CPU multiplier</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>faster than current settings</source>
        <translation>быстрее текущего</translation>
    </message>
    <message>
        <source>slower than current settings</source>
        <translation>медленнее текущего</translation>
    </message>
    <message>
        <source>Select a different setting</source>
        <translation>Выберите другую модель</translation>
    </message>
</context>
<context>
    <name>CopyOffer</name>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>Скопировано в буфер обмена: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
</context>
<context>
    <name>CpuTypeWindow</name>
    <message>
        <source>CHANGE CPU TYPE</source>
        <translation>СМЕНА ТИПА CPU</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>STEPPING DECODER</source>
        <translation>ДЕКОДЕР СТЕППИНГА</translation>
    </message>
    <message>
        <source>Model code line</source>
        <translation>Строка с кодом модели</translation>
    </message>
    <message>
        <source>Batch code line</source>
        <translation>Строка с номером партии</translation>
    </message>
    <message>
        <source>Stepping code line</source>
        <translation>Строка со степпингом и датой</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Код: %1</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Серия: %1</translation>
    </message>
    <message>
        <source>Stepping: %1</source>
        <translation>Степпинг: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Front side bus clock</source>
        <translation>Частота FSB</translation>
    </message>
    <message>
        <source>Clock multiplier</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>CPU TYPE</source>
        <translation>ТИП CPU</translation>
    </message>
    <message>
        <source>CPU type</source>
        <translation>Тип CPU</translation>
    </message>
    <message>
        <source>STOCK
CHART</source>
        <translation>СЕРИЙНЫЕ
МОДЕЛИ</translation>
    </message>
    <message>
        <source>Stock chart</source>
        <translation>Серийные модели</translation>
    </message>
    <message>
        <source>STEPPING
DECODER</source>
        <translation>ДЕКОДЕР
СТЕППИНГА</translation>
    </message>
    <message>
        <source>Stepping decoder</source>
        <translation>Декодер степпинга</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>О ПРОГРАММЕ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Select CPU type, then move dials to change FSB and multiplier to your choice</source>
        <translation>Выберите тип CPU, затем задайте FSB и множитель ручками</translation>
    </message>
    <message>
        <source>Partner web site</source>
        <translation>Сайт партнёра</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>КОНЕЦ</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Закрывает программу</translation>
    </message>
    <message>
        <source>MINI</source>
        <translation>MINI</translation>
    </message>
    <message>
        <source>Opens the compact calculator</source>
        <translation>Открывает компактный калькулятор</translation>
    </message>
    <message>
        <source>No web browser could be opened. The partner site is at %1</source>
        <translation>Не удалось открыть браузер. Сайт партнёра: %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Invalid CPU settings!</source>
        <translation>Неверные параметры!</translation>
    </message>
    <message>
        <source>AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface</source>
        <extracomment>The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB, %4 the bus clock in MHz, %5 the socket (Socket A). Keep &quot;AMD&quot; and the units.</extracomment>
        <translation>AMD %1 %2+, %3KB L2, шина %4MHz, %5</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>КАРТА</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Карта рейтингов</translation>
    </message>
    <message>
        <source>Rating map (Ctrl+M)</source>
        <translation>Карта рейтингов (Ctrl+M)</translation>
    </message>
</context>
<context>
    <name>MarkingDecoder</name>
    <message>
        <source>Ceramic Pin Grid Array</source>
        <translation>керамический PGA</translation>
    </message>
    <message>
        <source>Organic Pin Grid Array</source>
        <translation>органический PGA</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Картридж</translation>
    </message>
    <message>
        <source>CPU type:</source>
        <translation>Тип CPU:</translation>
    </message>
    <message>
        <source>CPU speed:</source>
        <translation>Рейтинг CPU:</translation>
    </message>
    <message>
        <source>Packaging:</source>
        <translation>Корпус:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Напряжение:</translation>
    </message>
    <message>
        <source>Max temp:</source>
        <translation>Макс. темп.:</translation>
    </message>
    <message>
        <source>L2 cache:</source>
        <translation>Кэш L2:</translation>
    </message>
    <message>
        <source>System bus:</source>
        <translation>Шина:</translation>
    </message>
    <message>
        <source>Batch no:</source>
        <translation>Номер партии:</translation>
    </message>
    <message>
        <source>Stepping:</source>
        <translation>Степпинг:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Неделя:</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Серия:</translation>
    </message>
    <message>
        <source>Downgraded from:</source>
        <translation>Понижен с:</translation>
    </message>
</context>
<context>
    <name>RatingMapView</name>
    <message>
        <source>Rating of every setting. Arrow keys move the crosshair, Enter sets the dials there.</source>
        <translation>Рейтинг каждой настройки. Стрелки двигают перекрестие, Enter ставит туда регуляторы.</translation>
    </message>
    <message>
        <source>%1MHz × %2x = %3MHz → %4</source>
        <extracomment>A setting of the map: FSB, multiplier, clock and rating, as &quot;210MHz × 11.5x = 2415MHz → 3700+&quot;. Keep the units and the signs.</extracomment>
        <translation>%1MHz × %2x = %3MHz → %4</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшая</translation>
    </message>
    <message>
        <source>Front side bus clock (MHz)</source>
        <translation>Частота системной шины (MHz)</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Карта рейтингов</translation>
    </message>
</context>
<context>
    <name>RatingMapWindow</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Max FSB in MHz</source>
        <translation>Макс. FSB в MHz</translation>
    </message>
    <message>
        <source>Max clock in MHz</source>
        <translation>Макс. частота в MHz</translation>
    </message>
    <message>
        <source>Max FSB</source>
        <translation>Макс. FSB</translation>
    </message>
    <message>
        <source>Max clock</source>
        <translation>Макс. частота</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Сохранить PNG…</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Сохранить SVG…</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Сохранить CSV…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Изображение SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Таблица CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rating map: %1</source>
        <translation>Карта рейтингов: %1</translation>
    </message>
    <message>
        <source>No valid setting within the limits</source>
        <translation>Нет допустимой настройки в пределах</translation>
    </message>
    <message>
        <source>Best within limits: %1 at %2MHz × %3x</source>
        <extracomment>%1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.</extracomment>
        <translation>Лучшая в пределах: %1 при %2MHz × %3x</translation>
    </message>
    <message>
        <source>Save the rating map</source>
        <translation>Сохранить карту рейтингов</translation>
    </message>
    <message>
        <source>The map could not be saved as %1</source>
        <translation>Не удалось сохранить карту как %1</translation>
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
        <translation>Рисунок</translation>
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
        <translation>СЕРИЙНЫЕ МОДЕЛИ</translation>
    </message>
    <message>
        <source>BAD+ has been detected! Please report this to %1</source>
        <translation>Обнаружено BAD+! Пожалуйста, сообщите об этом: %1</translation>
    </message>
</context>
<context>
    <name>ToolTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>korvalo-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Print the rating, the clock and the summary of the settings, one per line.</source>
        <translation>Вывести рейтинг, частоту и сводку параметров, по одному в строке.</translation>
    </message>
    <message>
        <source>Decode the one to three code lines given as arguments and print the decoder&apos;s thirteen texts.</source>
        <translation>Расшифровать от одной до трёх строк кода из аргументов и вывести тринадцать строк декодера.</translation>
    </message>
    <message>
        <source>Print the 21 stock models, each compared with the rating of the settings.</source>
        <translation>Вывести 21 серийную модель, каждую в сравнении с рейтингом параметров.</translation>
    </message>
    <message>
        <source>Answer the queries on standard input, one result line per query (see below).</source>
        <translation>Ответить на запросы со стандартного ввода, по одной строке результата на запрос (см. ниже).</translation>
    </message>
    <message>
        <source>Core type, as the CPU type chooser sets it: morgan, palomino, thoroughbred, barton, amd64 or 1 to 4 (default palomino).</source>
        <translation>Тип ядра, как его задаёт выбор типа CPU: morgan, palomino, thoroughbred, barton, amd64 или от 1 до 4 (по умолчанию palomino).</translation>
    </message>
    <message>
        <source>core</source>
        <translation>ядро</translation>
    </message>
    <message>
        <source>Front-side-bus clock in MHz (default 133).</source>
        <translation>Частота FSB в MHz (по умолчанию 133).</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Clock multiplier (default 12.5).</source>
        <translation>Множитель (по умолчанию 12.5).</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Write JSON: one object, or one array with --stock.</source>
        <translation>Выводить JSON: один объект, с --stock — массив.</translation>
    </message>
    <message>
        <source>Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and
decodes the code lines printed on their packages. Without options it opens its
main window; &quot;korvalo mini&quot; and &quot;korvalo minieur&quot; open a compact window.</source>
        <translation>Korvalo оценивает параметры процессоров Athlon XP, Duron и Athlon64 и
расшифровывает строки кода, напечатанные на их корпусах. Без параметров
открывает главное окно; «korvalo mini» и «korvalo minieur» открывают компактное
окно.</translation>
    </message>
    <message>
        <source>With --decode: a code line of the package.</source>
        <translation>С --decode: строка кода с корпуса.</translation>
    </message>
    <message>
        <source>no display found; run &apos;korvalo --help&apos; for the terminal mode</source>
        <translation>дисплей не найден; терминальный режим описан в &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>СТРОКА</translation>
    </message>
    <message>
        <source>[LINE1 [LINE2 [LINE3]]]</source>
        <translation>[СТРОКА1 [СТРОКА2 [СТРОКА3]]]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>параметр &apos;%1&apos; не принимает значения</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>нет значения после &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown core &apos;%1&apos; for --core: use morgan, palomino, thoroughbred, barton, amd64 or 1 to 4</source>
        <translation>неизвестное ядро &apos;%1&apos; для --core: используйте morgan, palomino, thoroughbred, barton, amd64 или от 1 до 4</translation>
    </message>
    <message>
        <source>unreadable value &apos;%1&apos; for %2</source>
        <translation>нечитаемое значение &apos;%1&apos; для %2</translation>
    </message>
    <message>
        <source>value &apos;%1&apos; for %2 is not above 0</source>
        <translation>значение &apos;%1&apos; для %2 не больше 0</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 и %2 нельзя использовать вместе</translation>
    </message>
    <message>
        <source>%1 goes with --rate or --stock only, not with %2</source>
        <translation>%1 используется только с --rate или --stock, а не с %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--decode needs a code line</source>
        <translation>для --decode нужна строка кода</translation>
    </message>
    <message>
        <source>--decode takes at most three code lines, not %1</source>
        <translation>--decode принимает не более трёх строк кода, а не %1</translation>
    </message>
    <message>
        <source>; see &apos;korvalo --help&apos;</source>
        <translation>; см. &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>ошибка записи: %1</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>не удаётся прочитать стандартный ввод</translation>
    </message>
    <message>
        <source>Print every setting of the core, FSB 100 to 300 MHz by 1 and multiplier 5 to 24 by 0.5, with its rating and clock.</source>
        <translation>Вывести каждую настройку ядра, FSB от 100 до 300 MHz с шагом 1 и множитель от 5 до 24 с шагом 0,5, с рейтингом и частотой.</translation>
    </message>
    <message>
        <source>Print the best valid setting of the core within --max-fsb and --max-clock: the highest rating, then the lowest clock, then the lowest FSB.</source>
        <translation>Вывести лучшую допустимую настройку ядра в пределах --max-fsb и --max-clock: наибольший рейтинг, затем наименьшая частота, затем наименьшая FSB.</translation>
    </message>
    <message>
        <source>With --best: the highest FSB in MHz.</source>
        <translation>С --best: наибольшая FSB в MHz.</translation>
    </message>
    <message>
        <source>With --best: the highest clock in MHz.</source>
        <translation>С --best: наибольшая частота в MHz.</translation>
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
        <translation>Числа записываются с точкой или запятой перед дробной частью.

Запросы для --batch, по одному в строке, поля разделены табуляциями или
пробелами; пустые строки и строки, начинающиеся с #, пропускаются:
  rate ЯДРО FSB МНОЖИТЕЛЬ
  decode СТРОКА1 [СТРОКА2 [СТРОКА3]]

Код выхода: 0 готово, 1 неверные параметры (--rate, --stock), нет допустимой
настройки в пределах (--best) или ошибочная строка batch, 2 неизвестный
параметр, отсутствующее или нечитаемое значение или неверное сочетание.

Примеры:
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</translation>
    </message>
    <message>
        <source>nothing to do: give --rate, --decode, --stock, --batch, --map or --best</source>
        <translation>нечего делать: укажите --rate, --decode, --stock, --batch, --map или --best</translation>
    </message>
    <message>
        <source>%1 goes with --rate, --stock, --map or --best only, not with %2</source>
        <translation>%1 используется только с --rate, --stock, --map или --best, а не с %2</translation>
    </message>
    <message>
        <source>%1 goes with --best only, not with %2</source>
        <translation>%1 используется только с --best, а не с %2</translation>
    </message>
    <message>
        <source>no valid setting lies within the limits</source>
        <translation>ни одна допустимая настройка не лежит в пределах</translation>
    </message>
</context>
</TS>
