<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>Keine Adresse zum Öffnen</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>Das Adressfeld war leer. Geben Sie eine Adresse wie https://www.example.org/ ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>Skripte werden nicht ausgeführt</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Eine Adresse, die mit javascript: beginnt, ist ein Skript, das in der angezeigten Seite laufen soll. Der Browser führt kein Skript aus, das ins Adressfeld getippt wurde.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>Hier nicht geöffnet</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Adressen, die mit %1: beginnen, gehören zu anderen Programmen. Dieser Browser öffnet Webseiten (http: und https:), Dateien (file:) und seine eigenen Seiten (temporia:) und gibt nichts an ein anderes Programm weiter.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Nichts abgelehnt</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Diese Adresse lässt sich öffnen: Geben Sie sie ins Adressfeld ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>Keine Adresse</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Das ist nicht als Adresse geschrieben. Eine Webadresse enthält keine Leerzeichen und sieht aus wie www.example.org oder https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Ein ewiger Kalender für die Jahre 0 bis 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Den Kalender benutzen</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>Die Schaltjahrregel</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Diese Adresse lässt sich nicht öffnen&lt;/h2&gt;
&lt;p&gt;Ins Adressfeld getippt: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Es wurde nichts ausgeführt und nichts an ein anderes Programm weitergegeben. Berichtigen Sie die Adresse und drücken Sie erneut die Eingabetaste, oder kehren Sie zur &lt;a href=&quot;index.html&quot;&gt;Startseite&lt;/a&gt; zurück.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(keine Adresse)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Seite angehalten</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Diese Seite wurde angehalten&lt;/h2&gt;
&lt;p&gt;Die Seite &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; funktioniert nicht mehr und wird nicht mehr angezeigt. Der Rest des Programms läuft weiter.&lt;/p&gt;
&lt;p&gt;Drücken Sie &lt;b&gt;Aktualisieren&lt;/b&gt;, um sie neu zu laden, oder gehen Sie zur &lt;a href=&quot;index.html&quot;&gt;Startseite&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>CalendarMenu</name>
    <message>
        <source>Ca&amp;lendar</source>
        <comment>the grid&apos;s menu: the calendar system</comment>
        <translation>Ka&amp;lender</translation>
    </message>
    <message>
        <source>Gregorian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Gregorianisch</translation>
    </message>
    <message>
        <source>Julian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Julianisch</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Gregorianisch ab %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>&amp;TEMPORIA-Kalender</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Gregorianisch</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Julianisch</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 &amp;October 1582</source>
        <translation>Julianisch, dann gregorianisch ab 15. &amp;Oktober 1582</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 Se&amp;ptember 1752</source>
        <translation>Julianisch, dann gregorianisch ab 14. &amp;September 1752</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Nach &amp;Land</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Umstellungsdatum...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>Der erste Tag des gregorianischen Kalenders (JJJJ-MM-TT);
