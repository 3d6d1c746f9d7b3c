<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Address</name>
    <message>
        <source>No address to open</source>
        <translation>No hay ninguna dirección que abrir</translation>
    </message>
    <message>
        <source>The address box was empty. Type an address such as https://www.example.org/ and press Enter.</source>
        <translation>El cuadro de dirección estaba vacío. Escriba una dirección como https://www.example.org/ y pulse Intro.</translation>
    </message>
    <message>
        <source>Scripts are not run</source>
        <translation>No se ejecutan scripts</translation>
    </message>
    <message>
        <source>An address that starts with javascript: is a script to run in the page shown. The browser runs no script typed in the address box.</source>
        <translation>Una dirección que empieza por javascript: es un script para ejecutar en la página mostrada. El navegador no ejecuta ningún script escrito en el cuadro de dirección.</translation>
    </message>
    <message>
        <source>Not opened here</source>
        <translation>No se abre aquí</translation>
    </message>
    <message>
        <source>Addresses that start with %1: belong to other programs. This browser opens web pages (http: and https:), files (file:) and its own pages (temporia:), and hands nothing to another program.</source>
        <translation>Las direcciones que empiezan por %1: pertenecen a otros programas. Este navegador abre páginas web (http: y https:), archivos (file:) y sus propias páginas (temporia:), y no entrega nada a otro programa.</translation>
    </message>
    <message>
        <source>Nothing refused</source>
        <translation>No se ha rechazado nada</translation>
    </message>
    <message>
        <source>This address can be opened: type it in the address box and press Enter.</source>
        <translation>Esta dirección se puede abrir: escríbala en el cuadro de dirección y pulse Intro.</translation>
    </message>
    <message>
        <source>Not an address</source>
        <translation>No es una dirección</translation>
    </message>
    <message>
        <source>This is not written as an address. A web address has no spaces and looks like www.example.org or https://www.example.org/page.html.</source>
        <translation>Esto no está escrito como una dirección. Una dirección web no tiene espacios y se parece a www.example.org o https://www.example.org/page.html.</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999</source>
        <translation>Un calendario perpetuo para los años 0 a 9999</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Using the calendar</source>
        <translation>Cómo usar el calendario</translation>
    </message>
    <message>
        <source>The leap-year rule</source>
        <translation>La regla de los años bisiestos</translation>
    </message>
    <message>
        <source>Keyboard keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This address cannot be opened&lt;/h2&gt;
&lt;p&gt;Typed in the address box: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;Nothing was run, and nothing was handed to another program. Correct the address and press Enter again, or go back to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Esta dirección no se puede abrir&lt;/h2&gt;
&lt;p&gt;Escrito en el cuadro de dirección: &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt;&lt;/p&gt;
&lt;p&gt;%2&lt;/p&gt;
&lt;p&gt;No se ha ejecutado nada ni se ha entregado nada a otro programa. Corrija la dirección y vuelva a pulsar Intro, o vuelva a la &lt;a href=&quot;index.html&quot;&gt;página de bienvenida&lt;/a&gt;.&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>(no address)</source>
        <translation>(sin dirección)</translation>
    </message>
    <message>
        <source>Page stopped</source>
        <translation>Página detenida</translation>
    </message>
    <message>
        <source>&lt;h2&gt;This page stopped&lt;/h2&gt;
&lt;p&gt;The page &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; stopped working and is no longer shown. The rest of the program carries on.&lt;/p&gt;
&lt;p&gt;Press &lt;b&gt;Refresh&lt;/b&gt; to load it again, or go to the &lt;a href=&quot;index.html&quot;&gt;welcome page&lt;/a&gt;.&lt;/p&gt;
</source>
        <translation>&lt;h2&gt;Esta página se ha detenido&lt;/h2&gt;
&lt;p&gt;La página &lt;code class=&quot;typed&quot;&gt;%1&lt;/code&gt; ha dejado de funcionar y ya no se muestra. El resto del programa sigue funcionando.&lt;/p&gt;
&lt;p&gt;Pulse &lt;b&gt;Actualizar&lt;/b&gt; para volver a cargarla, o vaya a la &lt;a href=&quot;index.html&quot;&gt;página de bienvenida&lt;/a&gt;.&lt;/p&gt;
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
        <translation>Juliano</translation>
    </message>
    <message>
        <source>Gregorian from %1</source>
        <comment>the caption: the switch&apos;s first Gregorian day</comment>
        <translation>Gregoriano desde el %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>the caption: the switch, then its country</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;TEMPORIA&apos;s calendar</source>
        <translation>Calendario de &amp;TEMPORIA</translation>
    </message>
    <message>
        <source>&amp;Gregorian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Gregoriano</translation>
    </message>
    <message>
        <source>&amp;Julian</source>
        <comment>the calendar system</comment>
        <translation>&amp;Juliano</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 15 &amp;October 1582</source>
        <translation>Juliano, luego gregoriano desde el 15 de &amp;octubre de 1582</translation>
    </message>
    <message>
        <source>Julian, then Gregorian from 14 Se&amp;ptember 1752</source>
        <translation>Juliano, luego gregoriano desde el 14 de &amp;septiembre de 1752</translation>
    </message>
    <message>
        <source>By &amp;country</source>
        <translation>Por &amp;país</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <comment>a country, its code and its first Gregorian day</comment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>&amp;Switch date...</source>
        <translation>&amp;Fecha del cambio...</translation>
    </message>
    <message>
        <source>The first day of the Gregorian calendar (YYYY-MM-DD);
the Julian calendar runs until the day before it:</source>
        <translation>El primer día del calendario gregoriano (AAAA-MM-DD);
