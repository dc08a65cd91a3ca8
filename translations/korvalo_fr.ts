<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>Korvalo is free software and comes with no warranty. Its ratings are estimates from clock and cache; check your board&apos;s manual before you change any setting.</source>
        <translation>Korvalo est un logiciel libre, fourni sans garantie. Ses ratings sont estimés d’après la fréquence et le cache ; lisez le manuel de votre carte mère avant tout réglage.</translation>
    </message>
    <message>
        <source>Thanks goes to...</source>
        <translation>Merci à…</translation>
    </message>
    <message>
        <source>the overclocking community,
everyone who reported a marking,
everyone who tested a new rating,
and you, for reading this far.</source>
        <translation>la communauté de l’overclocking,
ceux qui ont signalé un marquage,
ceux qui ont testé un nouveau rating,
et vous, pour avoir lu jusqu’ici.</translation>
    </message>
    <message>
        <source>Questions and reports: %1</source>
        <translation>Questions et rapports : %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>You found a secret!</source>
        <translation>Vous avez trouvé un secret !</translation>
    </message>
</context>
<context>
    <name>CompactWindow</name>
    <message>
        <source>CPU core type</source>
        <translation>Cœur CPU</translation>
    </message>
    <message>
        <source>Front side bus (non DDR)</source>
        <translation>FSB (hors DDR)</translation>
    </message>
    <message>
        <source>Front side bus</source>
        <translation>FSB</translation>
    </message>
    <message>
        <source>CPU multiplier</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>faster than current settings</source>
        <translation>plus rapide que l’actuel</translation>
    </message>
    <message>
        <source>slower than current settings</source>
        <translation>plus lent que l’actuel</translation>
    </message>
    <message>
        <source>Select a different setting</source>
        <translation>Choisissez un autre modèle</translation>
    </message>
</context>
<context>
    <name>CopyOffer</name>
    <message>
        <source>Copied to the clipboard: %1</source>
        <translation>Copié dans le presse-papiers : %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>CpuTypeWindow</name>
    <message>
        <source>CHANGE CPU TYPE</source>
        <translation>CHANGER DE TYPE DE CPU</translation>
    </message>
</context>
<context>
    <name>DecoderWindow</name>
    <message>
        <source>STEPPING DECODER</source>
        <translation>DÉCODEUR DE STEPPING</translation>
    </message>
    <message>
        <source>Model code line</source>
        <translation>Ligne du code de modèle</translation>
    </message>
    <message>
        <source>Batch code line</source>
        <translation>Ligne du lot</translation>
    </message>
    <message>
        <source>Stepping code line</source>
        <translation>Ligne du stepping et de la date</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code : %1</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Série : %1</translation>
    </message>
    <message>
        <source>Stepping: %1</source>
        <translation>Stepping : %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Front side bus clock</source>
        <translation>Fréquence du FSB</translation>
    </message>
    <message>
        <source>Clock multiplier</source>
        <translation>Coefficient multiplicateur</translation>
    </message>
    <message>
        <source>CPU TYPE</source>
        <translation>TYPE CPU</translation>
    </message>
    <message>
        <source>CPU type</source>
        <translation>Type de CPU</translation>
    </message>
    <message>
        <source>STOCK
CHART</source>
        <translation>MODÈLES
DE SÉRIE</translation>
    </message>
    <message>
        <source>Stock chart</source>
        <translation>Modèles de série</translation>
    </message>
    <message>
        <source>STEPPING
DECODER</source>
        <translation>DÉCODEUR
