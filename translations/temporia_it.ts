<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>Nessun indirizzo da aprire</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>La casella dell’indirizzo era vuota. Digitare un indirizzo come https://www.example.org/ e premere Invio.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>Gli script non vengono eseguiti</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Un indirizzo che inizia con javascript: è uno script da eseguire nella pagina mostrata. Il browser non esegue alcuno script digitato nella casella dell’indirizzo.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>Non aperto qui</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Gli indirizzi che iniziano con %1: appartengono ad altri programmi. Questo browser apre pagine web (http: e https:), file (file:) e le proprie pagine (temporia:), e non passa nulla a un altro programma.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>Nulla è stato rifiutato</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Questo indirizzo può essere aperto: digitarlo nella casella dell’indirizzo e premere Invio.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>Non è un indirizzo</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Questo non è scritto come un indirizzo. Un indirizzo web non contiene spazi e ha la forma www.example.org o https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Un calendario perpetuo per gli anni da 0 a 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuti</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Usare il calendario</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>La regola degli anni bisestili</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Tasti della tastiera</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(niente)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Questo indirizzo non può essere aperto&lt;/h2&gt;
&lt;p&gt;Digitato nella casella dell’indirizzo: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Non è stato eseguito nulla e nulla è stato passato a un altro programma. Correggere l’indirizzo e premere di nuovo Invio, oppure tornare alla &lt;a href=&quot;index.html&quot;&gt;pagina di benvenuto&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(nessun indirizzo)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Pagina interrotta</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Questa pagina si è interrotta&lt;/h2&gt;
&lt;p&gt;La pagina &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; ha smesso di funzionare e non viene più mostrata. Il resto del programma continua.&lt;/p&gt;
&lt;p&gt;Premere &lt;b&gt;Aggiorna&lt;/b&gt; per ricaricarla, oppure andare alla &lt;a href=&quot;index.html&quot;&gt;pagina di benvenuto&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
</context>
<context>
    <name>CalendarMenu</name>
    <message>
        <source>Ca&amp;lendar</source>
        <comment>the grid&apos;s menu: the calendar system</comment>
        <translation>Ca&amp;lendario</translation>
    </message>
    <message>
        <source>Gregorian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Gregoriano</translation>
    </message>
    <message>
        <source>Julian</source>
        <comment>the calendar named in the window&apos;s caption</comment>
        <translation>Giuliano</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Gregoriano dal %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>Calendario di &amp;TEMPORIA</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Gregoriano</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>Giu&amp;liano</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 &amp;October 1582</source>
        <translation>Giuliano, poi gregoriano dal 15 &amp;ottobre 1582</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 Se&amp;ptember 1752</source>
        <translation>Giuliano, poi gregoriano dal 14 &amp;settembre 1752</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Per &amp;paese</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Data del passaggio...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>Il primo giorno del calendario gregoriano (AAAA-MM-GG);