bis zum Tag davor gilt der julianische Kalender:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Umstellungsdatum</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>„%1“ ist kein Umstellungsdatum: Geben Sie ein gregorianisches Datum von 0200-03-01 bis 9999-12-31 als JJJJ-MM-TT ein.</translation>
    </message>
    <message>
        <source>&amp;Moon phases and seasons</source>
        <translation>&amp;Mondphasen und Jahreszeiten</translation>
    </message>
    <message>
        <source>Seco&amp;nd calendar</source>
        <comment>the grid&apos;s menu: a calendar shown beside the days</comment>
        <translation>&amp;Zweiter Kalender</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no second calendar</comment>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>&amp;Islamic months begin</source>
        <comment>a submenu: the days the Islamic months are moved by</comment>
        <translation>Islamische Monate &amp;beginnen</translation>
    </message>
    <message>
        <source>as &amp;reckoned</source>
        <comment>the Islamic months not moved</comment>
        <translation>wie &amp;berechnet</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <comment>the Islamic months begin days before the reckoning</comment>
        <translation>
            <numerusform>%n Tag früher</numerusform>
            <numerusform>%n Tage früher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <comment>the Islamic months begin days after the reckoning</comment>
        <translation>
            <numerusform>%n Tag später</numerusform>
            <numerusform>%n Tage später</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the month as text instead of opening windows: with YEAR alone the whole year, three months across; with MONTH alone that month of this year; with no arguments today&apos;s month. DAY is marked, and today wherever it is shown (see --color). The months and weekdays are named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.</source>
        <translation>Den Monat als Text ausgeben, statt Fenster zu öffnen: mit YEAR allein das ganze Jahr, drei Monate nebeneinander; mit MONTH allein diesen Monat des laufenden Jahres; ohne Argumente den aktuellen Monat. DAY wird hervorgehoben, ebenso der heutige Tag, wo immer er erscheint (siehe --color). Monate und Wochentage werden in der Sprache von LC_ALL benannt, sonst von LC_TIME, sonst von --lang, sonst von LANG.</translation>
    </message>
    <message>
        <source>With --text, print the month before and the month after beside the month, each under its own title; January 0 and December 9999 show the two months that exist. Not with YEAR alone.</source>
        <translation>Mit --text den Vormonat und den Folgemonat neben dem Monat ausgeben, jeden unter seinem eigenen Titel; Januar 0 und Dezember 9999 zeigen die zwei Monate, die es gibt. Nicht mit YEAR allein.</translation>
    </message>
    <message>
        <source>With --text, number the days within the year, 1 to 366, in columns three wide; a whole year, or -3, then shows two months across, to stay within 80 columns.</source>
        <translation>Mit --text die Tage innerhalb des Jahres von 1 bis 366 durchnummerieren, in drei Zeichen breiten Spalten; ein ganzes Jahr oder -3 zeigt dann zwei Monate nebeneinander, um innerhalb von 80 Spalten zu bleiben.</translation>
    </message>
    <message>
        <source>Show the ISO 8601 week number before each week (in the text, in a first column headed &apos;Wk&apos;).</source>
        <translation>Die Kalenderwoche nach ISO 8601 vor jeder Woche anzeigen (im Text in einer ersten Spalte mit der Überschrift &apos;KW&apos;).</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Sunday; with -w each week then has the number of the ISO week of its Monday.</source>
        <translation>Mit --text die Wochen am Sonntag beginnen lassen; mit -w trägt jede Woche dann die Nummer der ISO-Kalenderwoche ihres Montags.</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Monday: the default, and the windows&apos; only order.</source>
        <translation>Mit --text die Wochen am Montag beginnen lassen: die Voreinstellung und die einzige Reihenfolge in den Fenstern.</translation>
    </message>
    <message>
        <source>The calendar, for the text and the windows: &apos;temporia&apos; (the default: the Gregorian leap years, but every 3200th year common), &apos;gregorian&apos;, &apos;julian&apos; (every fourth year a leap year), &apos;1582&apos; (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), &apos;1752&apos; (Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day YYYY-MM-DD (from 0200-03-01), or a country&apos;s two-letter code, in any case, for the day it went over. The days of a switch&apos;s gap are not in it, and week numbers follow ISO 8601&apos;s rule in its days. &apos;--reform=list&apos; lists the countries and their days.</source>
        <translation>Der Kalender, für den Text und die Fenster: &apos;temporia&apos; (die Voreinstellung: die gregorianischen Schaltjahre, doch jedes 3200. Jahr ein Gemeinjahr), &apos;gregorian&apos;, &apos;julian&apos; (jedes vierte Jahr ein Schaltjahr), &apos;1582&apos; (julianisch bis Donnerstag, 4. Oktober 1582, gregorianisch ab Freitag, 15. Oktober), &apos;1752&apos; (julianisch bis 2. September 1752, gregorianisch ab 14. September), ein erster gregorianischer Tag YYYY-MM-DD (ab 0200-03-01) oder ein Ländercode aus zwei Buchstaben, in beliebiger Groß- und Kleinschreibung, für den Tag, an dem das Land umstellte. Die Tage in der Lücke einer Umstellung gibt es in diesem Kalender nicht, und die Kalenderwochen folgen der Regel von ISO 8601, angewandt auf seine Tage. &apos;--reform=list&apos; listet die Länder und ihre Umstellungsdaten auf.</translation>
    </message>
    <message>
        <source>Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian reckoning, from 1583 by the Gregorian; from the year 326 on.</source>
        <translation>Den Ostersonntag des laufenden Jahres, des Jahres YEAR oder jedes Jahres von FIRST-LAST ausgeben, eine Zeile je Jahr, beginnend mit dem Datum (YYYY-MM-DD) im Kalender von --reform. Bis 1582 nach julianischer Berechnung, ab 1583 nach gregorianischer; ab dem Jahr 326.</translation>
    </message>
    <message>
        <source>The same for the Orthodox Easter, by the Julian reckoning in every year; with -e, each year&apos;s Western Easter comes first.</source>
        <translation>Dasselbe für den orthodoxen Ostersonntag, in jedem Jahr nach julianischer Berechnung; mit -e steht in jedem Jahr der westliche Ostersonntag zuerst.</translation>
    </message>
    <message>
        <source>Open the frame and the calendar at once, without the opening window.</source>
        <translation>Hauptfenster und Kalender sofort öffnen, ohne den Startbildschirm.</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, fr, es, it or pt) instead of the system&apos;s, in the windows and in these texts; the text names its months and weekdays in it too, unless LC_ALL or LC_TIME names a locale.</source>
        <translation>Die Sprache CODE (en, de, fr, es, it oder pt) statt der des Systems verwenden, in den Fenstern und in diesen Texten; auch die Monate und Wochentage des Textes heißen dann so, es sei denn, LC_ALL oder LC_TIME nennt ein Gebietsschema.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, inside a message</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with &apos;%2&apos;</source>
        <translation>Option &apos;%1&apos; lässt sich nicht mit &apos;%2&apos; verbinden</translation>
    </message>
    <message>
        <source>too many arguments for Easter (a YEAR or FIRST-LAST)</source>
        <translation>zu viele Argumente für Ostern (ein YEAR oder FIRST-LAST)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year 0 to 9999 or FIRST-LAST</source>
        <translation>&apos;%1&apos; ist weder ein Jahr von 0 bis 9999 noch FIRST-LAST</translation>
    </message>
    <message>
        <source>the years &apos;%1&apos; run backwards</source>
        <translation>die Jahre &apos;%1&apos; laufen rückwärts</translation>
    </message>
    <message>
        <source>no Easter date before %1, where its reckoning begins: &apos;%2&apos;</source>
        <translation>kein Osterdatum vor %1, wo seine Berechnung beginnt: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Ostersonntag</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>orthodoxer Ostersonntag</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday.</source>
        <translation>Ein ewiger Kalender für die Jahre 0 bis 9999, die Wochen von Montag bis Sonntag.</translation>
    </message>
    <message>
        <source>The calendar opens on today&apos;s month, or on MONTH of YEAR; YEAR alone stands for its January, MONTH alone for that month of this year. MONTH is 1 to 12 or a month&apos;s name, in any case: an English one or its first three letters, or one in the language the text names the months in (see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: &apos;12&apos; is the year 12, not December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on its month.</source>
        <translation>Der Kalender öffnet sich beim aktuellen Monat oder beim Monat MONTH des Jahres YEAR; YEAR allein steht für seinen Januar, MONTH allein für diesen Monat des laufenden Jahres. MONTH ist 1 bis 12 oder ein Monatsname, in beliebiger Groß- und Kleinschreibung: ein englischer oder dessen erste drei Buchstaben oder einer in der Sprache, in der der Text die Monate benennt (siehe --text), ausgeschrieben oder so, wie diese Sprache ihn abkürzt; YEAR ist 0 bis 9999. Eine Zahl allein ist ein Jahr: &apos;12&apos; ist das Jahr 12, nicht Dezember. DAY MONTH YEAR bezeichnet einen Tag (DAY 1 bis 31, in diesem Monat), und der Kalender öffnet sich bei dessen Monat.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not en, de, fr, es, it or pt for &apos;--lang&apos;</source>
        <translation>&apos;%1&apos; ist für &apos;--lang&apos; weder en, de, fr, es, it noch pt</translation>
    </message>
    <message>
        <source>An argument that begins with &apos;-&apos; is an option, and one not listed below is refused, a negative number such as &apos;-5&apos; too; after &apos;--&apos; every argument is DAY, MONTH or YEAR.</source>
        <translation>Ein Argument, das mit &apos;-&apos; beginnt, ist eine Option, und eine, die unten nicht aufgeführt ist, wird abgelehnt, auch eine negative Zahl wie &apos;-5&apos;; nach &apos;--&apos; ist jedes Argument DAY, MONTH oder YEAR.</translation>
    </message>
    <message>
        <source>The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else English.</source>
        <translation>Die Fenster und diese Texte sprechen die erste der Sprachen aus LANGUAGE, LC_ALL, LC_MESSAGES und LANG, die sie kennen (Englisch, Deutsch, Französisch, Spanisch, Italienisch und Portugiesisch), sonst Englisch.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]</source>
        <translation>Aufruf: %1 [OPTION]... [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</source>
        <translation>  oder: %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <comment>the program, what is wrong</comment>
        <translation>%1: %2; siehe &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not always, never or auto for &apos;--color&apos;</source>
        <translation>&apos;%1&apos; ist für &apos;--color&apos; weder always noch never noch auto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not temporia, gregorian, julian, 1582, 1752, a first Gregorian day YYYY-MM-DD from 0200-03-01 or a country&apos;s code (--reform=list) for &apos;--reform&apos;</source>
        <translation>&apos;%1&apos; ist für &apos;--reform&apos; weder temporia, gregorian, julian, 1582, 1752, ein erster gregorianischer Tag YYYY-MM-DD ab 0200-03-01 noch ein Ländercode (--reform=list)</translation>
    </message>
    <message>
        <source>&apos;--lang&apos; needs a language, such as &apos;--lang=de&apos;</source>
        <translation>&apos;--lang&apos; erwartet eine Sprache, etwa &apos;--lang=de&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>unbekannte Option &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;--%1&apos;</source>
        <translation>unerwarteter Wert nach &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>too many arguments (at most DAY, MONTH and YEAR)</source>
        <translation>zu viele Argumente (höchstens DAY, MONTH und YEAR)</translation>
    </message>
    <message>
        <source>a day needs a month and a year: &apos;%1 %2&apos; has no year</source>
        <translation>ein Tag braucht einen Monat und ein Jahr: &apos;%1 %2&apos; hat kein Jahr</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not 1 to 31</source>
        <translation>Tag &apos;%1&apos; liegt nicht zwischen 1 und 31</translation>
    </message>
    <message>
        <source>month &apos;%1&apos; is not 1 to 12 or a month&apos;s name</source>
        <translation>Monat &apos;%1&apos; ist weder 1 bis 12 noch ein Monatsname</translation>
    </message>
    <message>
        <source>year &apos;%1&apos; is not 0 to 9999</source>
        <translation>Jahr &apos;%1&apos; liegt nicht zwischen 0 und 9999</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not in %2</source>
        <translation>Tag &apos;%1&apos; gibt es im %2 nicht</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a month&apos;s name or a year 0 to 9999</source>
        <translation>&apos;%1&apos; ist weder ein Monatsname noch ein Jahr von 0 bis 9999</translation>
    </message>
    <message>
        <source>options &apos;-s&apos; and &apos;-m&apos; do not go together</source>
        <translation>die Optionen &apos;-s&apos; und &apos;-m&apos; schließen einander aus</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --text</source>
        <translation>Option &apos;%1&apos; erfordert --text</translation>
    </message>
    <message>
        <source>option &apos;-3&apos; needs a month, not a year alone</source>
        <translation>Option &apos;-3&apos; erfordert einen Monat, nicht nur ein Jahr</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>over the week numbers of the text: as short as the language writes it, two to four letters</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Mark the days in reverse video, and underline the holidays: WHEN is &apos;auto&apos; (the default: only when standard output is a terminal and NO_COLOR is empty or unset), &apos;always&apos; (what --color alone means, NO_COLOR or not) or &apos;never&apos;.</source>
        <translation>Die Tage invers hervorheben und die Feiertage unterstreichen: WHEN ist &apos;auto&apos; (die Voreinstellung: nur wenn die Standardausgabe ein Terminal ist und NO_COLOR leer oder nicht gesetzt ist), &apos;always&apos; (was --color allein bedeutet, ob mit NO_COLOR oder ohne) oder &apos;never&apos;.</translation>
    </message>
    <message>
        <source>Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in the language of these texts; a substitute day for a holiday on a weekend has a line of its own. REGION is a country&apos;s or a region&apos;s code, in any case (&apos;DE&apos;, &apos;de-by&apos;); the option &apos;--holidays=list&apos; lists them with the first year known of each, and years before it have none. Without REGION, the holidays chosen in the windows, else those of the country of LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; the text underlines the holidays chosen or the locale&apos;s wherever it marks days (see --color), those of REGION with --holidays=REGION, and none with the option &apos;--holidays=none&apos;.</source>
        <translation>Die gesetzlichen Feiertage des laufenden Jahres, des Jahres YEAR oder jedes Jahres von FIRST-LAST ausgeben, eine Zeile je freien Tag in der Reihenfolge der Daten: das Datum (YYYY-MM-DD) im Kalender von --reform, dann der Name in der Sprache dieser Texte; ein Ersatztag für einen Feiertag am Wochenende hat eine eigene Zeile. REGION ist der Code eines Landes oder einer Region, in beliebiger Schreibung (&apos;DE&apos;, &apos;de-by&apos;); die Option &apos;--holidays=list&apos; listet sie mit dem ersten bekannten Jahr eines jeden auf, und die Jahre davor haben keine. Ohne REGION die in den Fenstern gewählten Feiertage, sonst die des Landes von LC_ALL, sonst LC_TIME, sonst LANG. Mit --text werden die Feiertage jedes Monats unter ihm aufgeführt; der Text unterstreicht die gewählten Feiertage oder die des Landes der Locale überall dort, wo er Tage hervorhebt (siehe --color), die von REGION mit --holidays=REGION und keine mit der Option &apos;--holidays=none&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a country&apos;s or a region&apos;s code of &apos;--holidays=list&apos;, &apos;list&apos; or &apos;none&apos; for &apos;--holidays&apos;</source>
        <translation>&apos;%1&apos; ist für &apos;--holidays&apos; weder der Code eines Landes oder einer Region aus &apos;--holidays=list&apos; noch &apos;list&apos; oder &apos;none&apos;</translation>
    </message>
    <message>
        <source>no holidays chosen, and none for the locale: name a country or a region, such as &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lists them)</source>
        <translation>keine Feiertage gewählt und keine für die Locale: ein Land oder eine Region angeben, etwa &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; listet sie auf)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</source>
        <translation>  oder: %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the program, a remark on what it printed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too many arguments for the holidays (a YEAR or FIRST-LAST)</source>
        <translation>zu viele Argumente für die Feiertage (ein YEAR oder FIRST-LAST)</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known from %3 on</source>
        <comment>a region&apos;s code and name</comment>
        <translation>die Feiertage von %1 (%2) sind ab %3 bekannt</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known up to %3</source>
        <comment>a region&apos;s code and name</comment>
        <translation>die Feiertage von %1 (%2) sind bis %3 bekannt</translation>
    </message>
    <message>
        <source>Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays the windows show; no display is needed. &apos;-&apos; writes it to standard output. FILE is written whole or not at all: one that exists is replaced only by a complete new one.</source>
        <translation>Den Monat (MONTH und YEAR) oder das ganze Jahr (YEAR allein; ohne Argumente dieses Jahr) als PDF-Dokument mit einer Seite in FILE schreiben, gezeichnet, wie der Kalender druckt, mit den Feiertagen, die die Fenster zeigen; eine Anzeige ist nicht nötig. &apos;-&apos; schreibt es auf die Standardausgabe. FILE wird ganz oder gar nicht geschrieben: eine vorhandene Datei wird nur durch eine vollständige neue ersetzt.</translation>
    </message>
    <message>
        <source>With --pdf, the paper: &apos;a4&apos; (the default) or &apos;letter&apos;.</source>
        <translation>Mit --pdf das Papier: &apos;a4&apos; (die Vorgabe) oder &apos;letter&apos;.</translation>
    </message>
    <message>
        <source>With --pdf, turn the page across the paper: the default for a month, and for a year where it fills the page better.</source>
        <translation>Mit --pdf die Seite quer auf das Papier legen: die Vorgabe für einen Monat, und für ein Jahr, wo es die Seite so besser füllt.</translation>
    </message>
    <message>
        <source>With --pdf, set the page upright on the paper.</source>
        <translation>Mit --pdf die Seite hochkant auf das Papier stellen.</translation>
    </message>
    <message>
        <source>  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</source>
        <translation>  oder: %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Exit status: 0 if all went well, 1 without a display to open windows on or when the PDF file cannot be written, 2 for arguments it cannot use.</source>
        <translation>Exit-Status: 0, wenn alles gut ging, 1, wenn keine Anzeige da ist, auf der sich Fenster öffnen lassen, oder die PDF-Datei nicht geschrieben werden kann, 2 bei Argumenten, die das Programm nicht verwenden kann.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; needs a file, such as &apos;--pdf=2027.pdf&apos; (&apos;-&apos; for standard output)</source>
        <translation>&apos;--pdf&apos; erwartet eine Datei, etwa &apos;--pdf=2027.pdf&apos; (&apos;-&apos; für die Standardausgabe)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a4 or letter for &apos;--paper&apos;</source>
        <translation>&apos;%1&apos; ist für &apos;--paper&apos; weder a4 noch letter</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --pdf</source>
        <translation>Option &apos;%1&apos; erfordert --pdf</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; do not go together</source>
        <translation>die Optionen &apos;%1&apos; und &apos;%2&apos; schließen einander aus</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; draws a month or a year, not a day: &apos;%1&apos;</source>
        <translation>&apos;--pdf&apos; zeichnet einen Monat oder ein Jahr, keinen Tag: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Open the year at a glance beside the calendar: the twelve months of the year it shows, in a window of their own.</source>
        <translation>Neben dem Kalender den Jahresüberblick öffnen: die zwölf Monate des Jahres, das er zeigt, in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>Print the moon&apos;s four principal phases (new moon, first quarter, full moon, last quarter) of this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system&apos;s, then the name. Outside the years 1800 to 2200 a &apos;~&apos; before the time says that it is approximate: the Earth&apos;s turning slows unevenly, so that the times may be minutes off a few centuries away and hours off in the far years, and an event near midnight may belong to the day before or after.</source>
        <translation>Die vier Hauptphasen des Mondes (Neumond, erstes Viertel, Vollmond, letztes Viertel) des laufenden Jahres, des Jahres YEAR oder jedes Jahres von FIRST-LAST ausgeben, eine Zeile je Phase in zeitlicher Reihenfolge: das örtliche Datum (YYYY-MM-DD) im Kalender von --reform, die örtliche Uhrzeit (HH:MM) und ihr Abstand zu UT (+HH:MM oder -HH:MM) in der Zeitzone von TZ, sonst der des Systems, dann der Name. Außerhalb der Jahre 1800 bis 2200 sagt ein &apos;~&apos; vor der Uhrzeit, dass sie ungefähr ist: Die Erde dreht sich ungleichmäßig langsamer, sodass die Zeiten einige Jahrhunderte entfernt um Minuten und in fernen Jahren um Stunden abweichen können und ein Ereignis nahe Mitternacht auf den Tag davor oder danach fallen kann.</translation>
    </message>
    <message>
        <source>The same for the equinoxes and solstices, where spring, summer, autumn and winter begin in the northern hemisphere; with --moon, both in time order.</source>
        <translation>Dasselbe für die Tagundnachtgleichen und Sonnenwenden, mit denen auf der Nordhalbkugel Frühling, Sommer, Herbst und Winter beginnen; mit --moon beides in zeitlicher Reihenfolge.</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>März-Tagundnachtgleiche</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Juni-Sonnenwende</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>September-Tagundnachtgleiche</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Dezember-Sonnenwende</translation>
    </message>
    <message>
        <source>too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)</source>
        <translation>zu viele Argumente für Mond und Jahreszeiten (ein YEAR oder FIRST-LAST)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</source>
        <translation>  oder: %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</source>
        <translation>  oder: %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Karfreitag</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Christi Himmelfahrt</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pfingstsonntag</translation>
    </message>
    <message>
        <source>Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first day): one fact a line, &apos;key: value&apos;, the keys the same in every language (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), each date as numbers, then in words. The moon&apos;s line gives it at local noon: the part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with the principal phase the day has and its local time; the season&apos;s line names the equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.</source>
        <translation>Gibt aus, was über heute bekannt ist oder über den Tag DAY MONTH YEAR (bei MONTH YEAR oder YEAR über dessen ersten Tag): eine Angabe je Zeile, &apos;Schlüssel: Wert&apos;, die Schlüssel in jeder Sprache dieselben (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, dann hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), jedes Datum als Zahlen, dann in Worten. Die Zeile des Mondes gibt ihn am Mittag der Ortszeit an: den beleuchteten Teil seiner Scheibe, 0 bis 1, und sein Alter in Tagen seit dem Neumond, dann in Worten, mit der Hauptphase des Tages und ihrer Ortszeit; die Zeile der Jahreszeit nennt die Tagundnachtgleiche oder Sonnenwende des Tages. Der chinesische Kalender ist für 1900 bis 2100 geprüft.</translation>
    </message>
    <message>
        <source>%1% illuminated, %2 days old</source>
        <comment>the moon&apos;s lit part, its age</comment>
        <translation>%1&#xa0;% beleuchtet, %2 Tage alt</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tschechien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Griechenland</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungarn</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slowenien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Jugoslawien</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>Zu &amp;Datum gehen...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Gehe zu Datum:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Ein Tag, ein Monat oder ein Jahr, etwa 14. Juli 1789, Juli 1789 oder 1789; Pfeil hoch und runter holen die schon aufgerufenen Daten zurück</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14. Juli 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>„%1“: kein Datum; geben Sie eines wie 14. Juli 1789 oder 1789-07-14 ein</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>„%1“: „%2“ ist kein Monatsname</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>„%1“: „%2“ könnte %3 sein</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>„%1“: Die Jahre reichen von 0 bis 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>„%1“: Die Monate reichen von 1 bis 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>„%1“: Es gibt keinen Monat %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>„%1“: Es gibt keinen Tag 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>„%1“: Der %2 hat %3 Tage</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Geben Sie ein Datum ein, etwa 14. Juli 1789 oder 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>„%1“ ist in diesem Kalender kein Datum: Auf den %2 folgte der %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>taken as %1 %2 %3</source>
        <comment>a typed date whose numbers name two days in two orders: the day, the month&apos;s name and the year it was read as</comment>
        <translation>gelesen als %1. %2 %3</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>in %Ln Tag</numerusform>
            <numerusform>in %Ln Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>vor %Ln Tag</numerusform>
            <numerusform>vor %Ln Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>der gewählte Tag</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>der Tag nach dem gewählten Tag</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>der Tag vor dem gewählten Tag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln Tag nach dem gewählten Tag</numerusform>
            <numerusform>%Ln Tage nach dem gewählten Tag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln Tag vor dem gewählten Tag</numerusform>
            <numerusform>%Ln Tage vor dem gewählten Tag</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the cell&apos;s marks, then what its day is</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>week %1</source>
        <comment>the ISO week</comment>
        <translation>KW %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>KW %1 des Jahres %2</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4</source>
        <comment>the date, its day of the year, its week, how far it is from today</comment>
        <translation>%1, %2, %3, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5</source>
        <comment>the date, its day of the year, its week, how far it is from today and from the chosen day</comment>
        <translation>%1, %2, %3, %4, %5</translation>
    </message>
    <message numerus="yes">
        <source>day %1 of %n</source>
        <comment>the day of the year, of the days in the year</comment>
        <translation>
            <numerusform>Tag %1 von %n</numerusform>
            <numerusform>Tag %1 von %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Karfreitag</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Ostersonntag</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Christi Himmelfahrt</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pfingstsonntag</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Orthodoxer Ostersonntag</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>gregorianisch: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>julianisch: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1; %2; Julianisches Datum %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1; Julianisches Datum %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>the holiday&apos;s name</comment>
        <translation>Feiertag: %1</translation>
    </message>
    <message>
        <source>observance: %1</source>
        <comment>a day kept widely but not off, by its name</comment>
        <translation>kein gesetzlicher Feiertag: %1</translation>
    </message>
    <message>
        <source>my day: %1</source>
        <comment>one of the person&apos;s own days, by its name</comment>
        <translation>mein Tag: %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the day&apos;s holidays, then what its day is</comment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; %2: %3</source>
        <comment>the day&apos;s facts, then another calendar&apos;s name and the day in it</comment>
        <translation>%1; %2: %3</translation>
    </message>