el calendario juliano rige hasta el día anterior:</translation>
    </message>
    <message>
        <source>Switch date</source>
        <comment>the dialog&apos;s caption</comment>
        <translation>Fecha del cambio</translation>
    </message>
    <message>
        <source>“%1” is no switch date: type a Gregorian date from 0200-03-01 to 9999-12-31 as YYYY-MM-DD.</source>
        <translation>«%1» no es una fecha de cambio: escriba una fecha gregoriana del 0200-03-01 al 9999-12-31 como AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>&amp;Moon phases and seasons</source>
        <translation>Fases de la &amp;luna y estaciones</translation>
    </message>
    <message>
        <source>Seco&amp;nd calendar</source>
        <comment>the grid&apos;s menu: a calendar shown beside the days</comment>
        <translation>Segu&amp;ndo calendario</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no second calendar</comment>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Islamic months begin</source>
        <comment>a submenu: the days the Islamic months are moved by</comment>
        <translation>Los meses islámicos &amp;empiezan</translation>
    </message>
    <message>
        <source>as &amp;reckoned</source>
        <comment>the Islamic months not moved</comment>
        <translation>según el &amp;cálculo</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) earlier</source>
        <comment>the Islamic months begin days before the reckoning</comment>
        <translation>
            <numerusform>%n día antes</numerusform>
            <numerusform>%n días antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) later</source>
        <comment>the Islamic months begin days after the reckoning</comment>
        <translation>
            <numerusform>%n día después</numerusform>
            <numerusform>%n días después</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print the month as text instead of opening windows: with YEAR alone the whole year, three months across; with MONTH alone that month of this year; with no arguments today&apos;s month. DAY is marked, and today wherever it is shown (see --color). The months and weekdays are named in the language of LC_ALL, else LC_TIME, else --lang, else LANG.</source>
        <translation>Mostrar el mes como texto en lugar de abrir ventanas: con solo YEAR, el año entero, tres meses por fila; con solo MONTH, ese mes de este año; sin argumentos, el mes actual. Se marcan DAY y, dondequiera que aparezca, el día de hoy (véase --color). Los meses y los días de la semana se nombran en el idioma de LC_ALL, si no en el de LC_TIME, si no en el de --lang, si no en el de LANG.</translation>
    </message>
    <message>
        <source>With --text, print the month before and the month after beside the month, each under its own title; January 0 and December 9999 show the two months that exist. Not with YEAR alone.</source>
        <translation>Con --text, mostrar el mes anterior y el siguiente junto al mes, cada uno bajo su propio título; enero del año 0 y diciembre de 9999 muestran los dos meses que existen. No se admite con solo YEAR.</translation>
    </message>
    <message>
        <source>With --text, number the days within the year, 1 to 366, in columns three wide; a whole year, or -3, then shows two months across, to stay within 80 columns.</source>
        <translation>Con --text, numerar los días dentro del año, de 1 a 366, en columnas de tres caracteres de ancho; un año entero, o -3, muestra entonces dos meses por fila, para no pasar de 80 columnas.</translation>
    </message>
    <message>
        <source>Show the ISO 8601 week number before each week (in the text, in a first column headed &apos;Wk&apos;).</source>
        <translation>Mostrar el número de semana ISO 8601 delante de cada semana (en el texto, en una primera columna titulada &apos;Sem&apos;).</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Sunday; with -w each week then has the number of the ISO week of its Monday.</source>
        <translation>Con --text, empezar las semanas en domingo; con -w, cada semana lleva entonces el número de la semana ISO de su lunes.</translation>
    </message>
    <message>
        <source>With --text, start the weeks on Monday: the default, and the windows&apos; only order.</source>
        <translation>Con --text, empezar las semanas en lunes: es lo predeterminado y el único orden de las ventanas.</translation>
    </message>
    <message>
        <source>The calendar, for the text and the windows: &apos;temporia&apos; (the default: the Gregorian leap years, but every 3200th year common), &apos;gregorian&apos;, &apos;julian&apos; (every fourth year a leap year), &apos;1582&apos; (Julian up to Thursday 4 October 1582, Gregorian from Friday 15 October), &apos;1752&apos; (Julian up to 2 September 1752, Gregorian from 14 September), a first Gregorian day YYYY-MM-DD (from 0200-03-01), or a country&apos;s two-letter code, in any case, for the day it went over. The days of a switch&apos;s gap are not in it, and week numbers follow ISO 8601&apos;s rule in its days. &apos;--reform=list&apos; lists the countries and their days.</source>
        <translation>El calendario, para el texto y las ventanas: &apos;temporia&apos; (lo predeterminado: los años bisiestos gregorianos, pero todo año múltiplo de 3200 es común), &apos;gregorian&apos;, &apos;julian&apos; (uno de cada cuatro años es bisiesto), &apos;1582&apos; (juliano hasta el jueves 4 de octubre de 1582, gregoriano desde el viernes 15 de octubre), &apos;1752&apos; (juliano hasta el 2 de septiembre de 1752, gregoriano desde el 14 de septiembre), un primer día gregoriano YYYY-MM-DD (desde el 0200-03-01), o el código de dos letras de un país, en mayúsculas o minúsculas, para el día en que ese país hizo el cambio. Los días que se salta un cambio no existen en ese calendario, y los números de semana aplican a sus días la regla de ISO 8601. &apos;--reform=list&apos; muestra la lista de los países y sus días.</translation>
    </message>
    <message>
        <source>Print Easter Sunday of this year, or of YEAR, or of each year of FIRST-LAST, one line a year starting with the date (YYYY-MM-DD) in the calendar of --reform. Up to 1582 by the Julian reckoning, from 1583 by the Gregorian; from the year 326 on.</source>
        <translation>Mostrar el Domingo de Resurrección de este año, de YEAR o de cada año de FIRST-LAST, una línea por año que empieza por la fecha (YYYY-MM-DD) en el calendario de --reform. Hasta 1582 según el cómputo juliano, desde 1583 según el gregoriano; a partir del año 326.</translation>
    </message>
    <message>
        <source>The same for the Orthodox Easter, by the Julian reckoning in every year; with -e, each year&apos;s Western Easter comes first.</source>
        <translation>Lo mismo para la Pascua ortodoxa, según el cómputo juliano en todos los años; con -e, la Pascua occidental de cada año va primero.</translation>
    </message>
    <message>
        <source>Open the frame and the calendar at once, without the opening window.</source>
        <translation>Abrir enseguida la ventana principal y el calendario, sin la ventana de inicio.</translation>
    </message>
    <message>
        <source>Speak the language CODE (en, de, fr, es, it or pt) instead of the system&apos;s, in the windows and in these texts; the text names its months and weekdays in it too, unless LC_ALL or LC_TIME names a locale.</source>
        <translation>Usar el idioma CODE (en, de, fr, es, it o pt) en lugar del idioma del sistema, en las ventanas y en estos textos; el texto nombra también en él sus meses y días de la semana, salvo que LC_ALL o LC_TIME indiquen una configuración regional.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, inside a message</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; does not go with &apos;%2&apos;</source>
        <translation>la opción &apos;%1&apos; no se puede combinar con &apos;%2&apos;</translation>
    </message>
    <message>
        <source>too many arguments for Easter (a YEAR or FIRST-LAST)</source>
        <translation>demasiados argumentos para la Pascua (un YEAR o FIRST-LAST)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year 0 to 9999 or FIRST-LAST</source>
        <translation>&apos;%1&apos; no es un año de 0 a 9999 ni FIRST-LAST</translation>
    </message>
    <message>
        <source>the years &apos;%1&apos; run backwards</source>
        <translation>el intervalo de años &apos;%1&apos; está invertido</translation>
    </message>
    <message>
        <source>no Easter date before %1, where its reckoning begins: &apos;%2&apos;</source>
        <translation>no hay fecha de Pascua antes de %1, año en que empieza su cómputo: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domingo de Resurrección</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Domingo de Pascua ortodoxa</translation>
    </message>
    <message>
        <source>A perpetual calendar for the years 0 to 9999, weeks running Monday to Sunday.</source>
        <translation>Un calendario perpetuo para los años 0 a 9999, con semanas de lunes a domingo.</translation>
    </message>
    <message>
        <source>The calendar opens on today&apos;s month, or on MONTH of YEAR; YEAR alone stands for its January, MONTH alone for that month of this year. MONTH is 1 to 12 or a month&apos;s name, in any case: an English one or its first three letters, or one in the language the text names the months in (see --text), in full or as that language shortens it; YEAR is 0 to 9999. A number alone is a year: &apos;12&apos; is the year 12, not December. DAY MONTH YEAR names a day (DAY 1 to 31, in that month), and the calendar opens on its month.</source>
        <translation>El calendario se abre en el mes actual, o en el mes MONTH del año YEAR; YEAR solo indica su enero, y MONTH solo, ese mes de este año. MONTH es un número de 1 a 12 o el nombre de un mes, en mayúsculas o minúsculas: un nombre inglés o sus tres primeras letras, o uno en el idioma en que el texto nombra los meses (véase --text), completo o abreviado como lo abrevia ese idioma; YEAR va de 0 a 9999. Un número solo es un año: &apos;12&apos; es el año 12, no diciembre. DAY MONTH YEAR indica un día (DAY de 1 a 31, dentro de ese mes), y el calendario se abre en su mes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not en, de, fr, es, it or pt for &apos;--lang&apos;</source>
        <translation>&apos;%1&apos; no es en, de, fr, es, it ni pt para &apos;--lang&apos;</translation>
    </message>
    <message>
        <source>An argument that begins with &apos;-&apos; is an option, and one not listed below is refused, a negative number such as &apos;-5&apos; too; after &apos;--&apos; every argument is DAY, MONTH or YEAR.</source>
        <translation>Un argumento que empieza por &apos;-&apos; es una opción, y se rechaza si no figura en la lista de abajo, incluso un número negativo como &apos;-5&apos;; después de &apos;--&apos;, todo argumento es DAY, MONTH o YEAR.</translation>
    </message>
    <message>
        <source>The windows and these texts speak the first of the languages of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that they know (English, German, French, Spanish, Italian and Portuguese), else English.</source>
        <translation>Las ventanas y estos textos usan el primero de los idiomas de LANGUAGE, LC_ALL, LC_MESSAGES y LANG que conocen (inglés, alemán, francés, español, italiano y portugués); si no conocen ninguno, el inglés.</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]... [[[DAY] MONTH] YEAR]</source>
        <translation>Uso: %1 [OPCIÓN]... [[[DAY] MONTH] YEAR]</translation>
    </message>
    <message>
        <source>  or:  %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</source>
        <translation>  o: %1 [--reform=VALUE] -e|-o [YEAR | FIRST-LAST]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <comment>the program, what is wrong</comment>
        <translation>%1: %2; véase &apos;%1 --help&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not always, never or auto for &apos;--color&apos;</source>
        <translation>&apos;%1&apos; no es always, never ni auto para &apos;--color&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not temporia, gregorian, julian, 1582, 1752, a first Gregorian day YYYY-MM-DD from 0200-03-01 or a country&apos;s code (--reform=list) for &apos;--reform&apos;</source>
        <translation>&apos;%1&apos; no es temporia, gregorian, julian, 1582, 1752, un primer día gregoriano YYYY-MM-DD desde el 0200-03-01 ni el código de un país (--reform=list) para &apos;--reform&apos;</translation>
    </message>
    <message>
        <source>&apos;--lang&apos; needs a language, such as &apos;--lang=de&apos;</source>
        <translation>&apos;--lang&apos; necesita un idioma, como &apos;--lang=de&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;--%1&apos;</source>
        <translation>opción desconocida &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unexpected value after &apos;--%1&apos;</source>
        <translation>valor inesperado después de &apos;--%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>too many arguments (at most DAY, MONTH and YEAR)</source>
        <translation>demasiados argumentos (como máximo DAY, MONTH y YEAR)</translation>
    </message>
    <message>
        <source>a day needs a month and a year: &apos;%1 %2&apos; has no year</source>
        <translation>un día necesita un mes y un año: &apos;%1 %2&apos; no tiene año</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not 1 to 31</source>
        <translation>el día &apos;%1&apos; no está entre 1 y 31</translation>
    </message>
    <message>
        <source>month &apos;%1&apos; is not 1 to 12 or a month&apos;s name</source>
        <translation>el mes &apos;%1&apos; no es un número de 1 a 12 ni el nombre de un mes</translation>
    </message>
    <message>
        <source>year &apos;%1&apos; is not 0 to 9999</source>
        <translation>el año &apos;%1&apos; no está entre 0 y 9999</translation>
    </message>
    <message>
        <source>day &apos;%1&apos; is not in %2</source>
        <translation>el día &apos;%1&apos; no existe en %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a month&apos;s name or a year 0 to 9999</source>
        <translation>&apos;%1&apos; no es el nombre de un mes ni un año de 0 a 9999</translation>
    </message>
    <message>
        <source>options &apos;-s&apos; and &apos;-m&apos; do not go together</source>
        <translation>las opciones &apos;-s&apos; y &apos;-m&apos; no se pueden combinar</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --text</source>
        <translation>la opción &apos;%1&apos; necesita --text</translation>
    </message>
    <message>
        <source>option &apos;-3&apos; needs a month, not a year alone</source>
        <translation>la opción &apos;-3&apos; necesita un mes, no solo un año</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>over the week numbers of the text: as short as the language writes it, two to four letters</comment>
        <translation>Sem</translation>
    </message>
    <message>
        <source>Mark the days in reverse video, and underline the holidays: WHEN is &apos;auto&apos; (the default: only when standard output is a terminal and NO_COLOR is empty or unset), &apos;always&apos; (what --color alone means, NO_COLOR or not) or &apos;never&apos;.</source>
        <translation>Marcar los días en vídeo inverso y subrayar los festivos: WHEN es &apos;auto&apos; (lo predeterminado: solo cuando la salida estándar es una terminal y NO_COLOR está vacía o sin definir), &apos;always&apos; (lo que significa --color solo, con NO_COLOR o sin ella) o &apos;never&apos;.</translation>
    </message>
    <message>
        <source>Print the public holidays of this year, or of YEAR, or of each year of FIRST-LAST, one line a day off in date order: the date (YYYY-MM-DD) in the calendar of --reform, then the name in the language of these texts; a substitute day for a holiday on a weekend has a line of its own. REGION is a country&apos;s or a region&apos;s code, in any case (&apos;DE&apos;, &apos;de-by&apos;); the option &apos;--holidays=list&apos; lists them with the first year known of each, and years before it have none. Without REGION, the holidays chosen in the windows, else those of the country of LC_ALL, else LC_TIME, else LANG. With --text, the holidays of each month are listed under it; the text underlines the holidays chosen or the locale&apos;s wherever it marks days (see --color), those of REGION with --holidays=REGION, and none with the option &apos;--holidays=none&apos;.</source>
        <translation>Mostrar los días festivos de este año, de YEAR o de cada año de FIRST-LAST, una línea por día no laborable en orden de fecha: la fecha (YYYY-MM-DD) en el calendario de --reform y luego el nombre en el idioma de estos textos; un día sustitutivo de un festivo en fin de semana tiene su propia línea. REGION es el código de un país o de una región, en mayúsculas o minúsculas (&apos;DE&apos;, &apos;de-by&apos;); la opción &apos;--holidays=list&apos; los enumera con el primer año conocido de cada uno, y los años anteriores no tienen ninguno. Sin REGION, los festivos elegidos en las ventanas; si no, los del país de LC_ALL, si no de LC_TIME, si no de LANG. Con --text, los festivos de cada mes se enumeran debajo de él; el texto subraya los festivos elegidos o los del país de la configuración regional dondequiera que marca días (véase --color), los de REGION con --holidays=REGION y ninguno con la opción &apos;--holidays=none&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a country&apos;s or a region&apos;s code of &apos;--holidays=list&apos;, &apos;list&apos; or &apos;none&apos; for &apos;--holidays&apos;</source>
        <translation>&apos;%1&apos; no es para &apos;--holidays&apos; el código de un país o de una región de &apos;--holidays=list&apos;, ni &apos;list&apos; ni &apos;none&apos;</translation>
    </message>
    <message>
        <source>no holidays chosen, and none for the locale: name a country or a region, such as &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; lists them)</source>
        <translation>no se eligieron festivos y no hay ninguno para la configuración regional: indique un país o una región, como &apos;--holidays=DE&apos; (&apos;--holidays=list&apos; los enumera)</translation>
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
        <translation>demasiados argumentos para los festivos (un YEAR o FIRST-LAST)</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known from %3 on</source>
        <comment>a region&apos;s code and name</comment>
        <translation>los festivos de %1 (%2) se conocen desde %3</translation>
    </message>
    <message>
        <source>the holidays of %1 (%2) are known up to %3</source>
        <comment>a region&apos;s code and name</comment>
        <translation>los festivos de %1 (%2) se conocen hasta %3</translation>
    </message>
    <message>
        <source>Write the month (MONTH and YEAR) or the whole year (YEAR alone; this year without arguments) to FILE as a PDF document of one page, drawn as the calendar prints it, with the holidays the windows show; no display is needed. &apos;-&apos; writes it to standard output. FILE is written whole or not at all: one that exists is replaced only by a complete new one.</source>
        <translation>Escribir el mes (MONTH y YEAR) o el año entero (YEAR solo; este año sin argumentos) en FILE como documento PDF de una página, dibujado como lo imprime el calendario, con los festivos que muestran las ventanas; no hace falta pantalla. &apos;-&apos; lo escribe en la salida estándar. FILE se escribe entero o no se escribe: uno que ya existe solo se sustituye por otro nuevo completo.</translation>
    </message>
    <message>
        <source>With --pdf, the paper: &apos;a4&apos; (the default) or &apos;letter&apos;.</source>
        <translation>Con --pdf, el papel: &apos;a4&apos; (el predeterminado) o &apos;letter&apos;.</translation>
    </message>
    <message>
        <source>With --pdf, turn the page across the paper: the default for a month, and for a year where it fills the page better.</source>
        <translation>Con --pdf, poner la página apaisada en el papel: lo predeterminado para un mes, y para un año cuando así llena mejor la página.</translation>
    </message>
    <message>
        <source>With --pdf, set the page upright on the paper.</source>
        <translation>Con --pdf, poner la página vertical en el papel.</translation>
    </message>
    <message>
        <source>  or:  %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</source>
        <translation>  o: %1 --pdf=FILE [--paper=SIZE] [--landscape] [-w] [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Exit status: 0 if all went well, 1 without a display to open windows on or when the PDF file cannot be written, 2 for arguments it cannot use.</source>
        <translation>Código de salida: 0 si todo ha ido bien, 1 si no hay una pantalla en la que abrir ventanas o no se puede escribir el archivo PDF, 2 si hay argumentos que no puede usar.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; needs a file, such as &apos;--pdf=2027.pdf&apos; (&apos;-&apos; for standard output)</source>
        <translation>&apos;--pdf&apos; necesita un archivo, como &apos;--pdf=2027.pdf&apos; (&apos;-&apos; para la salida estándar)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a4 or letter for &apos;--paper&apos;</source>
        <translation>&apos;%1&apos; no es a4 ni letter para &apos;--paper&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --pdf</source>
        <translation>la opción &apos;%1&apos; necesita --pdf</translation>
    </message>
    <message>
        <source>options &apos;%1&apos; and &apos;%2&apos; do not go together</source>
        <translation>las opciones &apos;%1&apos; y &apos;%2&apos; no se pueden combinar</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; draws a month or a year, not a day: &apos;%1&apos;</source>
        <translation>&apos;--pdf&apos; dibuja un mes o un año, no un día: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Open the year at a glance beside the calendar: the twelve months of the year it shows, in a window of their own.</source>
        <translation>Abrir el año de un vistazo junto al calendario: los doce meses del año que muestra, en una ventana propia.</translation>
    </message>
    <message>
        <source>Print the moon&apos;s four principal phases (new moon, first quarter, full moon, last quarter) of this year, or of YEAR, or of each year of FIRST-LAST, one line a phase in time order: the local date (YYYY-MM-DD) in the calendar of --reform, the local time (HH:MM) and its offset from UT (+HH:MM or -HH:MM) in the time zone of TZ, else the system&apos;s, then the name. Outside the years 1800 to 2200 a &apos;~&apos; before the time says that it is approximate: the Earth&apos;s turning slows unevenly, so that the times may be minutes off a few centuries away and hours off in the far years, and an event near midnight may belong to the day before or after.</source>
        <translation>Mostrar las cuatro fases principales de la luna (luna nueva, cuarto creciente, luna llena, cuarto menguante) de este año, de YEAR o de cada año de FIRST-LAST, una línea por fase en orden cronológico: la fecha local (YYYY-MM-DD) en el calendario de --reform, la hora local (HH:MM) y su diferencia con UT (+HH:MM o -HH:MM) en la zona horaria de TZ, si no la del sistema, y luego el nombre. Fuera de los años 1800 a 2200, un &apos;~&apos; antes de la hora indica que es aproximada: la rotación de la Tierra se frena de forma irregular, de modo que las horas pueden desviarse minutos a unos siglos de distancia y horas en los años lejanos, y un suceso cerca de la medianoche puede caer el día anterior o el siguiente.</translation>
    </message>
    <message>
        <source>The same for the equinoxes and solstices, where spring, summer, autumn and winter begin in the northern hemisphere; with --moon, both in time order.</source>
        <translation>Lo mismo para los equinoccios y los solsticios, con los que empiezan la primavera, el verano, el otoño y el invierno en el hemisferio norte; con --moon, ambos en orden cronológico.</translation>
    </message>
    <message>
        <source>New moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First quarter</source>
        <translation>Cuarto creciente</translation>
    </message>
    <message>
        <source>Full moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Cuarto menguante</translation>
    </message>
    <message>
        <source>March equinox</source>
        <translation>Equinoccio de marzo</translation>
    </message>
    <message>
        <source>June solstice</source>
        <translation>Solsticio de junio</translation>
    </message>
    <message>
        <source>September equinox</source>
        <translation>Equinoccio de septiembre</translation>
    </message>
    <message>
        <source>December solstice</source>
        <translation>Solsticio de diciembre</translation>
    </message>
    <message>
        <source>too many arguments for the moon and the seasons (a YEAR or FIRST-LAST)</source>
        <translation>demasiados argumentos para la luna y las estaciones (un YEAR o FIRST-LAST)</translation>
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
        <translation>Viernes Santo</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensión</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecostés</translation>
    </message>
    <message>
        <source>Print what is known of today, or of the day DAY MONTH YEAR (of MONTH YEAR or YEAR, its first day): one fact a line, &apos;key: value&apos;, the keys the same in every language (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, then hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), each date as numbers, then in words. The moon&apos;s line gives it at local noon: the part of its disc lit, 0 to 1, and its age in days since the new moon, then in words, with the principal phase the day has and its local time; the season&apos;s line names the equinox or solstice the day has. The Chinese calendar is checked for 1900 to 2100.</source>
        <translation>Muestra lo que se sabe de hoy, o del día DAY MONTH YEAR (de MONTH YEAR o YEAR, su primer día): un dato por línea, &apos;clave: valor&apos;, con las claves iguales en todos los idiomas (date, weekday, day-of-year, iso-week, jdn, julian, gregorian, luego hebrew, islamic-civil, islamic-umalqura, persian, indian, coptic, ethiopic, chinese, buddhist, japanese, minguo, feast, holiday, moon, season), cada fecha en números y luego en palabras. La línea de la luna la da al mediodía local: la parte iluminada de su disco, de 0 a 1, y su edad en días desde la luna nueva, luego en palabras, con la fase principal del día y su hora local; la línea de la estación nombra el equinoccio o el solsticio del día. El calendario chino está comprobado de 1900 a 2100.</translation>
    </message>
    <message>
        <source>%1% illuminated, %2 days old</source>
        <comment>the moon&apos;s lit part, its age</comment>
        <translation>iluminada al %1&#xa0;%, %2 días de edad</translation>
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
        <translation>Bélgica</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suiza</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Chequia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Alemania</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Dinamarca</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>España</translation>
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
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grecia</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hungría</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islandia</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japón</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituania</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburgo</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Letonia</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Noruega</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polonia</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumanía</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suecia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Eslovenia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>Yugoslavia</translation>
    </message>
</context>
<context>
    <name>DateGoto</name>
    <message>
        <source>&amp;Go to date...</source>
        <translation>&amp;Ir a la fecha...</translation>
    </message>
    <message>
        <source>Go to date:</source>
        <translation>Ir a la fecha:</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>A day, a month or a year, such as 14 July 1789, July 1789 or 1789; Up and Down recall the dates gone to</source>
        <translation>Un día, un mes o un año, como 14 de julio de 1789, julio de 1789 o 1789; Arriba y Abajo recuperan las fechas ya visitadas</translation>
    </message>
    <message>
        <source>14 July 1789</source>
        <comment>an example of a date to type</comment>
        <translation>14 de julio de 1789</translation>
    </message>
</context>
<context>
    <name>DateInput</name>
    <message>
        <source>“%1”: not a date; type one such as 14 July 1789 or 1789-07-14</source>
        <translation>«%1»: no es una fecha; escriba una como 14 de julio de 1789 o 1789-07-14</translation>
    </message>
    <message>
        <source>“%1”: “%2” is not a month&apos;s name</source>
        <translation>«%1»: «%2» no es el nombre de un mes</translation>
    </message>
    <message>
        <source>“%1”: “%2” could be %3</source>
        <translation>«%1»: «%2» podría ser %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>“%1”: years run from 0 to 9999</source>
        <translation>«%1»: los años van de 0 a 9999</translation>
    </message>
    <message>
        <source>“%1”: months run from 1 to 12</source>
        <translation>«%1»: los meses van de 1 a 12</translation>
    </message>
    <message>
        <source>“%1”: there is no month %2</source>
        <translation>«%1»: no existe el mes %2</translation>
    </message>
    <message>
        <source>“%1”: there is no day 0</source>
        <translation>«%1»: no existe el día 0</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>February and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>“%1”: %2 has %3 days</source>
        <translation>«%1»: %2 tiene %3 días</translation>
    </message>
    <message>
        <source>Type a date, such as 14 July 1789 or 1789-07-14</source>
        <translation>Escriba una fecha, como 14 de julio de 1789 o 1789-07-14</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>“%1” is not a date in this calendar: %2 was followed by %3</source>
        <translation>«%1» no es una fecha de este calendario: al %2 le siguió el %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a day and its month</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>taken as %1 %2 %3</source>
        <comment>a typed date whose numbers name two days in two orders: the day, the month&apos;s name and the year it was read as</comment>
        <translation>entendido como %1 de %2 de %3</translation>
    </message>
</context>
<context>
    <name>DayFacts</name>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>in %Ln days</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>dentro de %Ln día</numerusform>
            <numerusform>dentro de %Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days ago</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>hace %Ln día</numerusform>
            <numerusform>hace %Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>the chosen day</source>
        <translation>el día elegido</translation>
    </message>
    <message>
        <source>the day after the chosen day</source>
        <translation>el día siguiente al día elegido</translation>
    </message>
    <message>
        <source>the day before the chosen day</source>
        <translation>el día anterior al día elegido</translation>
    </message>
    <message numerus="yes">
        <source>%Ln days after the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln día después del día elegido</numerusform>
            <numerusform>%Ln días después del día elegido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln days before the chosen day</source>
        <comment>two days or more</comment>
        <translation>
            <numerusform>%Ln día antes del día elegido</numerusform>
            <numerusform>%Ln días antes del día elegido</numerusform>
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
        <translation>semana %1</translation>
    </message>
    <message>
        <source>week %1 of %2</source>
        <comment>the ISO week and its year</comment>
        <translation>semana %1 de %2</translation>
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
            <numerusform>día %1 de %n</numerusform>
            <numerusform>día %1 de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Good Friday</source>
        <translation>Viernes Santo</translation>
    </message>
    <message>
        <source>Easter Sunday</source>
        <translation>Domingo de Resurrección</translation>
    </message>
    <message>
        <source>Ascension Day</source>
        <translation>Ascensión</translation>
    </message>
    <message>
        <source>Pentecost</source>
        <translation>Pentecostés</translation>
    </message>
    <message>
        <source>Orthodox Easter Sunday</source>
        <translation>Domingo de Pascua ortodoxa</translation>
    </message>
    <message>
        <source>Gregorian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>gregoriano: %1</translation>
    </message>
    <message>
        <source>Julian: %1</source>
        <comment>the same day&apos;s date</comment>
        <translation>juliano: %1</translation>
    </message>
    <message>
        <source>%1; %2; JDN %3</source>
        <comment>the day&apos;s facts, its date in the other calendar, its Julian Day Number</comment>
        <translation>%1; %2; día juliano %3</translation>
    </message>
    <message>
        <source>%1; JDN %2</source>
        <comment>the day&apos;s facts, its Julian Day Number</comment>
        <translation>%1; día juliano %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the feasts of the day, then its facts</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>the holiday&apos;s name</comment>
        <translation>festivo: %1</translation>
    </message>
    <message>
        <source>observance: %1</source>
        <comment>a day kept widely but not off, by its name</comment>
        <translation>día señalado (no festivo): %1</translation>
    </message>
    <message>
        <source>my day: %1</source>
        <comment>one of the person&apos;s own days, by its name</comment>
        <translation>mi día: %1</translation>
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
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>MONTH</source>
        <comment>the title over the month selector</comment>
        <translation>MES</translation>
    </message>
    <message>
        <source>MILLENIUM</source>
        <comment>the title over the thousands digit of the year</comment>
        <translation>MILENIO</translation>
    </message>
    <message>
        <source>CENTURY</source>
        <comment>the title over the hundreds digit of the year</comment>
        <translation>SIGLO</translation>
    </message>
    <message>
        <source>DECADE</source>
        <comment>the title over the tens digit of the year</comment>
        <translation>DÉCADA</translation>
    </message>
    <message>
        <source>YEAR</source>
        <comment>the title over the units digit of the year</comment>
        <translation>AÑO</translation>
    </message>
    <message>
        <source>&amp;Temporia</source>
        <comment>the button that shows the chosen month</comment>
        <translation>&amp;Temporia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Month to show</source>
        <translation>Mes que se muestra</translation>
    </message>
    <message>
        <source>Millenium</source>
        <translation>Milenio</translation>
    </message>
    <message>
        <source>Thousands digit of the year</source>
        <translation>Cifra de los millares del año</translation>
    </message>
    <message>
        <source>Century</source>
        <translation>Siglo</translation>
    </message>
    <message>
        <source>Hundreds digit of the year</source>
        <translation>Cifra de las centenas del año</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Década</translation>
    </message>
    <message>
        <source>Tens digit of the year</source>
        <translation>Cifra de las decenas del año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Units digit of the year</source>
        <translation>Cifra de las unidades del año</translation>
    </message>
    <message>
        <source>Shows the chosen month in the grid</source>
        <translation>Muestra el mes elegido en la cuadrícula</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <comment>a day cell: the weekday of its column and the grid&apos;s row</comment>
        <translation>%1, fila %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a selector&apos;s list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Choose a month from the list: %1.</source>
        <translation>Elija un mes de la lista: %1.</translation>
    </message>
    <message>
        <source>Choose a digit from the list: %1.</source>
        <translation>Elija una cifra de la lista: %1.</translation>
    </message>
    <message>
        <source>“%1” is not in the list. %2</source>
        <comment>what was typed, then what to choose</comment>
        <translation>«%1» no está en la lista. %2</translation>
    </message>
    <message>
        <source>today</source>
        <comment>the mark on today&apos;s cell</comment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>chosen day</source>
        <comment>the mark on the chosen day&apos;s cell</comment>
        <translation>día elegido</translation>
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
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>HolidayChooser</name>
    <message>
        <source>Public holidays</source>
        <comment>the caption of the dialog that chooses the holidays&apos; place</comment>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>&amp;Find a country or region:</source>
        <translation>&amp;Buscar un país o una región:</translation>
    </message>
    <message>
        <source>Find a country or region</source>
        <translation>Buscar un país o una región</translation>
    </message>
    <message>
        <source>Type part of a name or a code; Up and Down move through the places found, Enter takes one</source>
        <translation>Escriba parte de un nombre o de un código; Arriba y Abajo recorren los lugares encontrados, Intro elige uno</translation>
    </message>
    <message>
        <source>Countries and regions</source>
        <translation>Países y regiones</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays marked</comment>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>HolidayMenu</name>
    <message>
        <source>Holida&amp;ys</source>
        <comment>the grid&apos;s menu: the public holidays marked</comment>
        <translation>&amp;Festivos</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 on</source>
        <comment>a place, the first year its holidays are known</comment>
        <translation>Los festivos de %1 se conocen desde %2</translation>
    </message>
    <message>
        <source>The holidays of %1 are known from %2 to %3</source>
        <comment>a place, the first and last years its holidays are known</comment>
        <translation>Los festivos de %1 se conocen de %2 a %3</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <comment>no public holidays marked</comment>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Choose a place...</source>
        <comment>a country or a region for the public holidays</comment>
        <translation>&amp;Elegir un lugar...</translation>
    </message>
</context>
<context>
    <name>HolidayReader</name>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>«%1» inesperado</translation>
    </message>
    <message>
        <source>&apos;of&apos; and a month must follow &apos;%1&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» debe ir seguido de «of» y un mes</translation>
    </message>
    <message>
        <source>no month after &apos;of&apos;</source>
        <translation>falta el mes después de «of»</translation>
    </message>
    <message>
        <source>no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes are written so in every language: the file&apos;s words are English.</extracomment>
        <translation>falta el día: un día se escribe «1 January», «15th of every month», «first Monday of May», «last Friday of every month», «Easter + 1» o «Wednesday before 23 November»</translation>
    </message>
    <message>
        <source>no weekday after &apos;%1&apos;</source>
        <translation>falta el día de la semana después de «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no day: a day is written as &apos;1 January&apos;, &apos;15th of every month&apos;, &apos;first Monday of May&apos;, &apos;last Friday of every month&apos;, &apos;Easter + 1&apos; or &apos;Wednesday before 23 November&apos;</source>
        <extracomment>The days in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» no es un día: un día se escribe «1 January», «15th of every month», «first Monday of May», «last Friday of every month», «Easter + 1» o «Wednesday before 23 November»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no day %2</source>
        <extracomment>A month as the line names it, then a number: &apos;April&apos; has no day 31</extracomment>
        <translation>«%1» no tiene día %2</translation>
    </message>
    <message>
        <source>a number of days from 0 to %1 must follow &apos;%2&apos;</source>
        <extracomment>After the greatest number, the sign from the line, + or -</extracomment>
        <translation>«%2» debe ir seguido de un número de días de 0 a %1</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day</source>
        <translation>«%1» inesperado después del día</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos; after the day: years come after a comma, as &apos;14 July, 1975-&apos;, or in brackets after a name of your own days, as &apos;14 July: Mum&apos;s birthday (1975)&apos;</source>
        <extracomment>The days in quotes are written so in every language; the name may be translated.</extracomment>
        <translation>«%1» inesperado después del día: los años van tras una coma, como «14 July, 1975-», o entre paréntesis tras el nombre de uno de sus días, como «14 July: Cumpleaños de mamá (1975)»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; are no years: years are written 1954-1990, 1990-, -1994 or 2017, from 0 to 9999</source>
        <translation>«%1» no son años: los años se escriben 1954-1990, 1990-, -1994 o 2017, de 0 a 9999</translation>
    </message>
    <message>
        <source>&apos;%1&apos; runs backwards</source>
        <translation>«%1» está al revés</translation>
    </message>
    <message>
        <source>no &apos;:&apos; between the day and its name</source>
        <translation>falta «:» entre el día y su nombre</translation>
    </message>
    <message>
        <source>a name after &apos;|&apos; starts with its language&apos;s two letters, as in &apos;| de Neujahr&apos;, not &apos;%1&apos;</source>
        <translation>un nombre tras «|» empieza por las dos letras de su idioma, como en «| de Neujahr», no «%1»</translation>
    </message>
    <message>
        <source>no name after &apos;:&apos;</source>
        <translation>falta el nombre después de «:»</translation>
    </message>
    <message>
        <source>no name after &apos;%1&apos;</source>
        <extracomment>After the two letters of a language: no name after &apos;de&apos;</extracomment>
        <translation>falta el nombre después de «%1»</translation>
    </message>
    <message>
        <source>the name &apos;%1&apos; is not plain UTF-8 text</source>
        <translation>el nombre «%1» no es texto UTF-8 simple</translation>
    </message>
    <message>
        <source>two names in &apos;%1&apos;</source>
        <extracomment>The two letters of a language: two names in &apos;de&apos;</extracomment>
        <translation>dos nombres en «%1»</translation>
    </message>
    <message>
        <source>the &apos;country&apos; line belongs in a country&apos;s table, not in your own days</source>
        <translation>la línea «country» va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>a region belongs in a country&apos;s table, not in your own days</source>
        <translation>una región va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>&apos;languages&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«languages» va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>the substitute rule belongs in a country&apos;s table, not in your own days</source>
        <translation>la regla de los días sustitutos va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>&apos;in&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«in» va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>&apos;substitute&apos; belongs in a country&apos;s table, not in your own days</source>
        <translation>«substitute» va en la tabla de un país, no en sus propios días</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not understood: after the day come years (1990-), &apos;in&apos; and regions, &apos;on&apos; or &apos;not on&apos; and a day, &apos;substitute&apos;, &apos;observance&apos; or &apos;moves&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1» no se entiende: tras el día van años (1990-), «in» y regiones, «on» o «not on» y un día, «substitute», «observance» o «moves»</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: a day&apos;s move is written as &apos;moves Sunday to the Saturday before&apos;</source>
        <extracomment>The words in quotes, but for the one from the line, are written so in every language.</extracomment>
        <translation>«%1»: el traslado de un día se escribe «moves Sunday to the Saturday before»</translation>
    </message>
    <message>
        <source>two years in brackets, %1 and %2</source>
        <translation>dos años entre paréntesis, %1 y %2</translation>
    </message>
    <message>
        <source>no name before the year %1</source>
        <extracomment>A year in brackets: no name before the year (1975)</extracomment>
        <translation>falta el nombre antes del año %1</translation>
    </message>
</context>
<context>
    <name>MDIForm1</name>
    <message>
        <source>A 10000 YEAR TEMPORIA</source>
        <translation>TEMPORIA DE 10000 AÑOS</translation>
    </message>
    <message>
        <source>Background photograph</source>
        <translation>Fotografía de fondo</translation>
    </message>
    <message>
        <source>A click here minimises or restores the calendar</source>
        <translation>Un clic aquí minimiza o restaura el calendario</translation>
    </message>
</context>
<context>
    <name>MonthActions</name>
    <message>
        <source>&amp;Copy month</source>
        <translation>&amp;Copiar el mes</translation>
    </message>
    <message>
        <source>&amp;Print month...</source>
        <translation>Im&amp;primir el mes...</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>P&amp;egar</translation>
    </message>
    <message>
        <source>&amp;Week numbers</source>
        <translation>Números de &amp;semana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>%1 could not be printed on the printer %2.</source>
        <translation>No se pudo imprimir %1 en la impresora %2.</translation>
    </message>
    <message>
        <source>%1 could not be printed on the file %2.</source>
        <translation>No se pudo imprimir %1 en el archivo %2.</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>No se puede imprimir: %1</translation>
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
        <translation>%1 aprox.</translation>
    </message>
    <message>
        <source>New moon at %1</source>
        <comment>a local time</comment>
        <translation>Luna nueva a las %1</translation>
    </message>
    <message>
        <source>First quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Cuarto creciente a las %1</translation>
    </message>
    <message>
        <source>Full moon at %1</source>
        <comment>a local time</comment>
        <translation>Luna llena a las %1</translation>
    </message>
    <message>
        <source>Last quarter at %1</source>
        <comment>the moon&apos;s; a local time</comment>
        <translation>Cuarto menguante a las %1</translation>
    </message>
    <message>
        <source>March equinox at %1, spring begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinoccio de marzo a las %1, empieza la primavera en el hemisferio norte</translation>
    </message>
    <message>
        <source>June solstice at %1, summer begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solsticio de junio a las %1, empieza el verano en el hemisferio norte</translation>
    </message>
    <message>
        <source>September equinox at %1, autumn begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Equinoccio de septiembre a las %1, empieza el otoño en el hemisferio norte</translation>
    </message>
    <message>
        <source>December solstice at %1, winter begins in the northern hemisphere</source>
        <comment>a local time</comment>
        <translation>Solsticio de diciembre a las %1, empieza el invierno en el hemisferio norte</translation>
    </message>
</context>
<context>
    <name>MonthSheet</name>
    <message>
        <source>%1 (my day)</source>
        <comment>one of the person&apos;s own days, in a list</comment>
        <translation>%1 (mi día)</translation>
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
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is larger than 1 MB, too large for a file of days</source>
        <translation>ocupa más de 1 MB, demasiado para un archivo de días</translation>
    </message>
    <message>
        <source>Your days could not be read from %1: %2.</source>
        <comment>the file, then why</comment>
        <translation>No se pudieron leer sus días de %1: %2.</translation>
    </message>
    <message>
        <source>A line of %1 could not be read; your other days are shown:</source>
        <translation>No se pudo leer una línea de %1; se muestran sus demás días:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 could not be read; your other days are shown:</source>
        <comment>two lines or more</comment>
        <translation>
            <numerusform>No se pudieron leer %n líneas de %1; se muestran sus demás días:</numerusform>
            <numerusform>No se pudieron leer %n líneas de %1; se muestran sus demás días:</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <comment>a line of the file of days, then what is wrong with it</comment>
        <translation>línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>lines that cannot be read, after the first three</comment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, 1 year</source>
        <comment>an own day&apos;s name and the one year since the year it gives</comment>
        <translation>%1, 1 año</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n years</source>
        <comment>an own day&apos;s name and the years since the year it gives: Mum&apos;s birthday, 51 years (two years or more)</comment>
        <translation>
            <numerusform>%1, %n año</numerusform>
            <numerusform>%1, %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <comment>on stderr: the file, then why</comment>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines cannot be read</source>
        <comment>on stderr: the file, after its first bad lines</comment>
        <translation>
            <numerusform>%1: no se puede leer %n línea más</numerusform>
            <numerusform>%1: no se pueden leer %n líneas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnDaysActions</name>
    <message>
        <source>&amp;Edit My Days...</source>
        <comment>the grid&apos;s menu: opens the file of the person&apos;s own days</comment>
        <translation>Editar mis &amp;días...</translation>
    </message>
    <message>
        <source>14 July: Mum&apos;s birthday (1975)
last Friday of every month: pay day
Easter + 49: Pentecost picnic</source>
        <comment>an example of the file of days: translate the names after the colons; the days before them stay in English, as the file is read</comment>
        <translation>14 July: Cumpleaños de mamá (1975)
last Friday of every month: Día de pago
Easter + 49: Pícnic de Pentecostés</translation>
    </message>
    <message>
        <source>My Days</source>
        <comment>the caption of a message about the file of the person&apos;s own days</comment>
        <translation>Mis días</translation>
    </message>
    <message>
        <source>This run keeps its preferences in memory only, and reads no file of days.</source>
        <translation>Esta ejecución guarda sus preferencias solo en memoria y no lee ningún archivo de días.</translation>
    </message>
    <message>
        <source>No program could be started to edit %1. Open it in a text editor: TEMPORIA shows your days as soon as it is saved.</source>
        <translation>No se pudo iniciar ningún programa para editar %1. Ábralo en un editor de texto: TEMPORIA muestra sus días en cuanto se guarda.</translation>
    </message>
    <message>
        <source>Your own days are read from %1, which is not there yet. Make it with a text editor, one day a line, as in:

%2

TEMPORIA shows them as soon as it is saved; the help on the calendar tells more.</source>
        <translation>Sus días se leen de %1, que aún no existe. Créelo con un editor de texto, un día por línea, por ejemplo:

%2

TEMPORIA los muestra en cuanto se guarda; la ayuda del calendario explica más.</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>standard output</source>
        <comment>where --pdf=- writes</comment>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>%1: cannot write %2: %3</source>
        <comment>the program, the file, the reason</comment>
        <translation>%1: no se puede escribir %2: %3</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>no se pudo crear el documento PDF</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>Web pages cannot be shown here.

%1</source>
        <translation>Aquí no se pueden mostrar páginas web.

%1</translation>
    </message>
    <message>
        <source>No page view</source>
        <translation>Sin vista de página</translation>
    </message>
</context>
<context>
    <name>WeekColumn</name>
    <message>
        <source>WK</source>
        <comment>the header over the week numbers</comment>
        <translation>sem.</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the week numbers&apos; header in copied text, two letters at most</comment>
        <translation>Sm</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Número de semana</translation>
    </message>
    <message>
        <source>week %1</source>
        <translation>semana %1</translation>
    </message>
    <message>
        <source>Wk</source>
        <comment>the header over the week numbers on the printed page and in the copied table: the language&apos;s abbreviation of week, written as a heading</comment>
        <translation>Sem.</translation>
    </message>
</context>
<context>
    <name>WorldDates</name>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Islamic (civil)</source>
        <translation>Islámico (civil)</translation>
    </message>
    <message>
        <source>Islamic (Umm al-Qura)</source>
        <translation>Islámico (Umm al-Qura)</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Indian national</source>
        <translation>Nacional indio</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copto</translation>
    </message>
    <message>
        <source>Ethiopian</source>
        <translation>Etíope</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Budista</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Minguo</source>
        <translation>Minguo</translation>
    </message>
    <message>
        <source>leap %1</source>
        <comment>a leap month of the Chinese calendar, by the name of the month it repeats</comment>
        <translation>%1 intercalar</translation>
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
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <source>%1 (tabular: the Umm al-Qura calendar has the years 1300 to 1600 only)</source>
        <comment>a date of the Islamic calendar outside the years the Saudi calendar has</comment>
        <translation>%1 (tabular: el calendario Umm al-Qura solo tiene los años 1300 a 1600)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s first day in a day cell: the day, the month&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 – %2 %3</source>
        <comment>the months spanned in one year: the first, the last, the year</comment>
        <translation>%1 – %2 de %3</translation>
    </message>
    <message>
        <source>%1 %2 – %3 %4</source>
        <comment>the months spanned across two years: a month and its year, twice</comment>
        <translation>%1 de %2 – %3 de %4</translation>
    </message>
</context>
<context>
    <name>YearActions</name>
    <message>
        <source>Yea&amp;r at a glance</source>
        <comment>opens the year window from the grid&apos;s menu</comment>
        <translation>&amp;Año de un vistazo</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>The year cannot be shown: %1</source>
        <comment>why the print module could not be loaded</comment>
        <translation>No se puede mostrar el año: %1</translation>
    </message>
    <message>
        <source>%1 at a glance</source>
        <comment>the year window&apos;s title: the year</comment>
        <translation>%1 de un vistazo</translation>
    </message>
</context>
<context>
    <name>calendarnames</name>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s name and its year, as a title</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <comment>weekday, day, month and year</comment>
        <translation>%1, %2 de %3 de %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>day, month and year</comment>
        <translation>%1 de %2 de %3</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>TEMPORIA logo</source>
        <translation>Logotipo de TEMPORIA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. &amp;sistema...</translation>
    </message>
    <message>
        <source>Starts the System Information program</source>
        <translation>Inicia el programa Información del sistema</translation>
    </message>
    <message>
        <source>the TEMPORIA authors</source>
        <comment>after &quot;All rights held by&quot;</comment>
        <translation>los autores de TEMPORIA</translation>
    </message>
    <message>
        <source>Thanks for using this program. Do visit the web site for details</source>
        <translation>Gracias por usar este programa. Más detalles en el sitio web</translation>
    </message>
    <message>
        <source>Requirment: WIN 9X</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9X</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>All rights held by</source>
        <comment>before &quot;the TEMPORIA authors&quot;</comment>
        <translation>Derechos reservados:</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>frmBrowser</name>
    <message>
        <source>Navigate my site</source>
        <translation>Recorrer mi sitio</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Page view</source>
        <translation>Vista de la página</translation>
    </message>
    <message>
        <source>Address bar</source>
        <translation>Barra de direcciones</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>The TEMPORIA developers</source>
        <translation>El equipo de TEMPORIA</translation>
    </message>
    <message>
        <source>Requirment: WIN 9x</source>
        <comment>what the program needs to run</comment>
        <translation>Requisito: WIN 9x</translation>
    </message>
    <message>
        <source>© 2026 TEMPORIA developers</source>
        <translation>© 2026 el equipo de TEMPORIA</translation>
    </message>
    <message>
        <source>Made by independent volunteers</source>
        <translation>Hecho por voluntarios</translation>
    </message>
    <message>
        <source>Freeware: everyone may copy and pass on TEMPORIA free of charge.</source>
        <translation>Freeware: cualquiera puede copiar y distribuir TEMPORIA gratis.</translation>
    </message>
</context>
<context>
    <name>rt</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Error en tiempo de ejecución &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Se requiere un objeto</translation>
    </message>
    <message>
        <source>Method failed</source>
        <translation>Error en el método</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Error definido por la aplicación o el objeto</translation>
    </message>
</context>
<context>
    <name>rt::Toolbar</name>
    <message>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
</context>
<context>
    <name>sysinfo</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>1 day, %1</source>
        <comment>up time</comment>
        <translation>1 día, %1</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nombre del sistema operativo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>System Name</source>
        <translation>Nombre del sistema</translation>
    </message>
    <message>
        <source>System Type</source>
        <translation>Tipo de sistema</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>%1 Core(s), %2 Logical Processor(s)</source>
        <translation>%1 núcleo(s), %2 procesador(es) lógico(s)</translation>
    </message>
    <message>
        <source>%1 Logical Processor(s)</source>
        <translation>%1 procesador(es) lógico(s)</translation>
    </message>
    <message>
        <source>Installed Physical Memory</source>
        <translation>Memoria física instalada</translation>
    </message>
    <message>
        <source>Available Physical Memory</source>
        <translation>Memoria física disponible</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>Tiempo de actividad</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <source>C (no language or region set)</source>
        <translation>C (sin idioma ni región)</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, %3 Hz, %4 dpi</source>
        <translation>%1 x %2 píxeles, %3 Hz, %4 ppp</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Toolkit Version</source>
        <translation>Versión del toolkit</translation>
    </message>
    <message>
        <source>Build ABI</source>
        <translation>ABI de compilación</translation>
    </message>
    <message>
        <source>Platform Plugin</source>
        <translation>Complemento de plataforma</translation>
    </message>
    <message>
        <source>System Summary</source>
        <translation>Resumen del sistema</translation>
    </message>
    <message>
        <source>Software Environment</source>
        <translation>Entorno de software</translation>
    </message>
    <message numerus="yes">
        <source>%n days, %1</source>
        <comment>up time</comment>
        <translation>
            <numerusform>%n día, %1</numerusform>
            <numerusform>%n días, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sysinfo::SysInfoWindow</name>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
</TS>