STEPPING</translation>
    </message>
    <message>
        <source>Stepping decoder</source>
        <translation>Décodeur de stepping</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Korvalo</translation>
    </message>
    <message>
        <source>Select CPU type, then move dials to change FSB and multiplier to your choice</source>
        <translation>Choisissez le type de CPU, puis réglez le FSB et le coefficient aux molettes</translation>
    </message>
    <message>
        <source>Partner web site</source>
        <translation>Site web du partenaire</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>FIN</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>MINI</source>
        <translation>MINI</translation>
    </message>
    <message>
        <source>Opens the compact calculator</source>
        <translation>Ouvre la calculatrice compacte</translation>
    </message>
    <message>
        <source>No web browser could be opened. The partner site is at %1</source>
        <translation>Aucun navigateur n’a pu être ouvert. Le site du partenaire est %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>Invalid CPU settings!</source>
        <translation>Réglages invalides !</translation>
    </message>
    <message>
        <source>AMD %1 %2+, %3KB L2, %4MHz bus, %5 interface</source>
        <extracomment>The summary line. %1 is the family (AthlonXP), %2 the rating, %3 the L2 cache in KB, %4 the bus clock in MHz, %5 the socket (Socket A). Keep &quot;AMD&quot; and the units.</extracomment>
        <translation>AMD %1 %2+, %3KB L2, bus %4MHz, %5</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>CARTE</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Carte des ratings</translation>
    </message>
    <message>
        <source>Rating map (Ctrl+M)</source>
        <translation>Carte des ratings (Ctrl+M)</translation>
    </message>
</context>
<context>
    <name>MarkingDecoder</name>
    <message>
        <source>Ceramic Pin Grid Array</source>
        <translation>PGA céramique</translation>
    </message>
    <message>
        <source>Organic Pin Grid Array</source>
        <translation>PGA organique</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>CPU type:</source>
        <translation>Type de CPU :</translation>
    </message>
    <message>
        <source>CPU speed:</source>
        <translation>Rating CPU :</translation>
    </message>
    <message>
        <source>Packaging:</source>
        <translation>Boîtier :</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Tension :</translation>
    </message>
    <message>
        <source>Max temp:</source>
        <translation>Temp. max :</translation>
    </message>
    <message>
        <source>L2 cache:</source>
        <translation>Cache L2 :</translation>
    </message>
    <message>
        <source>System bus:</source>
        <translation>Bus système :</translation>
    </message>
    <message>
        <source>Batch no:</source>
        <translation>N° de lot :</translation>
    </message>
    <message>
        <source>Stepping:</source>
        <translation>Stepping :</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Semaine :</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>Lot :</translation>
    </message>
    <message>
        <source>Downgraded from:</source>
        <translation>Déclassé de :</translation>
    </message>
</context>
<context>
    <name>RatingMapView</name>
    <message>
        <source>Rating of every setting. Arrow keys move the crosshair, Enter sets the dials there.</source>
        <translation>Rating de chaque réglage. Les flèches déplacent le réticule, Entrée y tourne les molettes.</translation>
    </message>
    <message>
        <source>%1MHz × %2x = %3MHz → %4</source>
        <extracomment>A setting of the map: FSB, multiplier, clock and rating, as &quot;210MHz × 11.5x = 2415MHz → 3700+&quot;. Keep the units and the signs.</extracomment>
        <translation>%1MHz × %2x = %3MHz → %4</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Front side bus clock (MHz)</source>
        <translation>Horloge du bus système (MHz)</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Rating map</source>
        <translation>Carte des ratings</translation>
    </message>