</context>
<context>
    <name>EngineBrowser</name>
    <message>
        <source>Page</source>
        <comment>the web page shown</comment>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>Monat</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>Jahrtausend</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>Jahrhundert</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Anzuzeigender Monat</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Jahrtausend</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Tausenderstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Jahrhundert</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Hunderterstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Zehnerstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Einerstelle der Jahreszahl</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Zeigt den gewählten Monat im Raster</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Wählen Sie einen Monat aus der Liste: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Wählen Sie eine Ziffer aus der Liste: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>„%1“ steht nicht in der Liste. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>heute</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>TEMPORIA — %1</source>
        <comment>the caption with the calendar system shown</comment>
        <translation>TEMPORIA — %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the caption: the calendar system shown, the second calendar&apos;s months</comment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the caption: the second calendar, the months the grid spans</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <comment>the program&apos;s name</comment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>HolidayChooser</name>
    <message>
        <source>Public holidays</source>
        <comment>the caption of the dialog that chooses the holidays&apos; place</comment>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>&amp;Find a country or region:</source>
        <translation>Land oder Region &amp;suchen:</translation>
    </message>
    <message>
        <source>Find a country or region</source>
        <translation>Land oder Region suchen</translation>
    </message>
    <message>
        <source>Type part of a name or a code; Up and Down move through the places found, Enter takes one</source>
        <translation>Einen Teil eines Namens oder Kürzels eingeben; Auf und Ab gehen durch die gefundenen Orte, die Eingabetaste übernimmt einen</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <translation>Länder und Regionen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays marked</comment>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HolidayMenu</name>
    <message>
        <source>Holida&amp;ys</source>
        <comment>the grid&apos;s menu: the public holidays marked</comment>
        <translation>&amp;Feiertage</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 on</source>
        <comment>a place, the first year its holidays are known</comment>
        <translation>Die Feiertage von %1 sind ab %2 bekannt</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 to %3</source>
        <comment>a place, the first and last years its holidays are known</comment>
        <translation>Die Feiertage von %1 sind von %2 bis %3 bekannt</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no public holidays marked</comment>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Choose a place...</source>
        <comment>a country or a region for the public holidays</comment>
        <translation>&amp;Ort wählen...</translation>
    </message>