il calendario giuliano vale fino al giorno prima:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Data del passaggio</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>«%1» non è una data di passaggio: scrivi una data gregoriana dal 0200-03-01 al 9999-12-31 come AAAA-MM-GG.</translation>
    </message>
    <message>
        <source>&amp;Moon phases and seasons</source>
        <translation>&amp;Fasi lunari e stagioni</translation>
    </message>
    <message>
        <source>Seco&amp;nd calendar</source>
        <comment>the grid&apos;s menu: a calendar shown beside the days</comment>
        <translation>Secon&amp;do calendario</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no second calendar</comment>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Islamic months begin</source>
        <comment>a submenu: the days the Islamic months are moved by</comment>
        <translation>I mesi islamici &amp;iniziano</translation>
    </message>
    <message>
        <source>as &amp;reckoned</source>
        <comment>the Islamic months not moved</comment>
        <translation>come da &amp;calcolo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <comment>the Islamic months begin days before the reckoning</comment>
        <translation>
            <numerusform>%n giorno prima</numerusform>
            <numerusform>%n giorni prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <comment>the Islamic months begin days after the reckoning</comment>
        <translation>
            <numerusform>%n giorno dopo</numerusform>
            <numerusform>%n giorni dopo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the month as text instead of opening windows: with YEAR alone the whole year, three months across; with MONTH alone that month of this year; with no arguments today&apos;s month. DAY is marked, and today wherever it is shown (see --color). The months and weekdays are named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.</source>
        <translation>Mostrare il mese come testo invece di aprire finestre: con solo YEAR l’intero anno, tre mesi per riga; con solo MONTH quel mese di quest’anno; senza argomenti il mese corrente. DAY viene segnato, e così il giorno di oggi ovunque compaia (vedere --color). I nomi dei mesi e dei giorni della settimana sono nella lingua di LC_ALL, altrimenti di LC_TIME, altrimenti di --lang, altrimenti di LANG.</translation>
    </message>
    <message>
        <source>With --text, print the month before and the month after beside the month, each under its own title; January 0 and December 9999 show the two months that exist. Not with YEAR alone.</source>
        <translation>Con --text, mostrare il mese precedente e quello successivo accanto al mese, ciascuno sotto il proprio titolo; gennaio dell’anno 0 e dicembre del 9999 mostrano i due mesi che esistono. Non ammesso con solo YEAR.</translation>
    </message>
    <message>
        <source>With --text, number the days within the year, 1 to 366, in columns three wide; a whole year, or -3, then shows two months across, to stay within 80 columns.</source>
        <translation>Con --text, numerare i giorni all’interno dell’anno, da 1 a 366, in colonne larghe tre caratteri; un anno intero, o -3, mostra allora due mesi per riga, per restare entro 80 colonne.</translation>
    </message>
    <message>
        <source>Show the ISO 8601 week number before each week (in the text, in a first column headed &apos;Wk&apos;).</source>
        <translation>Mostrare il numero di settimana ISO 8601 prima di ogni settimana (nel testo, in una prima colonna intitolata &apos;Sett&apos;).</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Sunday; with -w each week then has the number of the ISO week of its Monday.</source>
        <translation>Con --text, iniziare le settimane di domenica; con -w ogni settimana riporta allora il numero della settimana ISO del suo lunedì.</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Monday: the default, and the windows&apos; only order.</source>
        <translation>Con --text, iniziare le settimane di lunedì: è il valore predefinito e l’unico ordine delle finestre.</translation>
    </message>
    <message>
        <source>The calendar, for the text and the windows: &apos;temporia&apos; (the default: the Gregorian leap years, but every 3200th year common), &apos;gregorian&apos;, &apos;julian&apos; (every fourth year a leap year), &apos;1582&apos; (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), &apos;1752&apos; (Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day YYYY-MM-DD (from 0200-03-01), or a country&apos;s two-letter code, in any case, for the day it went over. The days of a switch&apos;s gap are not in it, and week numbers follow ISO 8601&apos;s rule in its days. &apos;--reform=list&apos; lists the countries and their days.</source>
        <translation>Il calendario, per il testo e per le finestre: &apos;temporia&apos; (il valore predefinito: gli anni bisestili gregoriani, ma ogni anno multiplo di 3200 è comune), &apos;gregorian&apos;, &apos;julian&apos; (un anno ogni quattro è bisestile), &apos;1582&apos; (giuliano fino a giovedì 4 ottobre 1582, gregoriano da venerdì 15 ottobre), &apos;1752&apos; (giuliano fino al 2 settembre 1752, gregoriano dal 14 settembre), un primo giorno gregoriano YYYY-MM-DD (dal 0200-03-01), oppure il codice di due lettere di un paese, in maiuscole o minuscole, per il giorno in cui quel paese fece il passaggio. I giorni saltati in un passaggio non esistono in quel calendario, e i numeri di settimana applicano ai suoi giorni la regola della ISO 8601. &apos;--reform=list&apos; elenca i paesi e i loro giorni.</translation>
    </message>
    <message>
        <source>Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian reckoning, from 1583 by the Gregorian; from the year 326 on.</source>
        <translation>Mostrare la Domenica di Pasqua di quest’anno, o di YEAR, o di ogni anno di FIRST-LAST, una riga per anno che inizia con la data (YYYY-MM-DD) nel calendario di --reform. Fino al 1582 secondo il computo giuliano, dal 1583 secondo quello gregoriano; a partire dall’anno 326.</translation>
    </message>
    <message>
        <source>The same for the Orthodox Easter, by the Julian reckoning in every year; with -e, each year&apos;s Western Easter comes first.</source>
        <translation>Lo stesso per la Pasqua ortodossa, secondo il computo giuliano in ogni anno; con -e, la Pasqua occidentale di ogni anno viene per prima.</translation>
    </message>
    <message>
        <source>Open the frame and the calendar at once, without the opening window.</source>
        <translation>Aprire subito la finestra principale e il calendario, senza la finestra iniziale.</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, fr, es, it or pt) instead of the system&apos;s, in the windows and in these texts; the text names its months and weekdays in it too, unless LC_ALL or LC_TIME names a locale.</source>
        <translation>Usare la lingua CODE (en, de, fr, es, it o pt) invece di quella del sistema, nelle finestre e in questi testi; anche i mesi e i giorni della settimana del testo sono in quella lingua, a meno che LC_ALL o LC_TIME indichino una localizzazione.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, inside a message</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrare questo aiuto e uscire.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrare la versione e uscire.</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with &apos;%2&apos;</source>
        <translation>l’opzione &apos;%1&apos; non può essere usata con &apos;%2&apos;</translation>
    </message>
    <message>
        <source>too many arguments for Easter (a YEAR or FIRST-LAST)</source>
        <translation>troppi argomenti per la Pasqua (un YEAR o FIRST-LAST)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year 0 to 9999 or FIRST-LAST</source>
        <translation>&apos;%1&apos; non è un anno da 0 a 9999 né FIRST-LAST</translation>
    </message>
    <message>
        <source>the years &apos;%1&apos; run backwards</source>
        <translation>l’intervallo di anni &apos;%1&apos; è invertito</translation>
    </message>
    <message>
        <source>no Easter date before %1, where its reckoning begins: &apos;%2&apos;</source>
        <translation>nessuna data di Pasqua prima del %1, anno in cui inizia il suo computo: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domenica di Pasqua</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Pasqua ortodossa</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday.</source>
        <translation>Un calendario perpetuo per gli anni da 0 a 9999, con settimane da lunedì a domenica.</translation>
    </message>
    <message>
        <source>The calendar opens on today&apos;s month, or on MONTH of YEAR; YEAR alone stands for its January, MONTH alone for that month of this year. MONTH is 1 to 12 or a month&apos;s name, in any case: an English one or its first three letters, or one in the language the text names the months in (see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: &apos;12&apos; is the year 12, not December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on its month.</source>
        <translation>Il calendario si apre sul mese corrente, o sul mese MONTH dell’anno YEAR; YEAR da solo indica il suo gennaio, MONTH da solo quel mese di quest’anno. MONTH è un numero da 1 a 12 o il nome di un mese, in maiuscole o minuscole: un nome inglese o le sue prime tre lettere, oppure uno nella lingua in cui il testo nomina i mesi (vedere --text), per intero o abbreviato come lo abbrevia quella lingua; YEAR va da 0 a 9999. Un numero da solo è un anno: &apos;12&apos; è l’anno 12, non dicembre. DAY MONTH YEAR indica un giorno (DAY da 1 a 31, in quel mese), e il calendario si apre sul suo mese.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not en, de, fr, es, it or pt for &apos;--lang&apos;</source>
        <translation>&apos;%1&apos; non è en, de, fr, es, it o pt per &apos;--lang&apos;</translation>
    </message>
    <message>
        <source>An argument that begins with &apos;-&apos; is an option, and one not listed below is refused, a negative number such as &apos;-5&apos; too; after &apos;--&apos; every argument is DAY, MONTH or YEAR.</source>
        <translation>Un argomento che inizia con &apos;-&apos; è un’opzione, e se non è elencata qui sotto viene rifiutata, anche un numero negativo come &apos;-5&apos;; dopo &apos;--&apos; ogni argomento è DAY, MONTH o YEAR.</translation>
    </message>
    <message>
        <source>The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else English.</source>
        <translation>Le finestre e questi testi usano la prima delle lingue di LANGUAGE, LC_ALL, LC_MESSAGES e LANG che conoscono (inglese, tedesco, francese, spagnolo, italiano e portoghese), altrimenti l’inglese.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]</source>
        <translation>Uso: %1 [OPZIONE]... [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</source>
        <translation>  o: %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <comment>the program, what is wrong</comment>
        <translation>%1: %2; vedere &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not always, never or auto for &apos;--color&apos;</source>
        <translation>&apos;%1&apos; non è always, never o auto per &apos;--color&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not temporia, gregorian, julian, 1582, 1752, a first Gregorian day YYYY-MM-DD from 0200-03-01 or a country&apos;s code (--reform=list) for &apos;--reform&apos;</source>
        <translation>&apos;%1&apos; non è temporia, gregorian, julian, 1582, 1752, un primo giorno gregoriano YYYY-MM-DD dal 0200-03-01 né il codice di un paese (--reform=list) per &apos;--reform&apos;</translation>
    </message>
    <message>
        <source>&apos;--lang&apos; needs a language, such as &apos;--lang=de&apos;</source>
        <translation>&apos;--lang&apos; richiede una lingua, per esempio &apos;--lang=de&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opzione sconosciuta &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;--%1&apos;</source>
        <translation>valore inatteso dopo &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>too many arguments (at most DAY, MONTH and YEAR)</source>
        <translation>troppi argomenti (al massimo DAY, MONTH e YEAR)</translation>
    </message>
    <message>
        <source>a day needs a month and a year: &apos;%1 %2&apos; has no year</source>
        <translation>un giorno richiede un mese e un anno: &apos;%1 %2&apos; non ha l’anno</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not 1 to 31</source>
        <translation>il giorno &apos;%1&apos; non è tra 1 e 31</translation>
    </message>
    <message>
        <source>month &apos;%1&apos; is not 1 to 12 or a month&apos;s name</source>
        <translation>il mese &apos;%1&apos; non è un numero da 1 a 12 né il nome di un mese</translation>
    </message>
    <message>
        <source>year &apos;%1&apos; is not 0 to 9999</source>
        <translation>l’anno &apos;%1&apos; non è tra 0 e 9999</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not in %2</source>
        <translation>il giorno &apos;%1&apos; non esiste in %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a month&apos;s name or a year 0 to 9999</source>
        <translation>&apos;%1&apos; non è il nome di un mese né un anno da 0 a 9999</translation>
    </message>
    <message>
        <source>options &apos;-s&apos; and &apos;-m&apos; do not go together</source>
        <translation>le opzioni &apos;-s&apos; e &apos;-m&apos; non possono essere usate insieme</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --text</source>
        <translation>l’opzione &apos;%1&apos; richiede --text</translation>
    </message>
    <message>
        <source>option &apos;-3&apos; needs a month, not a year alone</source>
        <translation>l’opzione &apos;-3&apos; richiede un mese, non un anno da solo</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>over the week numbers of the text: as short as the language writes it, two to four letters</comment>
        <translation>Sett</translation>
    </message>
    <message>
        <source>Mark the days in reverse video, and underline the holidays: WHEN is &apos;auto&apos; (the default: only when standard output is a terminal and NO_COLOR is empty or unset), &apos;always&apos; (what --color alone means, NO_COLOR or not) or &apos;never&apos;.</source>
        <translation>Segnare i giorni in video inverso e sottolineare i giorni festivi: WHEN è &apos;auto&apos; (il valore predefinito: solo quando l’uscita standard è un terminale e NO_COLOR è vuota o non impostata), &apos;always&apos; (il significato di --color da solo, con o senza NO_COLOR) o &apos;never&apos;.</translation>
    </message>
    <message>
        <source>Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in the language of these texts; a substitute day for a holiday on a weekend has a line of its own. REGION is a country&apos;s or a region&apos;s code, in any case (&apos;DE&apos;, &apos;de-by&apos;); the option &apos;--holidays=list&apos; lists them with the first year known of each, and years before it have none. Without REGION, the holidays chosen in the windows, else those of the country of LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; the text underlines the holidays chosen or the locale&apos;s wherever it marks days (see --color), those of REGION with --holidays=REGION, and none with the option &apos;--holidays=none&apos;.</source>
        <translation>Mostrare i giorni festivi di quest’anno, o di YEAR, o di ogni anno di FIRST-LAST, una riga per giorno non lavorativo in ordine di data: la data (YYYY-MM-DD) nel calendario di --reform, poi il nome nella lingua di questi testi; un giorno sostitutivo di una festività caduta nel fine settimana ha una riga a sé. REGION è il codice di un paese o di una regione, in maiuscolo o minuscolo (&apos;DE&apos;, &apos;de-by&apos;); l’opzione &apos;--holidays=list&apos; li elenca con il primo anno noto di ciascuno, e gli anni precedenti non ne hanno. Senza REGION, i giorni festivi scelti nelle finestre, altrimenti quelli del paese di LC_ALL, altrimenti di LC_TIME, altrimenti di LANG. Con --text, i giorni festivi di ogni mese sono elencati sotto di esso; il testo sottolinea i giorni festivi scelti o quelli del paese della localizzazione ovunque segni dei giorni (vedere --color), quelli di REGION con --holidays=REGION e nessuno con l’opzione &apos;--holidays=none&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a country&apos;s or a region&apos;s code of &apos;--holidays=list&apos;, &apos;list&apos; or &apos;none&apos; for &apos;--holidays&apos;</source>
        <translation>&apos;%1&apos; non è per &apos;--holidays&apos; il codice di un paese o di una regione di &apos;--holidays=list&apos;, né &apos;list&apos; né &apos;none&apos;</translation>
    </message>
    <message>
        <source>no holidays chosen, and none for the locale: name a country or a region, such as &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lists them)</source>
        <translation>nessun giorno festivo scelto e nessuno per la localizzazione: indicare un paese o una regione, come &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; li elenca)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</source>
        <translation>  o: %1 [--reform=VALUE] --holidays[=REGION] [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the program, a remark on what it printed</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>too many arguments for the holidays (a YEAR or FIRST-LAST)</source>
        <translation>troppi argomenti per i giorni festivi (un YEAR o FIRST-LAST)</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known from %3 on</source>
        <comment>a region&apos;s code and name</comment>
        <translation>i giorni festivi di %1 (%2) sono noti dal %3</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known up to %3</source>
        <comment>a region&apos;s code and name</comment>
        <translation>i giorni festivi di %1 (%2) sono noti fino al %3</translation>
    </message>
    <message>
        <source>Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays the windows show; no display is needed. &apos;-&apos; writes it to standard output. FILE is written whole or not at all: one that exists is replaced only by a complete new one.</source>
        <translation>Scrivere il mese (MONTH e YEAR) o l’anno intero (YEAR da solo; quest’anno senza argomenti) in FILE come documento PDF di una pagina, disegnato come lo stampa il calendario, con le festività che mostrano le finestre; non serve uno schermo. &apos;-&apos; lo scrive sullo standard output. FILE viene scritto per intero o per niente: uno che esiste viene sostituito solo da uno nuovo completo.</translation>
    </message>
    <message>
        <source>With --pdf, the paper: &apos;a4&apos; (the default) or &apos;letter&apos;.</source>
        <translation>Con --pdf, la carta: &apos;a4&apos; (quella predefinita) o &apos;letter&apos;.</translation>
    </message>
    <message>
        <source>With --pdf, turn the page across the paper: the default for a month, and for a year where it fills the page better.</source>
        <translation>Con --pdf, mettere la pagina di traverso sulla carta: il predefinito per un mese, e per un anno dove così riempie meglio la pagina.</translation>
    </message>
    <message>
        <source>With --pdf, set the page upright on the paper.</source>
        <translation>Con --pdf, mettere la pagina in verticale sulla carta.</translation>
    </message>
    <message>
        <source>  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</source>
        <translation>  o: %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Exit status: 0 if all went well, 1 without a display to open windows on or when the PDF file cannot be written, 2 for arguments it cannot use.</source>
        <translation>Stato di uscita: 0 se tutto è andato bene, 1 se manca uno schermo su cui aprire le finestre o se il file PDF non può essere scritto, 2 per argomenti che non può usare.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; needs a file, such as &apos;--pdf=2027.pdf&apos; (&apos;-&apos; for standard output)</source>
        <translation>&apos;--pdf&apos; richiede un file, per esempio &apos;--pdf=2027.pdf&apos; (&apos;-&apos; per lo standard output)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a4 or letter for &apos;--paper&apos;</source>
        <translation>&apos;%1&apos; non è a4 o letter per &apos;--paper&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --pdf</source>
        <translation>l’opzione &apos;%1&apos; richiede --pdf</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; do not go together</source>
        <translation>le opzioni &apos;%1&apos; e &apos;%2&apos; non possono essere usate insieme</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; draws a month or a year, not a day: &apos;%1&apos;</source>
        <translation>&apos;--pdf&apos; disegna un mese o un anno, non un giorno: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Open the year at a glance beside the calendar: the twelve months of the year it shows, in a window of their own.</source>
        <translation>Aprire l’anno a colpo d’occhio accanto al calendario: i dodici mesi dell’anno che mostra, in una finestra a sé.</translation>
    </message>
    <message>
        <source>Print the moon&apos;s four principal phases (new moon, first quarter, full moon, last quarter) of this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system&apos;s, then the name. Outside the years 1800 to 2200 a &apos;~&apos; before the time says that it is approximate: the Earth&apos;s turning slows unevenly, so that the times may be minutes off a few centuries away and hours off in the far years, and an event near midnight may belong to the day before or after.</source>
        <translation>Mostrare le quattro fasi principali della luna (luna nuova, primo quarto, luna piena, ultimo quarto) di quest’anno, o di YEAR, o di ogni anno di FIRST-LAST, una riga per fase in ordine di tempo: la data locale (YYYY-MM-DD) nel calendario di --reform, l’ora locale (HH:MM) e la sua differenza da UT (+HH:MM o -HH:MM) nel fuso orario di TZ, altrimenti in quello del sistema, poi il nome. Al di fuori degli anni dal 1800 al 2200 una &apos;~&apos; prima dell’ora indica che è approssimativa: la rotazione della Terra rallenta in modo irregolare, così che gli orari possono sbagliare di minuti a qualche secolo di distanza e di ore negli anni lontani, e un evento vicino alla mezzanotte può cadere il giorno prima o dopo.</translation>
    </message>
    <message>
        <source>The same for the equinoxes and solstices, where spring, summer, autumn and winter begin in the northern hemisphere; with --moon, both in time order.</source>
        <translation>Lo stesso per gli equinozi e i solstizi, con cui iniziano primavera, estate, autunno e inverno nell’emisfero nord; con --moon, entrambi in ordine di tempo.</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Ultimo quarto</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinozio di marzo</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solstizio di giugno</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinozio di settembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solstizio di dicembre</translation>
    </message>
    <message>
        <source>too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)</source>
        <translation>troppi argomenti per la luna e le stagioni (un YEAR o FIRST-LAST)</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</source>
        <translation>  o: %1 [--reform=VALUE] --moon|--seasons [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</source>
        <translation>  o: %1 [--reform=VALUE] --facts [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Venerdì santo</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensione</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecoste</translation>
    </message>
    <message>
        <source>Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first day): one fact a line, &apos;key: value&apos;, the keys the same in every language (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), each date as numbers, then in words. The moon&apos;s line gives it at local noon: the part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with the principal phase the day has and its local time; the season&apos;s line names the equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.</source>
        <translation>Stampa ciò che si sa di oggi, o del giorno DAY MONTH YEAR (di MONTH YEAR o YEAR, il suo primo giorno): un dato per riga, &apos;chiave: valore&apos;, con le chiavi uguali in ogni lingua (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, poi hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), ogni data in cifre, poi in parole. La riga della luna la dà a mezzogiorno, ora locale: la parte illuminata del suo disco, da 0 a 1, e la sua età in giorni dalla luna nuova, poi in parole, con la fase principale del giorno e la sua ora locale; la riga della stagione nomina l’equinozio o il solstizio del giorno. Il calendario cinese è verificato dal 1900 al 2100.</translation>
    </message>
    <message>
        <source>%1% illuminated, %2 days old</source>
        <comment>the moon&apos;s lit part, its age</comment>
        <translation>illuminata al %1%, età %2 giorni</translation>
    </message>
</context>
<context>
    <name>Countries</name>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Austria</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgio</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Svizzera</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Cechia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Germania</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danimarca</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spagna</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlandia</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Regno Unito</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungheria</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanda</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Giappone</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Lussemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvegia</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portogallo</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Svezia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Stati Uniti</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Jugoslavia</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>&amp;Vai alla data...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Vai alla data:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Vai alla data</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Un giorno, un mese o un anno, come 14 luglio 1789, luglio 1789 o 1789; Su e Giù richiamano le date già visitate</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14 luglio 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>«%1»: non è una data; digitarne una come 14 luglio 1789 o 1789-07-14</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>«%1»: «%2» non è il nome di un mese</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>«%1»: «%2» potrebbe essere %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>«%1»: gli anni vanno da 0 a 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>«%1»: i mesi vanno da 1 a 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>«%1»: non esiste il mese %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>«%1»: non esiste il giorno 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>«%1»: %2 ha %3 giorni</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Digitare una data, come 14 luglio 1789 o 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>«%1» non è una data di questo calendario: al %2 seguì il %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>taken as %1 %2 %3</source>
        <comment>a typed date whose numbers name two days in two orders: the day, the month&apos;s name and the year it was read as</comment>
        <translation>inteso come %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>tra %Ln giorno</numerusform>
            <numerusform>tra %Ln giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln giorno fa</numerusform>
            <numerusform>%Ln giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>il giorno scelto</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>il giorno dopo il giorno scelto</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>il giorno prima del giorno scelto</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln giorno dopo il giorno scelto</numerusform>
            <numerusform>%Ln giorni dopo il giorno scelto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln giorno prima del giorno scelto</numerusform>
            <numerusform>%Ln giorni prima del giorno scelto</numerusform>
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
        <translation>settimana %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>settimana %1 del %2</translation>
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
            <numerusform>giorno %1 di %n</numerusform>
            <numerusform>giorno %1 di %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Venerdì santo</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domenica di Pasqua</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensione</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecoste</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Pasqua ortodossa</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>gregoriano: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>giuliano: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1; %2; giorno giuliano %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1; giorno giuliano %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>the holiday&apos;s name</comment>
        <translation>festività: %1</translation>
    </message>
    <message>
        <source>observance: %1</source>
        <comment>a day kept widely but not off, by its name</comment>
        <translation>ricorrenza non festiva: %1</translation>
    </message>
    <message>
        <source>my day: %1</source>
        <comment>one of the person&apos;s own days, by its name</comment>
        <translation>il mio giorno: %1</translation>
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
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>MESE</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>MILLENNIO</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>SECOLO</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>DECENNIO</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>ANNO</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Mese da mostrare</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Millennio</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Cifra delle migliaia dell’anno</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Secolo</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Cifra delle centinaia dell’anno</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Decennio</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Cifra delle decine dell’anno</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Cifra delle unità dell’anno</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Mostra il mese scelto nella griglia</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Scegliere un mese dall’elenco: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Scegliere una cifra dall’elenco: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>«%1» non è nell’elenco. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>giorno scelto</translation>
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
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
</context>
<context>
    <name>HolidayChooser</name>
    <message>
        <source>Public holidays</source>
        <comment>the caption of the dialog that chooses the holidays&apos; place</comment>
        <translation>Festività</translation>
    </message>
    <message>
        <source>&amp;Find a country or region:</source>
        <translation>&amp;Cerca un paese o una regione:</translation>
    </message>
    <message>
        <source>Find a country or region</source>
        <translation>Cerca un paese o una regione</translation>
    </message>
    <message>
        <source>Type part of a name or a code; Up and Down move through the places found, Enter takes one</source>
        <translation>Digitare parte di un nome o di un codice; Su e Giù scorrono i luoghi trovati, Invio ne sceglie uno</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <translation>Paesi e regioni</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays marked</comment>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>HolidayMenu</name>
    <message>
        <source>Holida&amp;ys</source>
        <comment>the grid&apos;s menu: the public holidays marked</comment>
        <translation>&amp;Festività</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 on</source>
        <comment>a place, the first year its holidays are known</comment>
        <translation>Le festività di %1 sono note dal %2</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 to %3</source>
        <comment>a place, the first and last years its holidays are known</comment>
        <translation>Le festività di %1 sono note dal %2 al %3</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no public holidays marked</comment>
        <translation>&amp;Nessuna</translation>
    </message>
    <message>
        <source>&amp;Choose a place...</source>
        <comment>a country or a region for the public holidays</comment>
        <translation>&amp;Scegli un luogo...</translation>
    </message>
</context>
<context>
    <name>HolidayReader</name>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>«%1» inatteso</translation>
    </message>
    <message>
        <source>&apos;of&apos; and a month must follow &apos;%1&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» deve essere seguito da «of» e da un mese</translation>
    </message>
    <message>
        <source>no month after &apos;of&apos;</source>
        <translation>manca il mese dopo «of»</translation>
    </message>
    <message>
        <source>no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes are written so in every language: the file&apos;s words are English.</extracomment>
        <translation>manca il giorno: un giorno si scrive «1 January», «15th of every month», «first Monday of May», «last Friday of every month», «Easter + 1» o «Wednesday before 23 November»</translation>
    </message>
    <message>
        <source>no weekday after &apos;%1&apos;</source>
        <translation>manca il giorno della settimana dopo «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» non è un giorno: un giorno si scrive «1 January», «15th of every month», «first Monday of May», «last Friday of every month», «Easter + 1» o «Wednesday before 23 November»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2</source>
        <extracomment>A month as the line names it, then a number: &apos;April&apos; has no day 31</extracomment>
        <translation>«%1» non ha il giorno %2</translation>
    </message>
    <message>
        <source>a number of days from 0 to %1 must follow &apos;%2&apos;</source>
        <extracomment>After the greatest number, the sign from the line, + or -</extracomment>
        <translation>«%2» deve essere seguito da un numero di giorni da 0 a %1</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day</source>
        <translation>«%1» inatteso dopo il giorno</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day: years come after a comma, as &apos;14 July, 1975-&apos;, or in brackets after a name of your own days, as &apos;14 July: Mum&apos;s birthday (1975)&apos;</source>
        <extracomment>The days in quotes are written so in every language; the name may be translated.</extracomment>
        <translation>«%1» inatteso dopo il giorno: gli anni vanno dopo una virgola, come «14 July, 1975-», o tra parentesi dopo il nome di un giorno personale, come «14 July: Compleanno della mamma (1975)»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999</source>
        <translation>«%1» non sono anni: gli anni si scrivono 1954-1990, 1990-, -1994 o 2017, da 0 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs backwards</source>
        <translation>«%1» è al contrario</translation>
    </message>
    <message>
        <source>no &apos;:&apos; between the day and its name</source>
        <translation>manca «:» tra il giorno e il suo nome</translation>
    </message>
    <message>
        <source>a name after &apos;|&apos; starts with its language&apos;s two letters, as in &apos;| de Neujahr&apos;, not &apos;%1&apos;</source>
        <translation>un nome dopo «|» inizia con le due lettere della sua lingua, come in «| de Neujahr», non «%1»</translation>
    </message>
    <message>
        <source>no name after &apos;:&apos;</source>
        <translation>manca il nome dopo «:»</translation>
    </message>
    <message>
        <source>no name after &apos;%1&apos;</source>
        <extracomment>After the two letters of a language: no name after &apos;de&apos;</extracomment>
        <translation>manca il nome dopo «%1»</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is not plain UTF-8 text</source>
        <translation>il nome «%1» non è semplice testo UTF-8</translation>
    </message>
    <message>
        <source>two names in &apos;%1&apos;</source>
        <extracomment>The two letters of a language: two names in &apos;de&apos;</extracomment>
        <translation>due nomi in «%1»</translation>
    </message>
    <message>
        <source>the &apos;country&apos; line belongs in a country&apos;s table, not in your own days</source>
        <translation>la riga «country» va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>a region belongs in a country&apos;s table, not in your own days</source>
        <translation>una regione va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>&apos;languages&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«languages» va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>the substitute rule belongs in a country&apos;s table, not in your own days</source>
        <translation>la regola dei giorni sostitutivi va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>&apos;in&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«in» va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>&apos;substitute&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«substitute» va nella tabella di un paese, non nei giorni personali</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood: after the day come years (1990-), &apos;in&apos; and regions, &apos;on&apos; or &apos;not on&apos; and a day, &apos;substitute&apos;, &apos;observance&apos; or &apos;moves&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» non è compreso: dopo il giorno vengono anni (1990-), «in» e regioni, «on» o «not on» e un giorno, «substitute», «observance» o «moves»</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a day&apos;s move is written as &apos;moves Sunday to the Saturday before&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1»: lo spostamento di un giorno si scrive «moves Sunday to the Saturday before»</translation>
    </message>
    <message>
        <source>two years in brackets, %1 and %2</source>
        <translation>due anni tra parentesi, %1 e %2</translation>
    </message>
    <message>
        <source>no name before the year %1</source>
        <extracomment>A year in brackets: no name before the year (1975)</extracomment>
        <translation>manca il nome prima dell’anno %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA DI 10000 ANNI</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Fotografia di sfondo</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Un clic qui riduce a icona o ripristina il calendario</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>&amp;Copia il mese</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>&amp;Stampa il mese...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Anteprima di stampa...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>Numeri di setti&amp;mana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>Impossibile stampare %1 sulla stampante %2.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>Impossibile stampare %1 nel file %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>La stampa non è disponibile: %1</translation>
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
        <translation>%1 circa</translation>
    </message>
    <message>
        <source>New moon at %1</source>
        <comment>a local time</comment>
        <translation>Luna nuova alle %1</translation>
    </message>
    <message>
        <source>First quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Primo quarto alle %1</translation>
    </message>
    <message>
        <source>Full moon at %1</source>
        <comment>a local time</comment>
        <translation>Luna piena alle %1</translation>
    </message>
    <message>
        <source>Last quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Ultimo quarto alle %1</translation>
    </message>
    <message>
        <source>March equinox at %1, spring begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinozio di marzo alle %1, nell’emisfero nord inizia la primavera</translation>
    </message>
    <message>
        <source>June solstice at %1, summer begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstizio di giugno alle %1, nell’emisfero nord inizia l’estate</translation>
    </message>
    <message>
        <source>September equinox at %1, autumn begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinozio di settembre alle %1, nell’emisfero nord inizia l’autunno</translation>
    </message>
    <message>
        <source>December solstice at %1, winter begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solstizio di dicembre alle %1, nell’emisfero nord inizia l’inverno</translation>
    </message>
</context>
<context>
    <name>MonthSheet</name>
    <message>
        <source>%1 (my day)</source>
        <comment>one of the person&apos;s own days, in a list</comment>
        <translation>%1 (il mio giorno)</translation>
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
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, too large for a file of days</source>
        <translation>supera 1 MB, troppo per un file di giorni</translation>
    </message>
    <message>
        <source>Your days could not be read from %1: %2.</source>
        <comment>the file, then why</comment>
        <translation>Non è stato possibile leggere i giorni da %1: %2.</translation>
    </message>
    <message>
        <source>A line of %1 could not be read; your other days are shown:</source>
        <translation>Non è stato possibile leggere una riga di %1; gli altri giorni sono mostrati:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read; your other days are shown:</source>
        <comment>two lines or more</comment>
        <translation>
            <numerusform>Non è stato possibile leggere %n righe di %1; gli altri giorni sono mostrati:</numerusform>
            <numerusform>Non è stato possibile leggere %n righe di %1; gli altri giorni sono mostrati:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <comment>a line of the file of days, then what is wrong with it</comment>
        <translation>riga %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>lines that cannot be read, after the first three</comment>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 year</source>
        <comment>an own day&apos;s name and the one year since the year it gives</comment>
        <translation>%1, 1 anno</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n years</source>
        <comment>an own day&apos;s name and the years since the year it gives: Mum&apos;s birthday, 51 years (two years or more)</comment>
        <translation>
            <numerusform>%1, %n anno</numerusform>
            <numerusform>%1, %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <comment>on stderr: the file, then why</comment>
        <translation>%1: non può essere letto: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines cannot be read</source>
        <comment>on stderr: the file, after its first bad lines</comment>
        <translation>
            <numerusform>%1: non è possibile leggere %n altra riga</numerusform>
            <numerusform>%1: non è possibile leggere altre %n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnDaysActions</name>
    <message>
        <source>&amp;Edit My Days...</source>
        <comment>the grid&apos;s menu: opens the file of the person&apos;s own days</comment>
        <translation>Modifica i miei &amp;giorni...</translation>
    </message>
    <message>
        <source>14 July: Mum&apos;s birthday (1975)
last Friday of every month: pay day
Easter + 49: Pentecost picnic</source>
        <comment>an example of the file of days: translate the names after the colons; the days before them stay in English, as the file is read</comment>
        <translation>14 July: Compleanno della mamma (1975)
last Friday of every month: Giorno di paga
Easter + 49: Picnic di Pentecoste</translation>
    </message>
    <message>
        <source>My Days</source>
        <comment>the caption of a message about the file of the person&apos;s own days</comment>
        <translation>I miei giorni</translation>
    </message>
    <message>
        <source>This run keeps its preferences in memory only, and reads no file of days.</source>
        <translation>Questa esecuzione tiene le preferenze solo in memoria e non legge alcun file di giorni.</translation>
    </message>
    <message>
        <source>No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days as soon as it is saved.</source>
        <translation>Non è stato possibile avviare un programma per modificare %1. Aprirlo in un editor di testo: TEMPORIA mostra i giorni appena viene salvato.</translation>
    </message>
    <message>
        <source>Your own days are read from %1, which is not there yet. Make it with a text editor, one day a line, as in:

%2

TEMPORIA shows them as soon as it is saved; the help on the calendar tells more.</source>
        <translation>I giorni personali vengono letti da %1, che non esiste ancora. Crearlo con un editor di testo, un giorno per riga, per esempio:

%2

TEMPORIA li mostra appena viene salvato; l’aiuto sul calendario spiega di più.</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>standard output</source>
        <comment>where --pdf=- writes</comment>
        <translation>lo standard output</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <comment>the program, the file, the reason</comment>
        <translation>%1: impossibile scrivere %2: %3</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>non è stato possibile creare il documento PDF</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Qui non è possibile mostrare pagine web.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Nessuna vista della pagina</translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation>sett.</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation>St</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Numero della settimana</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>settimana %1</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the header over the week numbers on the printed page and in the copied table: the language&apos;s abbreviation of week, written as a heading</comment>
        <translation>Sett.</translation>
    </message>
</context>
<context>
    <name>WorldDates</name>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islamico (civile)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islamico (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persiano</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Nazionale indiano</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copto</translation>
    </message>
    <message>
        <source>Ethiopian</source>
        <translation>Etiope</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Buddista</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Minguo</source>
        <translation>Minguo</translation>
    </message>
    <message>
        <source>leap %1</source>
        <comment>a leap month of the Chinese calendar, by the name of the month it repeats</comment>
        <translation>%1 intercalare</translation>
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
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)</source>
        <comment>a date of the Islamic calendar outside the years the Saudi calendar has</comment>
        <translation>%1 (tabulare: il calendario Umm al-Qura ha solo gli anni dal 1300 al 1600)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s first day in a day cell: the day, the month&apos;s name</comment>
        <translation>%1 %2</translation>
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
        <translation>Anno a col&amp;po d’occhio</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>The year cannot be shown: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>Impossibile mostrare l’anno: %1</translation>
    </message>
    <message>
        <source>%1 at a glance</source>
        <comment>the year window&apos;s title: the year</comment>
        <translation>%1 a colpo d’occhio</translation>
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
        <translation>%1 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month&apos;s short name, without the year</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <comment>the program&apos;s name</comment>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>Logo di TEMPORIA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info di &amp;sistema...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Avvia il programma Informazioni di sistema</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>gli autori di TEMPORIA</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Grazie per aver usato il programma. Dettagli sul sito web</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Tutti i diritti sono di</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Naviga nel mio sito</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Vista della pagina</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra degli indirizzi</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>Il team di TEMPORIA</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 il team TEMPORIA</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Realizzato da volontari</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Freeware: chiunque può copiare e distribuire TEMPORIA gratuitamente.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Errore di run-time &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Chiamata di routine o argomento non validi</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell’intervallo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Necessario oggetto</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>Metodo non riuscito</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Errore definito dall’applicazione o dall’oggetto</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Altri pulsanti</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 giorno, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nome del sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nome del sistema</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Tipo di sistema</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 core, %2 processori logici</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 processori logici</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Memoria fisica installata</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Memoria fisica disponibile</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (nessuna lingua o regione impostata)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 pixel, %3 Hz, %4 dpi</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Versione del toolkit</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>ABI di compilazione</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Plugin della piattaforma</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Riepilogo di sistema</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Ambiente software</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n giorno, %1</numerusform>
            <numerusform>%n giorni, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
</TS>