</context>
<context>
    <name>RatingMapWindow</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Max FSB in MHz</source>
        <translation>FSB max. en MHz</translation>
    </message>
    <message>
        <source>Max clock in MHz</source>
        <translation>Horloge max. en MHz</translation>
    </message>
    <message>
        <source>Max FSB</source>
        <translation>FSB max.</translation>
    </message>
    <message>
        <source>Max clock</source>
        <translation>Horloge max.</translation>
    </message>
    <message>
        <source>Save PNG…</source>
        <translation>Enregistrer PNG…</translation>
    </message>
    <message>
        <source>Save SVG…</source>
        <translation>Enregistrer SVG…</translation>
    </message>
    <message>
        <source>Save CSV…</source>
        <translation>Enregistrer CSV…</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rating map: %1</source>
        <translation>Carte des ratings : %1</translation>
    </message>
    <message>
        <source>No valid setting within the limits</source>
        <translation>Aucun réglage valide dans les limites</translation>
    </message>
    <message>
        <source>Best within limits: %1 at %2MHz × %3x</source>
        <extracomment>%1 the rating (3400+), %2 the FSB, %3 the multiplier. Keep the units and the sign.</extracomment>
        <translation>Meilleur dans les limites : %1 à %2MHz × %3x</translation>
    </message>
    <message>
        <source>Save the rating map</source>
        <translation>Enregistrer la carte des ratings</translation>
    </message>
    <message>
        <source>The map could not be saved as %1</source>
        <translation>La carte n&apos;a pas pu être enregistrée sous %1</translation>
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
        <translation>Dessin</translation>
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
        <translation>MODÈLES DE SÉRIE</translation>
    </message>
    <message>
        <source>BAD+ has been detected! Please report this to %1</source>
        <translation>BAD+ détecté ! Merci de le signaler à %1</translation>
    </message>
</context>
<context>
    <name>ToolTitleBar</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>korvalo-cli</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Print the rating, the clock and the summary of the settings, one per line.</source>
        <translation>Affiche le rating, la fréquence et le résumé des réglages, un par ligne.</translation>
    </message>
    <message>
        <source>Decode the one to three code lines given as arguments and print the decoder&apos;s thirteen texts.</source>
        <translation>Décode les une à trois lignes de code données en arguments et affiche les treize textes du décodeur.</translation>
    </message>
    <message>
        <source>Print the 21 stock models, each compared with the rating of the settings.</source>
        <translation>Affiche les 21 modèles de série, chacun comparé au rating des réglages.</translation>
    </message>
    <message>
        <source>Answer the queries on standard input, one result line per query (see below).</source>
        <translation>Répond aux requêtes de l’entrée standard, une ligne de résultat par requête (voir plus bas).</translation>
    </message>
    <message>
        <source>Core type, as the CPU type chooser sets it: morgan, palomino, thoroughbred, barton, amd64 or 1 to 4 (default palomino).</source>
        <translation>Type de cœur, comme le règle le choix du type de CPU : morgan, palomino, thoroughbred, barton, amd64 ou 1 à 4 (par défaut palomino).</translation>
    </message>
    <message>
        <source>core</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Front-side-bus clock in MHz (default 133).</source>
        <translation>Fréquence du FSB en MHz (par défaut 133).</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Clock multiplier (default 12.5).</source>
        <translation>Coefficient multiplicateur (par défaut 12.5).</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Write JSON: one object, or one array with --stock.</source>
        <translation>Écrit du JSON : un objet, ou un tableau avec --stock.</translation>
    </message>
    <message>
        <source>Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and
decodes the code lines printed on their packages. Without options it opens its
main window; &quot;korvalo mini&quot; and &quot;korvalo minieur&quot; open a compact window.</source>
        <translation>Korvalo évalue les réglages des processeurs Athlon XP, Duron et Athlon64 et