</context>
<context>
    <name>HolidayReader</name>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>unerwartetes „%1“</translation>
    </message>
    <message>
        <source>&apos;of&apos; and a month must follow &apos;%1&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>Nach „%1“ müssen „of“ und ein Monat folgen</translation>
    </message>
    <message>
        <source>no month after &apos;of&apos;</source>
        <translation>kein Monat nach „of“</translation>
    </message>
    <message>
        <source>no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes are written so in every language: the file&apos;s words are English.</extracomment>
        <translation>kein Tag: Schreiben Sie einen Tag wie „1 January“, „15th of every month“, „first Monday of May“, „last Friday of every month“, „Easter + 1“ oder „Wednesday before 23 November“</translation>
    </message>
    <message>
        <source>no weekday after &apos;%1&apos;</source>
        <translation>kein Wochentag nach „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>„%1“ ist kein Tag: Schreiben Sie einen Tag wie „1 January“, „15th of every month“, „first Monday of May“, „last Friday of every month“, „Easter + 1“ oder „Wednesday before 23 November“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2</source>
        <extracomment>A month as the line names it, then a number: &apos;April&apos; has no day 31</extracomment>
        <translation>„%1“ hat keinen Tag %2</translation>
    </message>
    <message>
        <source>a number of days from 0 to %1 must follow &apos;%2&apos;</source>
        <extracomment>After the greatest number, the sign from the line, + or -</extracomment>
        <translation>Auf „%2“ muss eine Anzahl Tage von 0 bis %1 folgen</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day</source>
        <translation>unerwartetes „%1“ nach dem Tag</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day: years come after a comma, as &apos;14 July, 1975-&apos;, or in brackets after a name of your own days, as &apos;14 July: Mum&apos;s birthday (1975)&apos;</source>
        <extracomment>The days in quotes are written so in every language; the name may be translated.</extracomment>
        <translation>unerwartetes „%1“ nach dem Tag: Jahre stehen nach einem Komma, wie „14 July, 1975-“, oder in Klammern nach dem Namen eines Ihrer Tage, wie „14 July: Mamas Geburtstag (1975)“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999</source>
        <translation>„%1“ sind keine Jahre: Schreiben Sie Jahre wie 1954-1990, 1990-, -1994 oder 2017, von 0 bis 9999</translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs backwards</source>
        <translation>„%1“ läuft rückwärts</translation>
    </message>
    <message>
        <source>no &apos;:&apos; between the day and its name</source>
        <translation>kein „:“ zwischen dem Tag und seinem Namen</translation>
    </message>
    <message>
        <source>a name after &apos;|&apos; starts with its language&apos;s two letters, as in &apos;| de Neujahr&apos;, not &apos;%1&apos;</source>
        <translation>Ein Name nach „|“ beginnt mit den zwei Buchstaben seiner Sprache, wie in „| de Neujahr“, nicht „%1“</translation>
    </message>
    <message>
        <source>no name after &apos;:&apos;</source>
        <translation>kein Name nach „:“</translation>
    </message>
    <message>
        <source>no name after &apos;%1&apos;</source>
        <extracomment>After the two letters of a language: no name after &apos;de&apos;</extracomment>
        <translation>kein Name nach „%1“</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is not plain UTF-8 text</source>
        <translation>Der Name „%1“ ist kein reiner UTF-8-Text</translation>
    </message>
    <message>
        <source>two names in &apos;%1&apos;</source>
        <extracomment>The two letters of a language: two names in &apos;de&apos;</extracomment>
        <translation>zwei Namen in „%1“</translation>
    </message>
    <message>
        <source>the &apos;country&apos; line belongs in a country&apos;s table, not in your own days</source>
        <translation>Die Zeile „country“ gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>a region belongs in a country&apos;s table, not in your own days</source>
        <translation>Eine Region gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>&apos;languages&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>„languages“ gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>the substitute rule belongs in a country&apos;s table, not in your own days</source>
        <translation>Die Ersatztagsregel gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>&apos;in&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>„in“ gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>&apos;substitute&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>„substitute“ gehört in die Tabelle eines Landes, nicht in Ihre eigenen Tage</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood: after the day come years (1990-), &apos;in&apos; and regions, &apos;on&apos; or &apos;not on&apos; and a day, &apos;substitute&apos;, &apos;observance&apos; or &apos;moves&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>„%1“ wird nicht verstanden: Nach dem Tag kommen Jahre (1990-), „in“ und Regionen, „on“ oder „not on“ und ein Tag, „substitute“, „observance“ oder „moves“</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a day&apos;s move is written as &apos;moves Sunday to the Saturday before&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>„%1“: Schreiben Sie die Verschiebung eines Tages wie „moves Sunday to the Saturday before“</translation>
    </message>
    <message>
        <source>two years in brackets, %1 and %2</source>
        <translation>zwei Jahre in Klammern, %1 und %2</translation>
    </message>
    <message>
        <source>no name before the year %1</source>
        <extracomment>A year in brackets: no name before the year (1975)</extracomment>
        <translation>kein Name vor dem Jahr %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA FÜR 10000 JAHRE</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Hintergrundfoto</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Ein Klick hier minimiert den Kalender oder stellt ihn wieder her</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>Monat &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>Monat d&amp;rucken...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>Kalender&amp;wochen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>%1 konnte nicht auf dem Drucker %2 gedruckt werden.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>%1 konnte nicht in die Datei %2 gedruckt werden.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Drucken ist nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>MonthHolidays</name>
    <message>
        <source>%1: %2</source>
        <comment>a country, then one of its regions</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>about %1</source>
        <comment>a time of the sky that is approximate</comment>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>New moon at %1</source>
        <comment>a local time</comment>
        <translation>Neumond um %1</translation>
    </message>
    <message>
        <source>First quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Erstes Viertel um %1</translation>
    </message>
    <message>
        <source>Full moon at %1</source>
        <comment>a local time</comment>
        <translation>Vollmond um %1</translation>
    </message>
    <message>
        <source>Last quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Letztes Viertel um %1</translation>
    </message>
    <message>
        <source>March equinox at %1, spring begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>März-Tagundnachtgleiche um %1, auf der Nordhalbkugel beginnt der Frühling</translation>
    </message>
    <message>
        <source>June solstice at %1, summer begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Juni-Sonnenwende um %1, auf der Nordhalbkugel beginnt der Sommer</translation>
    </message>
    <message>
        <source>September equinox at %1, autumn begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>September-Tagundnachtgleiche um %1, auf der Nordhalbkugel beginnt der Herbst</translation>
    </message>
    <message>
        <source>December solstice at %1, winter begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Dezember-Sonnenwende um %1, auf der Nordhalbkugel beginnt der Winter</translation>
    </message>
</context>
<context>
    <name>MonthSheet</name>
    <message>
        <source>%1 (my day)</source>
        <comment>one of the person&apos;s own days, in a list</comment>
        <translation>%1 (mein Tag)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a calendar&apos;s name, then the months of it the month spans</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>OwnDays</name>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, too large for a file of days</source>
        <translation>sie ist größer als 1 MB, zu groß für eine Datei mit Tagen</translation>
    </message>
    <message>
        <source>Your days could not be read from %1: %2.</source>
        <comment>the file, then why</comment>
        <translation>Ihre Tage konnten nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>A line of %1 could not be read; your other days are shown:</source>
        <translation>Eine Zeile von %1 konnte nicht gelesen werden; Ihre übrigen Tage werden angezeigt:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read; your other days are shown:</source>
        <comment>two lines or more</comment>
        <translation>
            <numerusform>%n Zeilen von %1 konnten nicht gelesen werden; Ihre übrigen Tage werden angezeigt:</numerusform>
            <numerusform>%n Zeilen von %1 konnten nicht gelesen werden; Ihre übrigen Tage werden angezeigt:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <comment>a line of the file of days, then what is wrong with it</comment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>lines that cannot be read, after the first three</comment>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 year</source>
        <comment>an own day&apos;s name and the one year since the year it gives</comment>
        <translation>%1, 1 Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n years</source>
        <comment>an own day&apos;s name and the years since the year it gives: Mum&apos;s birthday, 51 years (two years or more)</comment>
        <translation>
            <numerusform>%1, %n Jahr</numerusform>
            <numerusform>%1, %n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <comment>on stderr: the file, then why</comment>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines cannot be read</source>
        <comment>on stderr: the file, after its first bad lines</comment>
        <translation>
            <numerusform>%1: %n weitere Zeile kann nicht gelesen werden</numerusform>
            <numerusform>%1: %n weitere Zeilen können nicht gelesen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnDaysActions</name>
    <message>
        <source>&amp;Edit My Days...</source>
        <comment>the grid&apos;s menu: opens the file of the person&apos;s own days</comment>
        <translation>&amp;Meine Tage bearbeiten...</translation>
    </message>
    <message>
        <source>14 July: Mum&apos;s birthday (1975)