décode les lignes de code imprimées sur leur boîtier. Sans option, il ouvre sa
fenêtre principale ; « korvalo mini » et « korvalo minieur » ouvrent une
fenêtre compacte.</translation>
    </message>
    <message>
        <source>With --decode: a code line of the package.</source>
        <translation>Avec --decode : une ligne de code du boîtier.</translation>
    </message>
    <message>
        <source>no display found; run &apos;korvalo --help&apos; for the terminal mode</source>
        <translation>aucun affichage trouvé ; &apos;korvalo --help&apos; présente le mode terminal</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LIGNE</translation>
    </message>
    <message>
        <source>[LINE1 [LINE2 [LINE3]]]</source>
        <translation>[LIGNE1 [LIGNE2 [LIGNE3]]]</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>l&apos;option &apos;%1&apos; ne prend pas de valeur</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>valeur manquante après &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown core &apos;%1&apos; for --core: use morgan, palomino, thoroughbred, barton, amd64 or 1 to 4</source>
        <translation>cœur inconnu &apos;%1&apos; pour --core : utiliser morgan, palomino, thoroughbred, barton, amd64 ou 1 à 4</translation>
    </message>
    <message>
        <source>unreadable value &apos;%1&apos; for %2</source>
        <translation>valeur illisible &apos;%1&apos; pour %2</translation>
    </message>
    <message>
        <source>value &apos;%1&apos; for %2 is not above 0</source>
        <translation>la valeur &apos;%1&apos; pour %2 n&apos;est pas supérieure à 0</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be used together</source>
        <translation>%1 et %2 ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>%1 goes with --rate or --stock only, not with %2</source>
        <translation>%1 ne va qu&apos;avec --rate ou --stock, pas avec %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--decode needs a code line</source>
        <translation>--decode demande une ligne de code</translation>
    </message>
    <message>
        <source>--decode takes at most three code lines, not %1</source>
        <translation>--decode prend au plus trois lignes de code, pas %1</translation>
    </message>
    <message>
        <source>; see &apos;korvalo --help&apos;</source>
        <translation> ; voir &apos;korvalo --help&apos;</translation>
    </message>
    <message>
        <source>write error: %1</source>
        <translation>erreur d&apos;écriture : %1</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>impossible de lire l&apos;entrée standard</translation>
    </message>
    <message>
        <source>Print every setting of the core, FSB 100 to 300 MHz by 1 and multiplier 5 to 24 by 0.5, with its rating and clock.</source>
        <translation>Affiche chaque réglage du cœur, FSB de 100 à 300 MHz par pas de 1 et multiplicateur de 5 à 24 par pas de 0,5, avec son rating et son horloge.</translation>
    </message>
    <message>
        <source>Print the best valid setting of the core within --max-fsb and --max-clock: the highest rating, then the lowest clock, then the lowest FSB.</source>
        <translation>Affiche le meilleur réglage valide du cœur dans les limites de --max-fsb et --max-clock : le rating le plus haut, puis l&apos;horloge la plus basse, puis le FSB le plus bas.</translation>
    </message>
    <message>
        <source>With --best: the highest FSB in MHz.</source>
        <translation>Avec --best : le FSB le plus haut en MHz.</translation>
    </message>
    <message>
        <source>With --best: the highest clock in MHz.</source>
        <translation>Avec --best : l&apos;horloge la plus haute en MHz.</translation>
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
        <translation>Les nombres prennent un point ou une virgule avant la partie décimale.

Requêtes pour --batch, une par ligne, champs séparés par des tabulations ou des
espaces ; les lignes vides et celles qui commencent par # sont ignorées :
  rate CŒUR FSB MULTIPLICATEUR
  decode LIGNE1 [LIGNE2 [LIGNE3]]

Code de sortie : 0 fait, 1 réglages invalides (--rate, --stock), aucun réglage
valide dans les limites (--best) ou une ligne de batch erronée, 2 une option
inconnue, une valeur manquante ou illisible ou une combinaison fautive.

Exemples :
  korvalo --rate --core barton --fsb 200 --multiplier 11
  korvalo --best --core barton --max-fsb 210 --max-clock 2300
  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW
  printf &apos;rate barton 166 13\n&apos; | korvalo --batch --json
</translation>
    </message>
    <message>
        <source>nothing to do: give --rate, --decode, --stock, --batch, --map or --best</source>
        <translation>rien à faire : indiquer --rate, --decode, --stock, --batch, --map ou --best</translation>
    </message>
    <message>
        <source>%1 goes with --rate, --stock, --map or --best only, not with %2</source>
        <translation>%1 ne va qu&apos;avec --rate, --stock, --map ou --best, pas avec %2</translation>
    </message>
    <message>
        <source>%1 goes with --best only, not with %2</source>
        <translation>%1 ne va qu&apos;avec --best, pas avec %2</translation>
    </message>
    <message>
        <source>no valid setting lies within the limits</source>
        <translation>aucun réglage valide ne se trouve dans les limites</translation>
    </message>
</context>
</TS>