last Friday of every month: pay day
Easter + 49: Pentecost picnic</source>
        <comment>an example of the file of days: translate the names after the colons; the days before them stay in English, as the file is read</comment>
        <translation>14 July: Mamas Geburtstag (1975)
last Friday of every month: Zahltag
Easter + 49: Pfingstpicknick</translation>
    </message>
    <message>
        <source>My Days</source>
        <comment>the caption of a message about the file of the person&apos;s own days</comment>
        <translation>Meine Tage</translation>
    </message>
    <message>
        <source>This run keeps its preferences in memory only, and reads no file of days.</source>
        <translation>Dieser Lauf hält seine Einstellungen nur im Speicher und liest keine Datei mit Tagen.</translation>
    </message>
    <message>
        <source>No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days as soon as it is saved.</source>
        <translation>Es konnte kein Programm zum Bearbeiten von %1 gestartet werden. Öffnen Sie die Datei in einem Texteditor: TEMPORIA zeigt Ihre Tage, sobald sie gespeichert ist.</translation>
    </message>
    <message>
        <source>Your own days are read from %1, which is not there yet. Make it with a text editor, one day a line, as in:

%2

TEMPORIA shows them as soon as it is saved; the help on the calendar tells more.</source>
        <translation>Ihre eigenen Tage werden aus %1 gelesen, die es noch nicht gibt. Legen Sie die Datei mit einem Texteditor an, ein Tag pro Zeile, etwa so:

%2

TEMPORIA zeigt die Tage, sobald die Datei gespeichert ist; die Hilfe zum Kalender sagt mehr.</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>standard output</source>
        <comment>where --pdf=- writes</comment>
        <translation>die Standardausgabe</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <comment>the program, the file, the reason</comment>
        <translation>%1: %2 kann nicht geschrieben werden: %3</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>das PDF-Dokument ließ sich nicht erstellen</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Webseiten können hier nicht angezeigt werden.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Keine Seitenansicht</translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>KW %1</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the header over the week numbers on the printed page and in the copied table: the language&apos;s abbreviation of week, written as a heading</comment>
        <translation>KW</translation>
    </message>
</context>
<context>
    <name>WorldDates</name>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islamisch (bürgerlich)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islamisch (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Indischer Nationalkalender</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Koptisch</translation>
    </message>
    <message>
        <source>Ethiopian</source>
        <translation>Äthiopisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Buddhistisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Minguo</source>
        <translation>Minguo</translation>
    </message>
    <message>
        <source>leap %1</source>
        <comment>a leap month of the Chinese calendar, by the name of the month it repeats</comment>
        <translation>Schalt-%1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a year of the Chinese 60-year cycle by its name, then the Gregorian year it begins in</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a year, then the name of its era: 6 Reiwa, 2567 BE</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a date: the day, the month&apos;s name, the year</comment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)</source>
        <comment>a date of the Islamic calendar outside the years the Saudi calendar has</comment>
        <translation>%1 (tabellarisch: der Umm-al-Qura-Kalender hat nur die Jahre 1300 bis 1600)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s first day in a day cell: the day, the month&apos;s name</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 – %2 %3</source>
        <comment>the months spanned in one year: the first, the last, the year</comment>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 – %3 %4</source>
        <comment>the months spanned across two years: a month and its year, twice</comment>
        <translation>%1 %2 – %3 %4</translation>
    </message>
</context>
<context>
    <name>YearActions</name>
    <message>
        <source>Yea&amp;r at a glance</source>
        <comment>opens the year window from the grid&apos;s menu</comment>
        <translation>&amp;Jahresüberblick</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>The year cannot be shown: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Das Jahr kann nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>%1 at a glance</source>
        <comment>the year window&apos;s title: the year</comment>
        <translation>%1 im Überblick</translation>
    </message>
</context>
<context>
    <name>calendarnames</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as a title</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month and year</comment>
        <translation>%1, %2. %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month&apos;s short name, without the year</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <comment>the program&apos;s name</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>TEMPORIA-Logo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Startet das Programm Systeminformationen</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>den TEMPORIA-Autoren</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Danke für die Nutzung. Mehr zum Programm auf der Website</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Voraussetzung: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Alle Rechte liegen bei</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Meine Website durchblättern</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Adressleiste</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>Die TEMPORIA-Entwickler</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Voraussetzung: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 TEMPORIA-Entwickler</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Von unabhängigen Freiwilligen</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Freeware: Jeder darf TEMPORIA kostenlos kopieren und weitergeben.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objekt erforderlich</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>Methode fehlgeschlagen</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 Tag, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Betriebssystemname</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Systemname</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Systemtyp</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 Kern(e), %2 logische(r) Prozessor(en)</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 logische(r) Prozessor(en)</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Installierter physischer Speicher</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Verfügbarer physischer Speicher</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Gebietsschema</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (keine Sprache oder Region eingestellt)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 Pixel, %3 Hz, %4 dpi</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Toolkit-Version</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>Build-ABI</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Plattform-Plugin</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Systemübersicht</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Softwareumgebung</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n Tag, %1</numerusform>
            <numerusform>%n Tage, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
</TS>
